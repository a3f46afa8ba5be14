/*
 * Keeps account of what is sounding without making any sound itself. A voice stores only when it
 * started, and its position follows from the game clock; pausing therefore removes the voice and
 * remembers the position, and playing again starts a new one with an earlier start time. The
 * mixer's update announces voices as they begin and drops them when they end.
 */
#include "engine/audio/audio.h"

#include "engine/base/clock.h"

namespace moxa {

void AudioSource::onEnable() {
  if (playsOnEnable) play();
}

void AudioSource::play(float delay) {
  mixer().stopVoice(voice_);
  if (!isLive()) return;
  // The remembered position is used up here. At 100 s with 3 s remembered, the start is put at 97
  // and position() reads 3 at once; with a delay of 2 s and nothing remembered it is 102, and the
  // position is negative until then.
  const double startTime = gameClock().now + delay - std::exchange(resumeAt_, 0);
  voice_ = mixer().start({.clip = clip, .source = this, .volume = volume, .loops = loops, .startTime = startTime});
}

float AudioSource::playOneShot(const Clip& shot, float shotVolume) {
  if (isLive())
    mixer().start({.clip = shot, .source = this, .volume = volume * shotVolume, .startTime = gameClock().now});
  return shot.length;
}

void AudioSource::pause() {
  // Must come before the voice is removed, as time() reads the position from it.
  resumeAt_ = time();
  mixer().stopVoice(voice_);
}

void AudioSource::stop() {
  resumeAt_ = 0;
  mixer().stopSource(*this);
}

bool AudioSource::isPlaying() const {
  return std::ranges::any_of(mixer().voices(), [this](const Voice& voice) { return voice.source == this; });
}

float AudioSource::time() const {
  const Voice* voice = mixer().voice(voice_);
  return voice ? std::max(0.f, voice->position()) : resumeAt_;
}

void AudioSource::setTime(float seconds) {
  resumeAt_ = std::clamp(seconds, 0.f, clip.length);
  if (mixer().voice(voice_)) play();
}

float playDetached(const Clip& clip, float volume) {
  mixer().start({.clip = clip, .volume = volume, .startTime = gameClock().now});
  return clip.length;
}

// A looping clip of 4 s that began 9 s ago is at 1 s.
float Voice::position() const {
  const double elapsed = gameClock().now - startTime;
  return static_cast<float>(loops && elapsed > 0 ? std::fmod(elapsed, clip.length) : elapsed);
}

int Mixer::start(Voice voice) {
  if (!voice.clip) return 0;
  // Counting up first keeps 0 free to mean no voice.
  voice.id = ++lastId_;
  voices_.push_back(std::move(voice));
  return lastId_;
}

void Mixer::stopVoice(int id) {
  std::erase_if(voices_, [id](const Voice& voice) { return voice.id == id; });
}

void Mixer::stopSource(const AudioSource& source) {
  std::erase_if(voices_, [&](const Voice& voice) { return voice.source == &source; });
}

const Voice* Mixer::voice(int id) const {
  const auto found = std::ranges::find(voices_, id, &Voice::id);
  return found == voices_.end() ? nullptr : &*found;
}

bool Mixer::isSpeaking() const {
  return std::ranges::any_of(voices_, [](const Voice& voice) { return !voice.clip.words.empty(); });
}

void Mixer::update() {
  for (Voice& voice : voices_) {
    // A delayed voice keeps its flag unset until its position reaches 0, and is announced then,
    // once.
    if (voice.position() >= 0 && !std::exchange(voice.announced, true)) clipStarted(voice.clip);
  }
  std::erase_if(voices_, [](const Voice& voice) { return !voice.loops && voice.position() >= voice.clip.length; });
}

}  // namespace moxa
