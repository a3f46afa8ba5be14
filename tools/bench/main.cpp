// Prints the game's speed and memory figures. It opens a window where there is a display, and draws unseen elsewhere.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "bench/upload_bench.h"
#include "core/keys.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "playtest/child.h"
#include "playtest/routes.h"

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

void runSelf(const char* mode) {
  if (const pid_t child = fork(); child != 0) {
    int status = 0;
    waitpid(child, &status, 0);
    if (status != 0) throw Failure{"the window could not be measured"};
    return;
  }
  execl("/proc/self/exe", "bench", mode, nullptr);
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

void measureEverything() {
  List<double> launches;
  for (int launch = 0; launch < 5; ++launch) launches.push_back(millisecondsOf([] { runSelf("--first-frame"); }));
  report("From launch to the first frame and out again, median", percentile(launches, 0.5), "ms");
  runSelf("--still");

  measureFrames(kLesson, [](Session& session) {
    const auto cards = Child::reachable(find("btnInicio") ? "btnInicio" : "alternativa");
    if (!cards.empty()) session.tap(rng().pick(cards));
  });
  measureFrames("Adventure", [](Session& session) { session.tap(Vec2{rng().draw(0, 2) == 0 ? 20 : 1260, 360}); });
  measureFrames("adventure_Pellow", [](Session& session) { session.tap(Vec2{1200, 235}); });
  benchUploads(bakedAssets().resources->folder() / "content" / "school");
}

}  // namespace
}  // namespace moxa

int main(int argc, char** argv) try {
  argc > 1 ? moxa::runInWindow(argv[1] == std::string_view{"--first-frame"}) : moxa::measureEverything();
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return 1;
}
