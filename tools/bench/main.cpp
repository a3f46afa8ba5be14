// Prints the game's speed and memory figures. It opens a window where there is a display, and draws unseen elsewhere.

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iostream>

#include "bench/upload_bench.h"
#include "core/shared_state.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "frontend/webservice/platform.h"
#include "playtest/child.h"
#include "playtest/routes.h"
#include "playtest/whole_book.h"

namespace moxa {
namespace {

using Steady = std::chrono::steady_clock;

const std::string kLesson = "DICTATION_47_3";

double millisecondsOf(const std::function<void()>& work) {
  const auto start = Steady::now();
  work();
  return std::chrono::duration<double, std::milli>{Steady::now() - start}.count();
}

double percentile(List<double> samples, double share) {
  std::ranges::sort(samples);
  return samples[static_cast<int>(share * (samples.count() - 1))];
}

double processorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void report(const std::string& what, double value, const char* unit) {
  std::cout << fmt::format("{:<58}{:>9.2f} {}", what, value, unit) << std::endl;
}

/// Starts as the game does, in a process of its own, with a lesson for its first scene.
void runInWindow(bool firstFrameOnly) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
  Log::instance().onError = [](const std::string&) {};
  const ScratchFolder data;
  const Assets assets = Assets::load();
  Window window{"Benchmark", assets.resources->folder()};
  const auto app = startApp({.assets = assets, .dataFolder = data.path()});
  keys::livroEscolhido.set(kRombel1);
  scenes().loadAlone(kLesson);
  window.run(*app, [&] { return window.framesDrawn() == 0; });
  if (firstFrameOnly) return;

