#include "engine/scene/sequence.h"

#include "engine/base/clock.h"
#include "engine/scene/scenes.h"

namespace moxa {
namespace {

// Frame lengths add up with rounding errors, which must not cost a wait an extra frame.
constexpr double kSlack = 1e-4;

bool isOrphan(const Ref<Component>& owner) { return !owner || !owner->object()->isActive(); }

}  // namespace

Waiting Wait::begin(std::coroutine_handle<> step) {
  return {step, gameClock().frame, gameClock().now + duration - kSlack, std::move(condition)};
}

void Sequences::run(Component& owner, Sequence sequence) {
  Running& running = *running_.emplace_back(std::make_unique<Running>(Running{&owner, std::move(sequence), {}}));
  running.sequence.frame_.promise().waiting = &running.waiting;
  running.waiting.step = running.sequence.frame_;
  guarded(owner.object().get(), [&] { resume(running); });
}

void Sequences::resume(Running& running) {
  running.waiting.step.resume();
  if (!running.sequence.frame_.done()) return;
  running.ended = true;
  running.sequence.await_resume();
}

void Sequences::endAllOf(const Component& owner) {
  for (const auto& running : running_) running->ended |= running->owner.get() == &owner;
}

void Sequences::endOrphans() {
  for (const auto& running : running_) {
    // A scene still being built is not active yet, and its sequences must live to see it start.
    const bool isBeingBuilt = running->owner && !running->owner->scene().root()->isActive();
    running->ended |= isOrphan(running->owner) && !isBeingBuilt;
  }
}

void Sequences::resumeDue() {
  const Clock& clock = gameClock();
  // NOLINTNEXTLINE(modernize-loop-convert): a step may add to the list.
  for (size_t i = 0, count = running_.size(); i < count; ++i) {
    Running& running = *running_[i];
    const Waiting& waiting = running.waiting;
    running.ended |= isOrphan(running.owner);
    if (running.ended || waiting.sinceFrame == clock.frame || clock.now < waiting.untilTime) continue;
    bool faulted = true;
    guarded(running.owner->object().get(), [&] {
      if (!waiting.untilTrue || waiting.untilTrue()) resume(running);
      faulted = false;
    });
    running.ended |= faulted;
  }
}

void Sequences::freeEnded() {
  std::erase_if(running_, [](const auto& running) { return running->ended || !running->owner; });
}

}  // namespace moxa
