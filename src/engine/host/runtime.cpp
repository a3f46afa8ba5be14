/*
 * Builds the game's systems as one object and points a file-wide pointer at it, through which the
 * free accessors reach them; they may be called only while a Runtime lives. Each frame advances
 * the clock, then runs scene changes, input, physics, behaviours, network, sequences, tweens and
 * sound in a fixed order. What has ended is freed after all of these, and saving comes last.
 */
#include "engine/host/runtime.h"

namespace moxa {
namespace {

constexpr std::time_t kSimulatedStart = 1'772'445'600;  // 2 March 2026, 10:00 UTC.
constexpr double kSaveRetrySeconds = 1;
/// While saving fails with nothing waiting to be saved, how often the store tries a small write.
constexpr double kRoomCheckSeconds = 2;

Runtime::Systems* running = nullptr;

}  // namespace

// Torn down from the bottom up: sequences and objects let go of what is above them.
struct Runtime::Systems {
  // Only the catalogue is moved out of the options; Runtime's constructor still reads other fields
  // afterwards.
  explicit Systems(RuntimeOptions& options)
      : resources(options.resources),
        random(options.seed),
        prefs(options.dataFolder / "saved.db"),
        https(options.extraCertificate),
        scenes(std::move(options.catalogue)) {}

  std::shared_ptr<const Resources> resources;
  Clock clock;
  Device device;
  Random random;
  Prefs prefs;
  Https https;
  RunState state;
  Mixer mixer;
  Input input;
  Physics physics;
  Scenes scenes;
  Tweens tweens;
  Sequences sequences;
};

const Resources& resources() { return *running->resources; }
const Clock& gameClock() { return running->clock; }
Device& device() { return running->device; }
Random& rng() { return running->random; }
Prefs& prefs() { return running->prefs; }
Https& https() { return running->https; }
RunState& runState() { return running->state; }
Mixer& mixer() { return running->mixer; }
Input& input() { return running->input; }
Physics& physics() { return running->physics; }
Scenes& scenes() { return running->scenes; }
Tweens& tweens() { return running->tweens; }
Sequences& sequences() { return running->sequences; }

Runtime::Runtime(RuntimeOptions options) {
  if (running) throw std::logic_error("the app is already running");
  systems_ = std::make_unique<Systems>(options);
  // Set once every system is built, so a system's constructor cannot use the accessors.
  running = systems_.get();
  device().isAndroid = options.handheld;
  device().dataFolder = options.dataFolder;
  const auto simulated = [] { return kSimulatedStart + static_cast<std::time_t>(gameClock().now); };
  systems_->clock.wallTime = options.wallTime ? options.wallTime : simulated;
}

Runtime::~Runtime() {
  // Emptied while every system still stands, since code that runs here may use the accessors. For
  // the same reason the pointer is cleared only after the systems are gone.
  scenes().unloadAll();
  sequences().freeEnded();
  scenes().freeDestroyed();
  systems_.reset();
  running = nullptr;
}

void Runtime::runFrame(float delta) {
  Clock& clock = systems_->clock;
  ++clock.frame;
  clock.now += delta;
  clock.delta = delta;

  scenes().applyChanges();
  scenes().startNewcomers();
  input().dispatch();
  // Input handlers may have created objects; these start before physics and onFrame reach them.
  scenes().startNewcomers();
  runPhysics(delta);
  scenes().forEachRunning(&Behaviour::onFrame);
  // Polled before sequences resume, so one that waits for a transfer can go on in the frame in
  // which it ends.
  https().poll();
  sequences().resumeDue();
  tweens().advance(delta);
  scenes().startNewcomers();
  scenes().forEachRunning(&Behaviour::onLateFrame);
  mixer().update();

  sequences().freeEnded();
  scenes().freeDestroyed();
  save();
}

void Runtime::runPhysics(float delta) {
  // Behaviours that read the clock during a step see the step's length; the frame's own is put
  // back at the end.
  systems_->clock.delta = kPhysicsStep;
  physics().beginSteps();
  // Time too short for a step is carried over. If the step were 0.02 s, 0.05 s would give two
  // steps, leave 0.01 s and pass 0.5 to endSteps.
  for (unsimulated_ += delta; unsimulated_ >= kPhysicsStep; unsimulated_ -= kPhysicsStep) {
    scenes().forEachRunning(&Behaviour::onPhysicsStep);
    physics().step();
  }
  physics().endSteps(unsimulated_ / kPhysicsStep);
  systems_->clock.delta = delta;
}

void Runtime::save() {
  if (gameClock().now < nextSave_ || prefs().commit()) return;
  // Reached only when a commit fails. A failure at 10 s is tried again at 11 s with changes
  // waiting, at 12 s without; after a success the next frame commits again.
  nextSave_ = gameClock().now + (prefs().hasChanges() ? kSaveRetrySeconds : kRoomCheckSeconds);
}

// Follows the link to the program itself, so the working directory does not matter. Throws if the
// link cannot be read.
std::filesystem::path programFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace moxa