  const auto runFor = [&](double seconds) {
    window.run(*app, [end = gameClock().now + seconds] { return gameClock().now < end; });
  };
  const Vec2 start = Session::pointOn(find("btnInicio"));
  input().post(PointerInput{PointerInput::press, start});
  input().post(PointerInput{PointerInput::release, start});
  runFor(4);
  constexpr double kStillSeconds = 10;
  const double before = processorSeconds();
  runFor(kStillSeconds);
  report("A still lesson, share of a core", 100 * (processorSeconds() - before) / kStillSeconds, "%");
  report("A lesson in its window, peak memory", peakMegabytes(), "MB");
}

bool isVideo(const Ref<Object>& target) { return target->name().starts_with("Video "); }

/// Keeps a software renderer drawing, twice a game second, for as long as the session lasts.
void drawAlongside(Session& session) {
  constexpr int kFramesApart = 30;
  session.afterFrame += [renderer = std::make_shared<Renderer>(1280, 720, resources().folder())] {
    if (gameClock().frame % kFramesApart == 0) renderer->draw(DrawList::ofScreen());
  };
}

void measureBook(const Book& book) {
  Session session;
  drawAlongside(session);
  playWholeBook(session, book);
  report(fmt::format("All of {}, with bot and server, peak memory", book.title), peakMegabytes(), "MB");
}

/// The first video of the first lesson of a Pellow book, streamed from the school and watched to its end.
void measureVideoLesson() {
  constexpr float kLongestVideo = 30;
  Session session;
  drawAlongside(session);
  openScene(session, "VideoPlayer");
  Child{session}.tapWhenReady("Lesson1");
  session.waitUntil("a video to choose", [] { return std::ranges::any_of(Session::targets(), isVideo); });
  const List<Ref<Object>> targets = Session::targets();
  session.tap(*std::ranges::find_if(targets, isVideo));
  session.wait(kLongestVideo);
  session.failOnErrors();
  report("A video lesson, with bot and server, peak memory", peakMegabytes(), "MB");
}

/// The same app runs throughout. The first round through the course fills the caches and is left out.
void measureGrowth() {
  constexpr int kVisits = 1000;
  Session session;
  drawAlongside(session);
  openBook(session, kRombel1);
  const List<Lesson>& lessons = course().lessons();
  const auto heapAfter = [&](int visits) {
    for (const int visit : numbers(visits)) {
      const Lesson& lesson = lessons[(lessons.count() - visits % lessons.count() + visit) % lessons.count()];
      keys::livroEscolhido.set(lesson.book.id);
      scenes().load(lesson.scene);
      session.wait(0.5f);
      scenes().unload(lesson.scene);
      session.step();
      // No upload runs here to take away the visit's record.
      for (const LessonKind kind : kLessonKinds) keys::resultQueue(kind).set("");
      session.heard.clear();
    }
    session.failOnErrors();
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / (1024 * 1024);
  };
  const double before = heapAfter(lessons.count());
  report("Heap growth over 1,000 lessons opened and closed", heapAfter(kVisits) - before, "MB");
}

Sequence awaitLogIn(bool* isOver) {
  co_await web::login("aluno1", "moxa1234");
  *isOver = true;
}

/// The first piece of a WAV file of `bytes` in all, at the quality of a CD, whose sound is whatever follows.
std::string wavPiece(std::uintmax_t bytes, size_t size) {
  constexpr uint32_t kRate = 44100;
  constexpr uint32_t kBlock = 4;  // Two channels of 16 bits.
  constexpr uint32_t kHeader = 44;
  std::string piece;
  const auto put = [&piece](std::uintmax_t value, int count) {
    for (int i = 0; i < count; ++i) piece += static_cast<char>(std::min<std::uintmax_t>(value, UINT32_MAX) >> (8 * i));
  };
  piece += "RIFF";
  put(bytes - 8, 4);
  piece += "WAVEfmt ";
  for (const auto& [value, count] :
       {std::pair{16u, 4}, {1u, 2}, {2u, 2}, {kRate, 4}, {kRate * kBlock, 4}, {kBlock, 2}, {16u, 2}}) {
    put(value, count);
  }
  piece += "data";
  put(bytes - kHeader, 4);
  piece.resize(size, 'x');
  return piece;
}

/// A school that answers one request with 300 MB, told by its length, or chunked without end, for a command or for a
/// book-audio track: the peak memory and the longest frame while the game takes it. The track is a WAV, and so a
/// long recording, which is kept, or one that never ends.
void measureLargeAnswer(const std::string& kind) {
  constexpr std::uintmax_t kAnswerBytes = std::uintmax_t{300} << 20;
  constexpr size_t kPiece = size_t{1} << 16;
  constexpr double kLongestWait = 120;
  const bool isTrack = kind.starts_with("track");
  const bool isChunked = kind.ends_with("chunked");
  std::atomic<bool> isSent = false;  // Before the session, whose server may still ask for it as it stops.
  Session session;
  session.waitsForNetwork = false;
  session.school().intercept([&](const std::string& target) -> std::optional<school::Reply> {
    if (!(isTrack ? target.ends_with(".ogg") : contains(target, "comando=login")) || isSent.exchange(true)) {
      return std::nullopt;
    }
    const std::string piece =
        isTrack ? wavPiece(isChunked ? UINT32_MAX : kAnswerBytes, kPiece) : std::string(kPiece, 'x');
    return school::Reply{.body = piece, .repeats = kAnswerBytes / kPiece, .endless = isChunked};
  });
  bool isOver = false;
  if (isTrack) {
    keys::livroEscolhido.set(kRombel1);
    openScene(session, "player");
  } else {
    scenes().catalogue().scenes["Caller"] = [](Scene& scene) { scene.add("Caller")->add<Script>(); };
    scenes().load("Caller");
    session.step();
    find<Script>("Caller")->run(awaitLogIn(&isOver));
  }
  // The player says that the book is done, or that the track failed.
  const auto isAnswered = [&] { return isTrack ? static_cast<bool>(find("Botao")) : isOver; };
  double longest = 0;
  for (const auto deadline = Steady::now() + std::chrono::duration<double>{kLongestWait};
       Steady::now() < deadline && !isAnswered();) {
    longest = std::max(longest, millisecondsOf([&] { session.step(); }));
  }
  if (!isAnswered()) throw Failure{"the answer of 300 MB was still coming"};
  session.takeErrors();
  std::string what = fmt::format("A 300 MB answer{} to a command", isChunked ? ", chunked," : "");
  if (isTrack) what = isChunked ? "A book-audio track without end, chunked" : "A book-audio track of 300 MB";
  report(what + ", peak memory", peakMegabytes(), "MB");
  report(what + ", longest frame", longest, "ms");
}

void runSelf(const std::string& mode) {
  if (const pid_t child = fork(); child != 0) {
    int status = 0;
    waitpid(child, &status, 0);
    if (status != 0) throw Failure{mode + " could not be measured"};
    return;
  }
  execl("/proc/self/exe", "bench", mode.c_str(), nullptr);
  _exit(1);
}

void measureFrames(const std::string& scene, const std::function<void(Session&)>& stir) {
  constexpr int kFrames = 1200;
  constexpr int kFramesPerStir = 120;
  Session session;
  openScene(session, scene);
  Renderer renderer{1280, 720, resources().folder()};
  List<double> logic;
  List<double> drawing;
  for (const int frame : numbers(kFrames)) {
    if (frame % kFramesPerStir == 0) stir(session);
    DrawList list;
    logic.push_back(millisecondsOf([&] {
      session.step();
      list = DrawList::ofScreen();
    }));
    drawing.push_back(millisecondsOf([&] { renderer.draw(list); }));
  }
  session.failOnErrors();
  report(scene + ": a frame's logic, 99th percentile", percentile(logic, 0.99), "ms");
  report(scene + ": a software-drawn frame, median", percentile(drawing, 0.5), "ms");
  report(scene + ": a software-drawn frame, 99th percentile", percentile(drawing, 0.99), "ms");
}

/// From the request for a scene to its first drawn frame, with none of its pictures prepared yet.
void measureOpenings() {
  Session session;
  List<double> times;
  std::string slowest;
  for (const std::string& scene : List<std::string>{scenes().catalogue().sceneNames}) {
    openScene(session, scene);
    scenes().unload(scene);
    session.step();
    Renderer renderer{1280, 720, resources().folder()};
    times.push_back(millisecondsOf([&] {
      scenes().load(scene);
      session.step();
      renderer.draw(DrawList::ofScreen());
    }));
    if (times.back() == std::ranges::max(times)) slowest = scene;
  }
  report("Opening a scene, median", percentile(times, 0.5), "ms");
  report("Opening the slowest scene, " + slowest, std::ranges::max(times), "ms");
}

void measureSize() {
  const std::filesystem::path assets = bakedAssets().resources->folder();
  uintmax_t bytes = file_size(assets.parent_path() / "moxa");
  for (const auto& entry : std::filesystem::recursive_directory_iterator{assets}) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  report("The game and its baked content", static_cast<double>(bytes) / (1024 * 1024), "MB");
}

void measureEverything() {
  List<double> launches;
  for (int launch = 0; launch < 5; ++launch) launches.push_back(millisecondsOf([] { runSelf("--first-frame"); }));
  report("From launch to the first frame and out again, median", percentile(launches, 0.5), "ms");
  runSelf("--still");
  for (const int book : {kPellowYellow, kRombel3, 51}) runSelf(fmt::format("--book={}", book));
  runSelf("--video");
  runSelf("--growth");
  for (const char* kind : {"command", "command-chunked", "track", "track-chunked"})
    runSelf(fmt::format("--large-answer={}", kind));
  measureSize();
  measureOpenings();

  measureFrames(kLesson, [](Session& session) {
    const auto cards = Child::reachable(find("btnInicio") ? "btnInicio" : "alternativa");
    if (!cards.empty()) session.tap(rng().pick(cards));
  });
  for (const std::string& map : {kRombelMapScene, kPellowMapScene}) {
    measureFrames(map, [](Session& session) { session.tap(Vec2{rng().draw(0, 3) == 0 ? 200 : 1100, 260}); });
  }
  measureFrames("advKtlFase8", [](Session&) {
    input().post(KeyInput{Key::right, true});
    input().post(KeyInput{Key::space, rng().draw(0, 2) == 0});
  });
  benchUploads(bakedAssets().resources->folder() / "content" / "school");
}

/// Memory is measured in a process of its own, which is given one of these modes.
void measure(const std::string& mode) {
  if (mode.empty()) return measureEverything();
  if (mode == "--first-frame" || mode == "--still") return runInWindow(mode == "--first-frame");
  if (mode == "--growth") return measureGrowth();
  if (mode == "--video") return measureVideoLesson();
  if (mode == "--openings") return measureOpenings();
  if (mode.starts_with("--large-answer=")) return measureLargeAnswer(mode.substr(mode.find('=') + 1));
  for (const Book& book : kBooks) {
    if (mode == fmt::format("--book={}", book.id)) return measureBook(book);
  }
  throw Failure{
      "usage: bench [--first-frame | --still | --growth | --openings | --video | --book=ID | "
      "--large-answer=command|command-chunked|track|track-chunked]"};
}

}  // namespace
}  // namespace moxa

int main(int argc, char** argv) try { moxa::measure(argc > 1 ? argv[1] : ""); } catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return 1;
}
