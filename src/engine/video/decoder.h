#pragma once

#include <chrono>
#include <condition_variable>
#include <thread>

#include "engine/video/media_file.h"

namespace moxa {

/// Keeps a few frames of a film ready, on a thread of its own. Only `settle` and the destructor wait for it.
class Decoder {
 public:
  struct Status {
    std::string error;
    double length = 0;  ///< Above 0 once the film is open.
    double frameRate = 0;
    bool hasMore = false;    ///< A frame is waiting.
    bool isDrained = false;  ///< The last frame has been taken.
  };

  explicit Decoder(VideoSource source);
  ~Decoder();

  Status status() const;
  const std::shared_ptr<Soundtrack>& sound() const { return sound_; }
  /// The latest of the frames that are due at `time`; the earlier ones are dropped.
  std::optional<VideoFrame> take(double time);
  void seek(double time);
  void cancel();
  bool hasStopped() const { return stopped_; }
  /// Blocks until there is nothing left to decode for now, or the limit has passed.
  void settle(std::chrono::milliseconds limit);

 private:
  void decode(const VideoSource& source);
  bool hasWork() const;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  Status status_;
  std::deque<VideoFrame> frames_;
  std::optional<double> seekTo_;
  bool atEnd_ = false;
  std::atomic<bool> cancelled_ = false;
  std::atomic<bool> stopped_ = false;
  std::shared_ptr<Soundtrack> sound_ = std::make_shared<Soundtrack>();
  std::thread thread_;
};

}  // namespace moxa
