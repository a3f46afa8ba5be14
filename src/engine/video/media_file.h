#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/soundtrack.h"
#include "engine/render/bitmap.h"

namespace moxa {

struct VideoSource {
  std::string address;  ///< A file, or an "https://" address.
  std::filesystem::path extraCertificate;
};

struct VideoFrame {
  double time = 0;
  Bitmap bitmap;
};

/// An open film. Every call may block, and throws when the film cannot be read or `cancelled` is set.
class MediaFile {
 public:
  MediaFile(const VideoSource& source, const std::atomic<bool>& cancelled);
  ~MediaFile();

  double length() const;
  double frameRate() const;
  /// The next frame will be the one that shows at `time`.
  void seek(double time);
  /// Empty at the end. The sound is decoded into `sound`, a little ahead of the pictures.
  std::optional<VideoFrame> nextFrame(Soundtrack& sound);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// In seconds; empty for a file that is no Ogg, MP3 or WAV sound.
std::optional<float> lengthOfSoundFile(const std::filesystem::path& file);

}  // namespace moxa
