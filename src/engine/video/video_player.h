#pragma once

#include <chrono>

#include "engine/scene/behaviour.h"

namespace moxa {

class Decoder;

/// Plays an MP4 film with its sound, on its object's Image. It lets go of the film when it is disabled or hidden.
class VideoPlayer final : public Behaviour {
 public:
  /// A film that keeps the player waiting for this many seconds has failed.
  static constexpr float kPatience = 20;

  std::string url;  ///< An "https://" address to stream from, or a file such as `packagedFilm` gives.
  float volume = 1;
  bool playsOnEnable = false;
  Event<> prepared;
  Event<> ended;
  Event<const std::string&> errorReceived;

  /// Opens `url` afresh, in the background; `prepared` or `errorReceived` follows.
  void prepare();
  /// Prepares first, if need be. After the end it starts over.
  void play();
  void pause() { wantsToPlay_ = false; }
  void stop();
  void seek(double seconds);

  bool isPlaying() const { return wantsToPlay_ && prepared_; }
  /// It has had nothing to show for a noticeable while.
  bool isWaiting() const;
  double time() const { return time_; }
  double length() const { return length_; }
  int frame() const { return static_cast<int>(std::lround(time_ * frameRate_)); }
  int frameCount() const { return static_cast<int>(std::lround(length_ * frameRate_)); }
  void setFrame(int frame);

  void onFrame() override;

 private:
  void onEnable() override;
  void onDisable() override { stop(); }
  void advance();
  void fail(const std::string& why);

  std::shared_ptr<Decoder> decoder_;
  bool prepared_ = false;
  bool wantsToPlay_ = false;
  double time_ = 0;
  double length_ = 0;
  double frameRate_ = 0;
  float waited_ = 0;
};

/// A film of content/media/films.yaml, by its file name.
std::string packagedFilm(const std::string& name);

/// A sound file that is no part of the baked assets. Empty if it cannot be played.
Clip loadClip(const std::filesystem::path& file);

/// For a simulated clock: blocks until every film has its next frames ready, or the limit has passed.
void settleVideos(std::chrono::milliseconds limit);

}  // namespace moxa
