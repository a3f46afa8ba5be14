/*
 * Reads films through the media libraries and yields their pictures one by one, with the sound
 * decoded on the way. `nextFrame` asks `decodePicture` for a picture, which feeds the decoder from
 * a queue of video packets and refills that queue from the file. Sound packets met while reading
 * are decoded at once into the caller's `Soundtrack`, which keeps the sound ahead of the picture.
 * `seek` drops what the codecs and the queue hold from the old place. Errors of the libraries
 * become exceptions in `checked`.
 */
#include "engine/video/media_file.h"

#include <deque>
#include <map>
#include <utility>

#include "engine/video/libav.h"

namespace moxa {
namespace {

constexpr double kSoundLead = 1;  // Seconds of packets read ahead of the picture being decoded.
// Ends the reading ahead even where `kSoundLead` has not been reached, which bounds the queue.
constexpr size_t kMostWaitingPackets = 300;
constexpr const char* kMostPixels = "8294400";  // 3840 by 2160.
constexpr std::string_view kHttps = "https://";
constexpr const char* kFilm = "mp4";

using libav::Owned;
using Format = Owned<AVFormatContext>;
using Codec = Owned<AVCodecContext>;
using Packet = Owned<AVPacket>;

int checked(int result) {
  if (result >= 0) return result;
  char text[AV_ERROR_MAX_STRING_SIZE];
  LIBAV(av_strerror)(result, text, sizeof text);
  throw std::runtime_error(text);
}

/// `container` skips the guessing, which would wake every reader that the library has.
Format openFormat(const std::string& address, const std::map<std::string, std::string>& settings,
                  const char* container = nullptr, const std::atomic<bool>* cancelled = nullptr) {
  LIBAV(av_log_set_level)(AV_LOG_QUIET);
  AVDictionary* options = nullptr;
  for (const auto& [key, value] : settings) LIBAV(av_dict_set)(&options, key.c_str(), value.c_str(), 0);
  AVFormatContext* opened = LIBAV(avformat_alloc_context)();
  // The library polls this while it blocks and gives up on a nonzero answer. The flag is kept by
  // address and must outlive the format.
  opened->interrupt_callback = {[](void* flag) -> int { return flag && *static_cast<std::atomic<bool>*>(flag); },
                                const_cast<std::atomic<bool>*>(cancelled)};
  const AVInputFormat* known = container ? LIBAV(av_find_input_format)(container) : nullptr;
  // On failure this frees the context itself, so `Format` takes ownership only after the check.
  const int result = LIBAV(avformat_open_input)(&opened, address.c_str(), known, &options);
  LIBAV(av_dict_free)(&options);
  checked(result);
  Format format{opened};
  checked(LIBAV(avformat_find_stream_info)(opened, nullptr));
  return format;
}

Format openFilm(const VideoSource& source, const std::atomic<bool>& cancelled) {
  std::map<std::string, std::string> settings{{"format_whitelist", "mp4"}, {"protocol_whitelist", "file"}};
  if (!source.address.starts_with(kHttps)) return openFormat("file:" + source.address, settings, kFilm, &cancelled);

  // A server drops the connection during a long pause.
  settings.insert({{"tls_verify", "1"}, {"reconnect", "1"}, {"reconnect_delay_max", "4"}});
  settings["protocol_whitelist"] = "https,tls,tcp";
  Format format;
  // A certificate file takes the place of the system's authorities, so each gets a try.
  if (std::error_code absent; std::filesystem::is_regular_file(source.extraCertificate, absent)) {
    auto withExtra = settings;
    withExtra["ca_file"] = source.extraCertificate;
    try {
      format = openFormat(source.address, withExtra, kFilm, &cancelled);
    } catch (const std::runtime_error&) {
      // A cancelled open is not tried again; after another failure the open below runs with the
      // system's authorities.
      if (cancelled) throw;
    }
  }
  if (!format) format = openFormat(source.address, settings, kFilm, &cancelled);

  uint8_t* location = nullptr;
  checked(LIBAV(av_opt_get)(format->pb, "location", AV_OPT_SEARCH_CHILDREN, &location));
  const bool isSecure = std::string_view{reinterpret_cast<char*>(location)}.starts_with(kHttps);
  LIBAV(av_free)(location);
  if (!isSecure) throw std::runtime_error("redirected away from HTTPS");
  return format;
}

struct Track {
  AVStream* stream = nullptr;
  Codec codec;

