// Feeds spoiled input to the readers of answers, lists and saved texts. Meant for the sanitizer build.
#include <fstream>
#include <iostream>
#include <mutex>

#include "core/results.h"
#include "core/shared_state.h"
#include "engine/render/renderer.h"
#include "frontend/webservice/platform.h"
#include "fuzz/mutator.h"
#include "playtest/routes.h"

namespace moxa {
namespace {

const std::string kQueue = "*47|3|100|05/11/2024|14:03:12|14:09:55*47|5|0|05/11/2024|14:10:00|14:10:07";

/// A good payload for the requests that hold each key.
const std::map<std::string, std::string> kPayloads{
    {"=login", kDemoRecord},
    {"=pega_avatar", "1|Foguete|2|0"},
    {"=pega_rank", "20|300|320"},
    {"configuracoes", "500"},
    {"=select_lista", "*Turma Abelha|101*Turma Coruja|102"},
    {"=ranking_", "1234|Alex Pereira|Escola|85|1|1*1235|Bia|Escola|70|2|2*"},
    {"_Comp", "0,10,0,100,7,0,"},
    {"REC_DIC_", "true|false|false|true|false"}};

const List<std::string> kRequests{
    "login&usuario=aluno1&senha=moxa1234",
    "veja_codigo&codigo=500001",
    "cadastra&cpf=01/02/2020&codigo=500001&usuario=x&senha=secret&email=x@y.z&compartilhar=2&nivel=3&sexo=2",
    "cadastra_avatar&id_aluno=1234&nome=Pipoca&classe=2&evolucao=0",
    "pega_rank&id_avatar=1",
    "select&select=select%20count(*)%20as%20conta%20from%20avatar%20where%20nome='a''b'&campo=conta",
    "gravaDados&vlr=cha_1234_47_3&texto_gravar=S&pontosRankCha=85",
    "gravaDados&vlr=471234CHALLENGE_Comp&texto_gravar=0,10,7,",
    "pegaDados&vlr=471234CHALLENGE_Comp",
    "trabalho_aluno&id_aluno=1234&trabalho=Virel%20Challenge&livro=R&score=85%20%25&hini=10:00:00&hfim=10:05:00&nivel="
    "L",
    "ranking_nacional_livro&categoria=1&idLivro='47'&categoria2=1&idAluno=1234",
    "pega_pasta&pasta=D:/inetpub/wwwroot/vuvidizod/sounds/modulo47/a&dir=N"};

Sequence keep(Task<Response> call, std::optional<Response>* response) { *response = co_await call; }

/// Each trial throws, or logs an error, when a reader has failed.
class Trials {
 public:
  explicit Trials(uint64_t seed) : mutator_(seed) {}

  /// The envelope and the queue records, without a screen, and so by the thousand.
  void texts() {
    const auto answer = web::Answer::of({"", spoil("<span id=\"Label1\">" + kDemoRecord + "</span>")});
    if (contains(answer.payload.value_or(""), "<")) throw Failure{"a payload runs past its end"};

    keys::resultQueue(LessonKind::DICTATION).set(spoil(kQueue));
    const ResultQueue queue{LessonKind::DICTATION};
    List<ResultRecord> expected = queue.records();
    queue.append(expected.emplace_back(ResultRecord{48, 1, 100, "01/03/2026", "10:00:00", "10:05:00"}));
    queue.remove(expected.front());
    expected.erase(expected.begin());
    if (queue.records() != expected) throw Failure{"the queue has lost a record"};
  }

  /// From the log-in over the avatar and the rankings to the map and the store, with half of the answers spoiled.
  void answers() {
    app_.switchDevice();
    app_.school().intercept([this](const std::string& request) { return spoiledReply(request); });
    openScene(app_, kLoginScene);
    app_.wait(6);
    app_.tap("BtnEntrar");
    look(1.5f);
    openScene(app_, kShelfScene);
    look(2.5f);
    for (const char* button : {"BtnMenu", "BtnRank", "dropClasse", "Item 1"}) {
      if (find(button)) app_.tap(button);
      look(0.6f);
    }
    openScene(app_, "Sincronia");
    app_.waitForScene(mapOfChosenBook());
    look(1);
    openScene(app_, "DICTATION_47_SCORE");
    look(1);
  }

  /// Visits a lesson, spoils some of the keys that it has left, opens its map and uploads.
  void savedKeys() {
    const Lesson lesson = mutator_.random.pick(course().lessons());
    app_.switchDevice();
    app_.school().goOffline();
    openScene(app_, lesson.scene);
    app_.restart();
    app_.school().goOnline();
    const auto good = prefs().all();
    for (int round = 0; round < 4; ++round) {
      for (const auto& [key, value] : good) {
        const bool spoils = key != keys::livroEscolhido.name && mutator_.random.draw(0, 3) == 0;
        prefs().set(key, spoils ? spoil(key, value) : value);
      }
      openScene(app_, "Sincronia");
      look(5);
      for (const bool activityIsOpen : {true, false}) {
        flags().EmDidatico = activityIsOpen;
        look(0.2f);
      }
      app_.restart();
    }
  }

