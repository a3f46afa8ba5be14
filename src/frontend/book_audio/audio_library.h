#pragma once

#include "engine/engine.h"

namespace moxa {

/// A book's audio on this device: folders of tracks, under the names that the platform gave them.
class AudioLibrary {
 public:
  explicit AudioLibrary(int book);

  /// False for a name that would lead out of its folder, or that is too long for any file system to hold.
  static bool accepts(const std::string& name);

  /// Both in name order.
  List<std::string> folders() const;
  List<std::string> tracks(const std::string& folder) const;

  std::filesystem::path pathOf(const std::string& folder) const { return root_ / folder; }
  std::filesystem::path pathOf(const std::string& folder, const std::string& track) const {
    return root_ / folder / track;
  }
  /// There, and a sound that plays: a track spoiled on the way counts as missing.
  bool has(const std::string& folder, const std::string& track) const;

  /// Where a track is written as it arrives: beside the book's folder, where no listed name can take its place.
  std::filesystem::path draft() const { return std::filesystem::path{root_}.concat(".partial"); }
  enum class Kept { yes, notAudio, notWritten };
  /// Gives the draft the track's name if it is a sound that the player can open, else removes it. The name is on the
  /// disk by the time it returns, so that a power cut cannot leave a track that counts as had and is not.
  Kept keep(const std::string& folder, const std::string& track) const;

  /// An Ogg, MP3 or WAV sound by its first bytes, which also opens as one: not an error page, nor a network's log-in
  /// page, nor a file cut short.
  static bool isPlayable(const std::filesystem::path& file);

 private:
  std::filesystem::path root_;
};

}  // namespace moxa