  Track() = default;
  Track(AVFormatContext& format, int index) : stream(format.streams[checked(index)]) {
    const AVCodec* decoder = LIBAV(avcodec_find_decoder)(stream->codecpar->codec_id);
    if (!decoder) checked(AVERROR_DECODER_NOT_FOUND);
    codec.reset(LIBAV(avcodec_alloc_context3)(decoder));
    checked(LIBAV(avcodec_parameters_to_context)(codec.get(), stream->codecpar));
    LIBAV(av_opt_set)(codec.get(), "max_pixels", kMostPixels, 0);
    checked(LIBAV(avcodec_open2)(codec.get(), decoder, nullptr));
  }

  double seconds(int64_t stamp) const { return static_cast<double>(stamp) * av_q2d(stream->time_base); }
};

}  // namespace

struct MediaFile::State {
  Format format;
  Track video;
  Track audio;
  // Shared by sound and pictures: a picture lasts only until the next frame is decoded, so
  // `toBitmap` has to come first.
  Owned<AVFrame> frame{LIBAV(av_frame_alloc)()};
  Owned<SwrContext> resampler;
  Owned<SwsContext> scaler;
  std::deque<Packet> waiting;
  double readUpTo = 0;
  bool allRead = false;
  // Starts as a seek to 0, so the first frame is reported at 0 even if its stamp is a little
  // later.
  std::optional<double> soughtTime = 0;

  double length() const { return static_cast<double>(format->duration) / AV_TIME_BASE; }

  bool wantsPackets() const {
    if (allRead || waiting.size() >= kMostWaitingPackets) return false;
    // With the oldest waiting packet at 4.0, reading goes on until 5.0 is reached. An empty queue
    // asks for more regardless, or the decoder would starve.
    return waiting.empty() || readUpTo < video.seconds(waiting.front()->dts) + kSoundLead;
  }

  void readPacket(Soundtrack& sound) {
    Packet packet{LIBAV(av_packet_alloc)()};
    const int result = LIBAV(av_read_frame)(format.get(), packet.get());
    if (result == AVERROR_EOF) {
      // An end far from the announced length is an error: in a film of 60 seconds, stopping at
      // 58.5 throws, while 59.2 is accepted as the end.
      if (readUpTo < length() - kSoundLead) throw std::runtime_error("the film breaks off");
      allRead = true;
      return;
    }
    checked(result);
    const AVStream* stream = format->streams[packet->stream_index];
    readUpTo = std::max(readUpTo, static_cast<double>(packet->dts + packet->duration) * av_q2d(stream->time_base));
    if (stream == audio.stream) decodeSound(*packet, sound);
    if (stream == video.stream) waiting.push_back(std::move(packet));
  }

  void decodeSound(const AVPacket& packet, Soundtrack& sound) {
    checked(LIBAV(avcodec_send_packet)(audio.codec.get(), &packet));
    while (LIBAV(avcodec_receive_frame)(audio.codec.get(), frame.get()) == 0) {
      const Owned<AVFrame> out{LIBAV(av_frame_alloc)()};
      LIBAV(av_channel_layout_default)(&out->ch_layout, Soundtrack::kChannels);
      out->sample_rate = Soundtrack::kRate;
      out->format = AV_SAMPLE_FMT_S16;
      if (!resampler) resampler.reset(LIBAV(swr_alloc)());
      // The first call sets the resampler up from the two frames. It is kept for the next ones
      // because it can carry samples over.
      checked(LIBAV(swr_convert_frame)(resampler.get(), out.get(), frame.get()));
      const size_t count = static_cast<size_t>(out->nb_samples) * Soundtrack::kChannels;
      sound.append(audio.seconds(frame->best_effort_timestamp), {reinterpret_cast<int16_t*>(out->data[0]), count});
    }
  }

  /// Into `frame`; false at the end.
  bool decodePicture(Soundtrack& sound) {
    while (true) {
      const int result = LIBAV(avcodec_receive_frame)(video.codec.get(), frame.get());
      if (result == AVERROR_EOF) return false;
      if (result != AVERROR(EAGAIN)) return checked(result) == 0;
      while (wantsPackets()) readPacket(sound);
      // The queue is empty here only when all is read. The null packet then makes the decoder give
      // out the pictures it still holds.
      checked(LIBAV(avcodec_send_packet)(video.codec.get(), waiting.empty() ? nullptr : waiting.front().get()));
      if (!waiting.empty()) waiting.pop_front();
    }
  }

