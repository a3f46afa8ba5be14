/*
 * Opens a scene by name with the saved keys and base scene that it needs. Route objects add
 * themselves to one shared list, and openScene hands the name to the first route that claims it. A
 * scene that none claims is loaded over the shelf scene, which openBook prepares and openMap also
 * builds on.
 */
#include "playtest/routes.h"

#include "core/shared_state.h"
#include "frontend/accounts/login.h"
#include "frontend/shelf/shelf.h"

namespace moxa {
namespace {

struct KnownRoute {
  std::function<bool(const std::string&)> leadsTo;
  std::function<void(Session&, const std::string&)> open;
};

// The list is created on first use, so Route objects in other source files can register during
// static initialization, whichever file is initialized first.
List<KnownRoute>& routes() {
  static List<KnownRoute> known;
  return known;
}

const Route kAlone{
    [](const std::string& scene) {
      return List<std::string>{"Abertura", kLoginScene, kShelfScene, "login", "principal"}.contains(scene);
    },
    [](Session& session, const std::string& scene) {
      // With a saved log-in the log-in scene would not stay.
      keys::loginSalvo.set(scene == kShelfScene ? "sim" : "nao");
      scenes().loadAlone(scene);
      session.step();
    }};

}  // namespace

Route::Route(std::function<bool(const std::string&)> leadsTo, std::function<void(Session&, const std::string&)> open) {
  routes().push_back({std::move(leadsTo), std::move(open)});
}

void logInDemoPupil() {
  if (!keys::AlunoLogado.exists()) AcoesMenu::SalvarLogin(kDemoRecord, "aluno1");
}

void openBook(Session& session, int book) {
  logInDemoPupil();
  keys::livroEscolhido.set(book);
  scenes().loadAlone(kShelfScene);
  session.step();
  const auto shelf = find<AnimacaoTelaLivros>("controleLivros");
  // openScene later reaches the menu bar through this shared field, so it must be set before the
  // scene goes on top.
  shared<ESTATICO>().pnlHUD = shelf->pnlHUD;
  shelf->PnlLoading->clearShelf();
  session.wait(2.5f);  // For the menu bar to come in.
}

void openMap(Session& session, int book, const std::string& map) {
  openBook(session, book);
  scenes().load(map);
  session.step();
}

void openScene(Session& session, const std::string& name) {
  // Checked before the restart, so an unknown name leaves the session as it was.
  if (!scenes().catalogue().scenes.contains(name)) throw Failure{"there is no scene \"" + name + "\""};
  session.restart();
  logInDemoPupil();
  for (const KnownRoute& route : routes()) {
    // The first match wins. Registration order across source files is not fixed, so two routes
    // that claim the same scene would make the choice unpredictable.
    if (route.leadsTo(name)) return route.open(session, name);
  }
  // The saved book is kept if it is a known one, or else kRombel1 is used.
  openBook(session, findBook(keys::livroEscolhido.get()) ? keys::livroEscolhido.get() : kRombel1);
  shared<ESTATICO>().pnlHUD->setShown(name == "Sincronia");
  scenes().load(name);
  session.step();
}

bool isMap(const std::string& scene) {
  return scene == kRombelMapScene || scene == kPellowMapScene || scene.starts_with("advKtlFase");
}

// The name at index 1 is read only once exactly two scenes are known to be loaded.
bool isOnMap() { return !scenes().isChanging() && scenes().count() == 2 && isMap(scenes().nameAt(1)); }

int bookOf(Series series) {
  const int chosen = keys::livroEscolhido.get();
  // The search result is used unchecked, so kBooks must hold a book of every series asked for.
  return isOfSeries(chosen, series) ? chosen : std::ranges::find(kBooks, series, &Book::series)->id;
}

bool isLessonOf(const std::string& scene, Series series) {
  return course().lesson(scene) && course().lesson(scene)->book.series == series;
}

}  // namespace moxa
