/*
 * Decodes a film on a background thread into a short queue of frames. The loop in `decode` works
 * while the queue has room or a seek is pending; other threads take frames, seek or cancel under
 * `mutex_` and signal `changed_`, where the loop waits.
 */
#include "engine/video/decoder.h"

#include <utility>

namespace moxa {

// The thread uses the other members at once, so `thread_` has to be declared last.
Decoder::Decoder(VideoSource source)
    : thread_([this, source = std::move(source)] {
        std::string error;
        try {
          decode(source);
        } catch (const std::exception& fault) {
          error = fault.what();
        }
        const std::lock_guard lock{mutex_};
        status_.error = error;
        stopped_ = true;
        changed_.notify_all();
      }) {}

Decoder::~Decoder() {
  cancel();
  thread_.join();
}

// The caller holds `mutex_`.
bool Decoder::hasWork() const {
  constexpr size_t kFramesAhead = 2;
  return seekTo_ || (!atEnd_ && frames_.size() < kFramesAhead);
}

void Decoder::decode(const VideoSource& source) {
  MediaFile file{source, cancelled_};
  std::unique_lock lock{mutex_};
  status_.length = file.length();
  status_.frameRate = file.frameRate();
  while (true) {
    changed_.notify_all();
    changed_.wait(lock, [this] { return cancelled_ || hasWork(); });
    if (cancelled_) return;
    const std::optional<double> time = std::exchange(seekTo_, std::nullopt);
    // Decoding runs unlocked, so that `take` and `status` need not wait for a slow read.
    lock.unlock();
    if (time) {
      sound_->clear();
      file.seek(*time);
    }
    std::optional<VideoFrame> frame = file.nextFrame(*sound_);
    lock.lock();
    // A seek came in meanwhile: this frame belongs to the old place, and `atEnd_` must stay as
    // `seek` left it.
    if (seekTo_) continue;
    atEnd_ = !frame;
    if (frame) frames_.push_back(std::move(*frame));
  }
}

Decoder::Status Decoder::status() const {
  const std::lock_guard lock{mutex_};
  Status status = status_;
  status.hasMore = !frames_.empty();
  status.isDrained = atEnd_ && frames_.empty();
  return status;
}

std::optional<VideoFrame> Decoder::take(double time) {
  constexpr double kRounding = 0.001;
  const std::lock_guard lock{mutex_};
  std::optional<VideoFrame> due;
  // With frames at 1.00 and 1.04 waiting, a call for 1.05 drops the first and returns the second.
  for (; !frames_.empty() && frames_.front().time <= time + kRounding; frames_.pop_front()) {
    due = std::move(frames_.front());
  }
  if (due) changed_.notify_all();
  return due;
}

void Decoder::seek(double time) {
  const std::lock_guard lock{mutex_};
  seekTo_ = time;
  frames_.clear();
  atEnd_ = false;
  changed_.notify_all();
}

void Decoder::cancel() {
  const std::lock_guard lock{mutex_};
  cancelled_ = true;
  changed_.notify_all();
}

void Decoder::settle(std::chrono::milliseconds limit) {
  std::unique_lock lock{mutex_};
  changed_.wait_for(lock, limit, [this] { return stopped_ || cancelled_ || !hasWork(); });
}

}  // namespace moxa