  Bitmap toBitmap() {
    constexpr size_t kOverrun = 16;  // The converter writes whole blocks of pixels, past the end of the last row too.
    Bitmap bitmap;
    bitmap.width = frame->width;
    bitmap.height = frame->height;
    bitmap.opaque = true;
    // Reserved at once: growing by the overrun would double the frame's memory.
    const size_t count = static_cast<size_t>(bitmap.width) * bitmap.height;
    bitmap.pixels.reserve(count + kOverrun);
    bitmap.pixels.resize(count + kOverrun);
    // The call frees or reuses the old scaler, hence the `release`; it is reused while size and
    // format stay the same.
    scaler.reset(LIBAV(sws_getCachedContext)(scaler.release(), frame->width, frame->height,
                                             static_cast<AVPixelFormat>(frame->format), frame->width, frame->height,
                                             AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) checked(AVERROR_INVALIDDATA);
    uint8_t* const planes[4]{reinterpret_cast<uint8_t*>(bitmap.pixels.data())};
    const int strides[4]{bitmap.width * 4};
    LIBAV(sws_scale)(scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
    bitmap.pixels.resize(bitmap.pixels.size() - kOverrun);
    return bitmap;
  }
};

MediaFile::MediaFile(const VideoSource& source, const std::atomic<bool>& cancelled)
    : state_(std::make_unique<State>()) {
  AVFormatContext& format = *(state_->format = openFilm(source, cancelled));
  const auto best = [&](AVMediaType type) { return LIBAV(av_find_best_stream)(&format, type, -1, -1, nullptr, 0); };
  state_->video = {format, best(AVMEDIA_TYPE_VIDEO)};
  // A film without sound is accepted: `audio` keeps its null stream, which no packet matches.
  if (best(AVMEDIA_TYPE_AUDIO) >= 0) state_->audio = {format, best(AVMEDIA_TYPE_AUDIO)};
  // Written so that a NaN, from a frame rate of 0/0, fails as well.
  if (!(length() > 0 && frameRate() > 0)) checked(AVERROR_INVALIDDATA);
}

MediaFile::~MediaFile() = default;

double MediaFile::length() const { return state_->length(); }

double MediaFile::frameRate() const { return av_q2d(state_->video.stream->avg_frame_rate); }

void MediaFile::seek(double time) {
  State& s = *state_;
  // Stream -1 takes microseconds, so 2.5 becomes 2500000. The flag asks for a key frame at or
  // before the time; `nextFrame` skips the rest of the way.
  checked(LIBAV(av_seek_frame)(s.format.get(), -1, static_cast<int64_t>(time * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD));
  LIBAV(avcodec_flush_buffers)(s.video.codec.get());
  if (s.audio.codec) LIBAV(avcodec_flush_buffers)(s.audio.codec.get());
  s.resampler.reset();
  s.waiting.clear();
  // `readPacket` only ever raises this, so after a seek back the old value would stop the reading
  // ahead.
  s.readUpTo = 0;
  s.allRead = false;
  s.soughtTime = time;
}

std::optional<VideoFrame> MediaFile::nextFrame(Soundtrack& sound) {
  State& s = *state_;
  while (s.decodePicture(sound)) {
    const double time = s.video.seconds(s.frame->best_effort_timestamp);
    // Skips frames that end before the sought time. At 25 per second, a seek to 1.00 skips the
    // frame at 0.96, which counts as ending at 0.9996, and keeps the one at 1.00. The 0.99 leaves
    // room for rounding.
    if (s.soughtTime && time + 0.99 / frameRate() < *s.soughtTime) continue;
    // The first frame after a seek bears the sought time: 1.02, say, though its own stamp is 1.00.
    return VideoFrame{std::exchange(s.soughtTime, std::nullopt).value_or(time), s.toBitmap()};
  }
  return std::nullopt;
}

std::optional<float> lengthOfSoundFile(const std::filesystem::path& file) try {
  const Format format =
      openFormat("file:" + file.string(), {{"format_whitelist", "ogg,mp3,wav"}, {"protocol_whitelist", "file"}});
  // An unknown length is negative.
  if (format->duration <= 0) return std::nullopt;
  return static_cast<float>(format->duration) / AV_TIME_BASE;
} catch (const std::runtime_error&) {
  return std::nullopt;
}

}  // namespace moxa