  /// Whatever has become of the file, what is saved next must be there at the next start.
  void file() {
    const ScratchFolder folder;
    const auto path = folder.path() / "saved.db";
    {
      Prefs store{path};
      for (const int key : numbers(60)) store.set(fmt::format("key{}", key), kQueue);
    }
    std::fstream bytes{path, std::ios::in | std::ios::out | std::ios::binary};
    const int size = static_cast<int>(std::filesystem::file_size(path));
    for (int changes = mutator_.random.draw(1, 5); changes > 0; --changes) {
      // The start of a page holds its structure.
      constexpr int kPage = 4096;
      const int at = mutator_.random.draw(0, size / kPage) * kPage +
                     mutator_.random.draw(0, mutator_.random.pick<int>({16, 128, kPage}));
      const int byte = mutator_.random.draw(0, 256);
      note(fmt::format("byte {} = {}", at, byte));
      bytes.seekp(at).put(static_cast<char>(byte));
    }
    bytes.close();
    for (const int start : {1, 2}) Prefs{path}.set("key30", start);
    const bool saved = Prefs{path}.get<int>("key30") == 2;
    const auto errors = app_.takeErrors();
    if (!saved) throw Failure{"nothing is saved any more: " + join(errors, "; ")};
  }

  /// The school may refuse a request, but must not fail on it.
  void requests() {
    if (!find("Caller")) {
      openBook(app_, kRombel1);
      scenes().stack().back()->add("Caller")->add<Script>();
    }
    const std::string query = percentEncode(spoil(mutator_.random.pick(kRequests)), "%&=',/:()*|");
    std::optional<Response> response;
    find<Script>("Caller")->run(keep(fetch(web::siteRoot() + "ws/executa.aspx?comando=" + query), &response));
    while (!response) app_.step();
    if (response->error.starts_with("5")) throw Failure{response->error};
  }

  bool survives(void (Trials::*trial)()) {
    try {
      (this->*trial)();
      app_.failOnErrors();
      takeNotes();
      return true;
    } catch (const std::exception& failure) {
      std::cout << "FAILED: " << failure.what() << ", after:\n" << takeNotes() << std::flush;
      app_.takeErrors();
      return false;
    }
  }

 private:
  std::string spoil(const std::string& good) {
    std::string spoiled = mutator_.spoil(good);
    note(spoiled);
    return spoiled;
  }

  Prefs::Value spoil(const std::string& key, const Prefs::Value& good) {
    note(key);
    if (const auto* text = std::get_if<std::string>(&good)) return spoil(*text);
    using Ints = std::numeric_limits<int>;
    const int number = mutator_.random.pick<int>({-1, 0, 3, 14, 99, Ints::min(), Ints::max()});
    note(std::to_string(number));
    return std::holds_alternative<int>(good) ? Prefs::Value{number} : static_cast<float>(number);
  }

  std::optional<school::Reply> spoiledReply(const std::string& request) {
    const std::scoped_lock lock{mutex_};
    for (const auto& [part, payload] : kPayloads) {
      if (!contains(request, part)) continue;
      return school::Reply{200, "\"Label1\">" + (mutator_.random.draw(0, 2) == 0 ? spoil(payload) : payload) + "<"};
    }
    return std::nullopt;
  }

  /// Lets time pass and draws the screen, so that the texts reach the typesetter.
  void look(float seconds) {
    app_.wait(seconds);
    renderer_.draw(DrawList::ofScreen());
  }

  void note(const std::string& input) {
    const std::scoped_lock lock{mutex_};
    notes_ += "  " + percentEncode(input.substr(0, 200), " *|,:/=&") + "\n";
  }

  std::string takeNotes() {
    const std::scoped_lock lock{mutex_};
    return std::exchange(notes_, "");
  }

  std::recursive_mutex mutex_;  // The school answers on threads of its own.
  Mutator mutator_;
  std::string notes_;
  Session app_;
  Renderer renderer_{320, 180, resources().folder()};
};

}  // namespace
}  // namespace moxa

int main(int argc, char** argv) {
  using namespace moxa;
  const std::map<std::string, void (Trials::*)()> known{{"texts", &Trials::texts},
                                                        {"answers", &Trials::answers},
                                                        {"keys", &Trials::savedKeys},
                                                        {"file", &Trials::file},
                                                        {"requests", &Trials::requests}};
  if (argc != 4 || !known.contains(argv[1]) || !parseInt(argv[2]) || !parseInt(argv[3])) {
    std::cerr << "usage: fuzz texts|answers|keys|file|requests SECONDS SEED\n";
    return 1;
  }
  Trials trials{static_cast<uint64_t>(*parseInt(argv[3]))};
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds{*parseInt(argv[2])};
  int count = 0;
  int failures = 0;
  for (; std::chrono::steady_clock::now() < end; ++count) failures += !trials.survives(known.at(argv[1]));
  std::cout << count << " trials, " << failures << " failed\n";
  return failures == 0 ? 0 : 1;
}
