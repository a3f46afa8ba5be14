#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/resources.h"

namespace moxa {

class Soundtrack;

/// Plays clips. It falls silent when it is disabled or its object is hidden.
class AudioSource final : public Component {
 public:
  Clip clip;
  float volume = 1;
  bool loops = false;
  bool playsOnEnable = false;

  /// Plays `clip` from the start, or from where it was paused or sent. What it was playing is cut off.
  void play(float delay = 0);
  /// Plays a clip over whatever else is playing, and returns its length.
  float playOneShot(const Clip& shot, float shotVolume = 1);
  void pause();
  void stop();
  bool isPlaying() const;
  /// The position in `clip`, in seconds.
  float time() const;
  void setTime(float seconds);

 private:
  void onEnable() override;
  void onDisable() override { stop(); }

  int voice_ = 0;
  float resumeAt_ = 0;
};

/// Plays a clip that belongs to no object, and so outlives every scene. Returns its length.
float playDetached(const Clip& clip, float volume = 1);

/// One clip that is sounding.
struct Voice {
  int id = 0;
  Clip clip;
  const AudioSource* source = nullptr;
  float volume = 1;
  bool loops = false;
  double startTime = 0;  ///< On the game clock: when the clip's beginning was, or will be, heard.
  bool announced = false;

  float position() const;
};

/// Keeps the list of what is sounding, by the game clock. The host's speaker makes it heard.
class Mixer {
 public:
  Event<const Clip&> clipStarted;
  std::shared_ptr<Soundtrack> soundtrack;  ///< Of the film that is open, if one is.

  int start(Voice voice);
  void stopVoice(int id);
  void stopSource(const AudioSource& source);
  const Voice* voice(int id) const;
  const std::vector<Voice>& voices() const { return voices_; }
  bool isSpeaking() const;
  void update();

 private:
  std::vector<Voice> voices_;
  int lastId_ = 0;
};

Mixer& mixer();

}  // namespace moxa
