#include "engine/video/video_player.h"

#include <malloc.h>

#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/net/https.h"
#include "engine/scene/run_state.h"
#include "engine/ui/graphics.h"
#include "engine/video/decoder.h"

namespace moxa {
namespace {

/// Holds each decoder until its thread has ended, so that closing a film never waits for a slow server.
struct Decoders {
  std::vector<std::shared_ptr<Decoder>> all;
};

}  // namespace

void VideoPlayer::onEnable() {
  if (playsOnEnable) play();
}

void VideoPlayer::prepare() {
  stop();
  // A film needs room for its libraries and frames: first give back what the heaps hold free.
  malloc_trim(0);
  auto& decoders = shared<Decoders>().all;
  std::erase_if(decoders, [](const auto& decoder) { return decoder->hasStopped(); });
  decoder_ = decoders.emplace_back(std::make_shared<Decoder>(VideoSource{url, https().extraCertificate()}));
  mixer().soundtrack = decoder_->sound();
}

void VideoPlayer::play() {
  if (!decoder_) prepare();
  if (prepared_ && time_ >= length_) seek(0);
  wantsToPlay_ = true;
}

void VideoPlayer::stop() {
  if (!decoder_) return;
  if (mixer().soundtrack == decoder_->sound()) mixer().soundtrack.reset();
  std::exchange(decoder_, nullptr)->cancel();
  prepared_ = wantsToPlay_ = false;
  time_ = length_ = frameRate_ = waited_ = 0;
  if (const Ref<Image> screen = object()->get<Image>()) screen->picture = {};
}

void VideoPlayer::seek(double seconds) {
  constexpr double kShortHop = 0.25;  // Decoding on is quicker than going back to a key frame.
  if (!prepared_) return;
  seconds = std::max(0., std::min(seconds, length_ - 1 / frameRate_));
  if (seconds < time_ || seconds > time_ + kShortHop) decoder_->seek(seconds);
  time_ = seconds;
}

void VideoPlayer::setFrame(int frame) {
  if (prepared_ && frame != this->frame()) seek(frame / frameRate_);
}

bool VideoPlayer::isWaiting() const {
  constexpr float kNoticeable = 0.3f;
  return waited_ > kNoticeable;
}

void VideoPlayer::onFrame() {
  if (!decoder_) return;
  const Decoder::Status status = decoder_->status();
  if (!status.error.empty()) return fail(status.error);
  waited_ += gameClock().delta;
  if (waited_ > kPatience) return fail("the film does not arrive");
  if (prepared_) return advance();
  if (!status.hasMore) return;
  prepared_ = true;
  length_ = status.length;
  frameRate_ = status.frameRate;
  prepared();
}

void VideoPlayer::advance() {
  const double target = std::min(length_, time_ + (wantsToPlay_ ? gameClock().delta : 0));
  if (std::optional<VideoFrame> frame = decoder_->take(target)) {
    object()->getOrAdd<Image>()->picture = Picture::of(std::move(frame->bitmap));
    time_ = std::max(time_, frame->time);
    waited_ = 0;
  }
  // Time stands still until the next frame is there.
  const Decoder::Status status = decoder_->status();
  if (status.hasMore || status.isDrained) {
    time_ = target;
    waited_ = 0;
  }
  constexpr float kHiccup = 0.1f;
  const bool isOver = wantsToPlay_ && time_ >= length_;
  if (isOver) wantsToPlay_ = false;
  decoder_->sound()->follow(time_, wantsToPlay_ && waited_ < kHiccup ? volume : 0);
  if (isOver) ended();
}

void VideoPlayer::fail(const std::string& why) {
  stop();
  errorReceived(why);
}

std::string packagedFilm(const std::string& name) { return resources().folder() / "films" / name; }

Clip loadClip(const std::filesystem::path& file) {
  const std::optional<float> length = lengthOfSoundFile(file);
  return length ? Clip{file.filename(), file, *length, ""} : Clip{};
}

void settleVideos(std::chrono::milliseconds limit) {
  for (const auto& decoder : shared<Decoders>().all) decoder->settle(limit);
}

}  // namespace moxa
