// Feeds spoiled input to the readers of answers, lists and saved texts. Meant for the sanitizer build.
#include <atomic>
#include <fstream>
#include <iostream>
#include <mutex>

#include "core/results.h"
#include "core/shared_state.h"
#include "engine/render/renderer.h"
#include "frontend/book_audio/audio_library.h"
#include "frontend/webservice/platform.h"
#include "fuzz/mutator.h"
#include "playtest/child.h"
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
    {"REC_DIC_", "true|false|false|true|false"},
    {"=veja_codigo", "flora@example.com*N"},
    {"=existe", "0"},
    {"avatar%20where%20nome", "0"},
    {"=cadastra&", "1"},
    {"=cadastra_avatar", "1"},
    {"dir=S", "Unit 1*Unit 2"},
    {"dir=N", "01 Find it.ogg*02 My pets.ogg"}};

const std::string kVideoList =
    "1;Lesson 1 - Fruit baskets;{lesson1_Listen and say,lesson1_Guess!|2;Lesson 2 - My pets;{lesson2_Listen and "
    "say,lesson2_Guess!|3;Lesson 3 - On the farm;{lesson3_Listen and say,lesson3_Guess!\r\n";
constexpr const char* kPassword = "s&cret 1";
/// A download that asks for nothing in this long has stopped. A long listing takes long, but keeps asking.
constexpr int kIdlestDownloadFrames = 600;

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

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream bytes{file, std::ios::binary};
  return {std::istreambuf_iterator<char>{bytes}, {}};
}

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

  /// The registration form from the parents' gate to its outcome, with half of the platform's answers spoiled.
  void registration() {
    app_.switchDevice();
    app_.school().intercept([this](const std::string& request) { return spoiledReply(request); });
    keys::idiomaSel.set(1);
    app_.boot();
    app_.wait(6);
    for (const char* button : {"BtnCriarConta", "BtnAvancar1"}) tapIfThere(button);
    look(1);
    // The gate spells its digits out, as a parent reads them.
    const List<std::string> words{"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    const std::string spelled = replaceAll(replaceAll(Session::textOf("textoNumeros"), " e ", ","), ":", "");
    for (const std::string& word : split(spelled, ',')) tapIfThere(fmt::format("Numero{}", words.indexOf(word)));
    look(0.5f);
    for (const auto& [field, text] : {std::pair{"codigoCadastro", "700001"},
                                      {"dataNasciCadastro", "07052019"},
                                      {"nomeCadastro", "flora"},
                                      {"senhaCadastro", kPassword},
                                      {"senhaConfirmCadastro", kPassword},
                                      {"eMailCadastro", "home@example.org"}}) {
      fill(field, text);
    }
    for (const char* button : {"BtnAvancar2", "BtnMenina", "Avatar3"}) tapIfThere(button);
    fill("nomeAvatarCadastro", "Pipoca");
    for (const char* button : {"BtnAvancar3", "BtnNivel2", "btSalvarCadastro", "BtnFechar"}) tapIfThere(button);
    for (const auto& [key, value] : prefs().all()) {
      if (contains(prefs().get<std::string>(key), kPassword)) throw Failure{"the password is saved in " + key};
    }
  }

  /// Downloads a book's audio from spoiled folder listings, then opens a folder and plays its first track.
  void bookAudio() {
    app_.switchDevice();
    keys::livroEscolhido.set(kRombel1);
    app_.school().intercept([this](const std::string& request) -> std::optional<school::Reply> {
      ++requests_;
      // Any track that a listing names is there.
      if (contains(request, "/sounds/") && !contains(request, "?")) return school::Reply{200, track_};
      return spoiledReply(request);
    });
    openScene(app_, "player");
    // Not `waitUntil`, which stops at the first error.
    for (int idle = 0, asked = 0; !find("Botao") && !find("PainelPastas"); ++idle) {
      if (const int now = requests_; now != asked) {
        asked = now;
        idle = 0;
      }
      if (idle > kIdlestDownloadFrames) throw Failure{"the download stops before its end"};
      app_.step();
    }
    look(0.5f);
    // There is room here, so a name that was taken has to make a file.
    if (contains(Session::textOf("TxtErro"), "espaço")) throw Failure{"a track cannot be stored under its name"};
    const AudioLibrary library{kRombel1};
    for (const std::string& folder : library.folders()) {
      if (!AudioLibrary::accepts(folder)) throw Failure{"a folder is stored as " + folder};
    }
    if (keys::baixado(kRombel1).get() == 1 && library.folders().empty()) {
      throw Failure{"an empty book counts as stored"};
    }
    if (Session::textOf("Botao") == "OK") {
      tapIfThere("Botao");
      for (int row = 0; row < 2; ++row) {
        look(0.2f);
        const auto rows = Child::reachable("ItemLista");
        if (!rows.empty()) app_.tap(rows[0]);
      }
      look(1);
      for (int back = 0; back < 3; ++back) tapIfThere("BT_Voltar");
    }
    // The player reports each name that it refuses.
    for (const std::string& error : app_.takeErrors()) {
      if (!error.starts_with("the audio name")) throw Failure{error};
    }
  }

  /// Opens the video lessons from a spoiled list, and a lesson's thumbnails.
  void videos() {
    keys::livroEscolhido.set(kPellowYellow);
    const std::string list = spoil(kVideoList);
    app_.school().intercept([list](const std::string& request) -> std::optional<school::Reply> {
      if (contains(request, "lista.txt")) return school::Reply{200, list};
      return std::nullopt;
    });
    openScene(app_, "VideoPlayer");
    look(1);
    const bool hasLessons = static_cast<bool>(find("Lesson1"));
    if (hasLessons == static_cast<bool>(find("TelaErro"))) throw Failure{"the error screen does not tell the list"};
    for (const char* row : {"Lesson1", "Lesson2", "Lesson1"}) {
      tapIfThere(row);
      look(0.5f);
    }
    tapIfThere("BT_Voltar");
    look(0.5f);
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
    find<Script>("Caller")->run(
        keep(fetch(web::siteRoot() + "ws/executa.aspx?comando=" + query, web::kLargestCommandAnswer), &response));
    while (!response) app_.step();
    if (response->error.starts_with("5")) throw Failure{response->error};
  }

  void tapIfThere(const std::string& name) {
    if (!Session::isReachable(find(name))) return;
    app_.tap(name);
    look(1);
  }

  void fill(const std::string& field, const std::string& text) {
    if (!Session::isReachable(find(field))) return;
    app_.tap(field);
    while (!find<InputField>(field)->text().empty()) app_.key(Key::backspace);
    app_.type(text);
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
  std::atomic<int> requests_ = 0;
  Mutator mutator_;
  std::string notes_;
  Session app_;
  Renderer renderer_{320, 180, resources().folder()};
  std::string track_ = bytesOf(resources().folder() / "school/sounds/modulo47/Unit 1/01 Find it.ogg");
};

}  // namespace
}  // namespace moxa

int main(int argc, char** argv) {
  using namespace moxa;
  const std::map<std::string, void (Trials::*)()> known{
      {"texts", &Trials::texts},     {"answers", &Trials::answers},   {"keys", &Trials::savedKeys},
      {"file", &Trials::file},       {"requests", &Trials::requests}, {"registration", &Trials::registration},
      {"audio", &Trials::bookAudio}, {"videos", &Trials::videos}};
  if (argc != 4 || !known.contains(argv[1]) || !parseInt(argv[2]) || !parseInt(argv[3])) {
    std::cerr << "usage: fuzz texts|answers|keys|file|requests|registration|audio|videos SECONDS SEED\n";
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
