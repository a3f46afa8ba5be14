/*
 * Lets a behaviour delay an action, by running it as a sequence of its own, and play clips through
 * an audio source added on demand.
 */
#include "engine/scene/behaviour.h"

#include "engine/audio/audio.h"

namespace moxa {
namespace {

// By value, since the coroutine outlives the call that made it.
Sequence waitThen(float delay, std::function<void()> action) {
  co_await seconds(delay);
  action();
}

}  // namespace

void Behaviour::after(float delay, std::function<void()> action) { run(waitThen(delay, std::move(action))); }

float Behaviour::play(const Clip& clip, float volume) {
  return object()->getOrAdd<AudioSource>()->playOneShot(clip, volume);
}

}  // namespace moxa
