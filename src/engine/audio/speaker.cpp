/*
 * Turns the mixer's list into sound through SDL_mixer by comparing the two once a frame. Short
 * clips that are caught near their start are decoded whole and get a channel each; long or late
 * ones share the single music stream. A film's soundtrack is added to the finished mix by a
 * callback on the audio thread.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/audio/soundtrack.h"
#include "engine/base/log.h"

namespace moxa {
namespace {

constexpr int kChannels = 32;
constexpr int kBufferSamples = 1024;
constexpr float kLongestChunk = 12;  // Seconds. Decoding more at once would stall a frame.
// A voice found further into its clip than this goes to the stream, which can begin at a position.
// A 5 s clip resumed at 3 s is streamed, though it is short.
constexpr float kLateStart = 0.25f;
constexpr float kDuckSeconds = 0.1f;
constexpr float kRecoverSeconds = 2.5f;

bool openDevice() {
  constexpr int kNoOtherFormat = 0;
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         Mix_OpenAudioDevice(Soundtrack::kRate, AUDIO_S16SYS, Soundtrack::kChannels, kBufferSamples, nullptr,
                             kNoOtherFormat) == 0;
}

void mixSoundtrack(void* soundtrack, Uint8* bytes, int count) {
  static_cast<Soundtrack*>(soundtrack)->mixInto({reinterpret_cast<int16_t*>(bytes), count / sizeof(int16_t)});
}

int toSdl(float volume) { return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME); }

}  // namespace

struct Speaker::Device {
  struct Sounding {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};  // Freeing it silences it.
  };

  std::map<int, Sounding> chunks;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
  int streamVoice = 0;
  float musicLevel = 1;
  std::shared_ptr<Soundtrack> soundtrack;

  void switchSoundtrack(std::shared_ptr<Soundtrack> next) {
    // The callback is switched before the old soundtrack is let go, so the audio thread does not
    // reach one that has been freed.
    Mix_SetPostMix(next ? mixSoundtrack : nullptr, next.get());
    soundtrack = std::move(next);
  }

  void startChunk(const Voice& voice) {
    // The entry is made before loading, so a file that fails is logged once and not tried again
    // each frame.
    auto& chunk = chunks[voice.id].chunk;
    chunk.reset(Mix_LoadWAV(voice.clip.file.c_str()));
    if (!chunk) return logError("the clip \"{}\" cannot be played: {}", voice.clip.path, Mix_GetError());
    Mix_VolumeChunk(chunk.get(), toSdl(voice.volume));
    // Here the last number counts repeats, so 0 plays once; for the stream below it counts plays,
    // so 1 does.
    Mix_PlayChannel(-1, chunk.get(), voice.loops ? -1 : 0);
  }

  void switchStream(const Voice* voice) {
    streamVoice = voice ? voice->id : 0;
    stream.reset(voice ? Mix_LoadMUS(voice->clip.file.c_str()) : nullptr);
    if (!voice) return;
    if (!stream) return logError("the clip \"{}\" cannot be played: {}", voice->clip.path, Mix_GetError());
    Mix_FadeInMusicPos(stream.get(), voice->loops ? -1 : 1, 0, voice->position() > kLateStart ? voice->position() : 0);
  }
};

Speaker::Speaker() {
  if (!openDevice()) {
    logError("there is no sound device ({}); the game will be silent", SDL_GetError());
    // The second attempt uses SDL's dummy driver, which takes the sound and discards it. If that
    // fails too, device_ stays null and the other methods do nothing.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!openDevice()) return;
  }
  Mix_AllocateChannels(kChannels);
  device_ = std::make_unique<Device>();
}

Speaker::~Speaker() {
  if (!device_) return;
  device_->switchSoundtrack(nullptr);
  // Chunks and stream have to be freed while the mixer library is still open.
  device_.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::follow(const Mixer& mixer, float delta) {
  if (!device_) return;
  if (mixer.soundtrack != device_->soundtrack) device_->switchSoundtrack(mixer.soundtrack);
  std::erase_if(device_->chunks, [&](const auto& entry) { return !mixer.voice(entry.first); });

  // There is one stream, and the latest long clip has it.
  const Voice* streamed = nullptr;
  for (const Voice& voice : mixer.voices()) {
    if (voice.position() < 0 || device_->chunks.contains(voice.id)) continue;
    if (voice.clip.length > kLongestChunk || voice.position() > kLateStart) {
      // Later voices stand later in the list, so the last match wins. As the choice is made anew
      // each frame, an older long clip gets the stream back, at its current position, when the
      // newer one ends.
      streamed = &voice;
    } else {
      device_->startChunk(voice);
    }
  }
  if ((streamed ? streamed->id : 0) != device_->streamVoice) device_->switchStream(streamed);
  if (!streamed) return;

  // Music makes way for the voice, and for a film.
  const float change = mixer.isSpeaking() || mixer.soundtrack ? -delta / kDuckSeconds : delta / kRecoverSeconds;
  // At a frame of 0.02 s the level falls by 0.2 but rises by only 0.008.
  device_->musicLevel = std::clamp(device_->musicLevel + change, 0.f, 1.f);
  // Only looping streams are turned down, so a long spoken clip does not quieten itself.
  Mix_VolumeMusic(toSdl(streamed->volume * (streamed->loops ? device_->musicLevel : 1)));
}

}  // namespace moxa
