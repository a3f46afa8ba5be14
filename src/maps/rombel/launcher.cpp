/*
 * Takes a tap on a lesson's marker through to the opened lesson. Didatico saves the kind and
 * number under the keys, and Chama then locks the launcher, quiets the map and starts launch,
 * which loads the lesson over the map and unloads the map after the transition. Because the steps
 * talk through saved keys, these must be written before Chama runs. The two Info labels read the
 * shared state in every frame.
 */
#include "maps/rombel/launcher.h"

#include "content/course.h"
#include "core/shared_state.h"

namespace moxa {
namespace {

// Must outlast the title's tween, which is set up with a wait of 1.1 and a shrink of 0.3 seconds,
// 1.4 in all.
constexpr float kTransitionSeconds = 1.5f;

std::string lessonLabel() { return fmt::format("Lesson {}", shared<EstaticosQZ>().LessonClicada); }

}  // namespace

void ChamaDidaticos::onEnable() {
  idiomaSelecionado = keys::idiomaSel.get();
  logDebug("CHAMOU {}", idiomaSelecionado);
}

void ChamaDidaticos::Chama() {
  // The flag is never lowered again, so one loaded map launches one lesson at most.
  if (std::exchange(launching_, true)) return;
  // Showing the panel makes Titulos fill in the title from the keys.
  PLoading->show();
  ColisorPersona->setEnabled(false);
  AudioParar->stop();
  flags().ParaCaminhada = true;
  flags().inMenu = true;
  animaSai->setEnabled(true);
  run(launch());
}

Sequence ChamaDidaticos::launch() {
  flags().EmDidatico = true;
  auto& state = shared<EstaticosQZ>();
  state.LessonClicada = keys::gameAtual.get();
  state.Tipo = contains(keys::gameTipo.get(), "DIC") ? "D" : "C";
  EstaticosQZ::SalvaPosPErsonagem(ColisorPersona->object());
  // Kind, book and lesson in that order: a challenge 7 of book 2 gives "CHALLENGE_2_7".
  keys::CenaChamada.set(
      fmt::format("{}_{}_{}", keys::gameTipo.get(), keys::livroEscolhido.get(), keys::gameAtual.get()));
  scenes().load(keys::CenaChamada.get());
  co_await seconds(kTransitionSeconds);

  endTransition();
  // Comes last, since this object goes away with the map.
  scenes().unload(kRombelMapScene);
}

void ChamaDidaticos::Volta() {
  ColisorPersona->setEnabled(true);
  animaSai->setEnabled(true);
  flags().ParaCaminhada = true;
  flags().inMenu = false;
  after(kTransitionSeconds, [this] { endTransition(); });
}

void ChamaDidaticos::endTransition() {
  flags().ParaCaminhada = true;
  objAnima->scale = {1, 1};
  animaSai->setEnabled(false);
  objAnima->hide();
}

void ChamaDidaticos::AtualizaTitulos() {
  const auto kind = keys::gameTipo.get() == "CHALLENGE" ? LessonKind::CHALLENGE : LessonKind::DICTATION;
  const Lesson* lesson = course().lesson(lessonSceneName(keys::livroEscolhido.get(), kind, keys::gameAtual.get()));
  // Without a lesson or a chosen language the title keeps its text. The language is the one read
  // in onEnable.
  if (!lesson || DLgs::IntToIdioma(idiomaSelecionado) == DLgs::PADRAO) return;
  Titulo->text = course().translate(lesson->title)[idiomaSelecionado];
}

void Didatico::onStart() {
  // Whatever the book, this is the first book's form of the key.
  if (isLessonDone(tipo, Game)) keys::reward(kRombel1, Game).set(std::to_string(Game));
  run(keepCheckCurrent());
}

// Ticks at once, then looks every second, so a lesson finished meanwhile shows without a reload.
Sequence Didatico::keepCheckCurrent() {
  while (true) {
    Check->setShown(isLessonDone(tipo, Game));
    co_await seconds(1);
  }
}

void Didatico::onPointerDown(const Pointer& /*pointer*/) { object()->squeeze = 0.92f; }

void Didatico::onPointerUp(const Pointer& /*pointer*/) {
  object()->squeeze = 1;
  choose();
}

void Didatico::choose() {
  // A second tap must not overwrite the keys of the lesson that is already opening.
  if (chamaDidaticos->isLaunching()) return;
  keys::gameTipo.set(nameOf(tipo));
  keys::gameAtual.set(Game);
  chamaDidaticos->Chama();
}

void InfoMenu::onFrame() {
  const Ref<Object> marker = shared<EstaticosQZ>().LessonEscolhidaNoMenu;
  const Ref<Line> linha = object()->get<Line>();
  linha->setEnabled(static_cast<bool>(marker));
  PainelInfo->setShown(static_cast<bool>(marker));
  if (!marker) return;
  TextoLesson->text = lessonLabel();
  // Points are local to this object, so the line starts at its origin and the marker's world
  // position is converted.
  linha->points = {{}, object()->toWorld().inverse()(marker->worldPosition())};
}

void InfoLesson::onFrame() {
  const Vec2 place = shared<EstaticosQZ>().ObjetoNaTela;
  if (place == Vec2{}) return;
  Texto->text = lessonLabel();
  // The offset is kept across the change of anchor, so the label stays at the same distance from
  // the lesson. A place at mid-screen gives the anchor {0.5, 0.5}.
  const Vec2 anchored = object()->anchoredPosition();
  object()->anchor = Camera::main()->worldToScreen()(place) / kScreen;
  object()->setAnchoredPosition(anchored);
}

}  // namespace moxa
