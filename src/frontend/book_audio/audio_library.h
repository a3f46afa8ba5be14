#pragma once

#include "engine/engine.h"

namespace moxa {

/// A book's audio on this device: folders of tracks, under the names that the platform gave them.
class AudioLibrary {
 public:
  explicit AudioLibrary(int book);

  /// False for a name that would lead out of its folder, or that is too long for any file system to hold.
  static bool accepts(const std::string& name);

  /// Whether a file of the platform is a track, by the ending of its name: an Ogg, MP3 or WAV sound, which the player
  /// opens. Any other, such as a teacher's notes or the list of a CD, is neither fetched nor listed.
  static bool isTrackName(std::string_view name);

  /// Both in name order: the folders that hold a track, and the tracks of one.
  List<std::string> folders() const;
  List<std::string> tracks(const std::string& folder) const;

  std::filesystem::path pathOf(const std::string& folder) const { return root_ / folder; }
  std::filesystem::path pathOf(const std::string& folder, const std::string& track) const {
    return root_ / folder / track;
  }
  /// There, and a sound that plays: a track spoiled on the way counts as missing. It opens the file, so it is run off
  /// the frame, as `keep` is.
  bool has(const std::string& folder, const std::string& track) const;

  /// Where a track is written as it arrives: beside the book's folder, where no listed name can take its place.
  std::filesystem::path draft() const { return std::filesystem::path{root_}.concat(".partial"); }

  /// False for what no recording begins with: nothing at all, or text, as an error page or a network's log-in page
  /// is. Such an answer is not the platform's file, whatever its status, and the track is still to come.
  static bool mayBeATrack(std::string_view firstBytes);

  enum class Kept {
    yes,
    notPlayable,  ///< The platform's file came whole, and is no sound that the player opens.
    notATrack,    ///< What came is not the platform's file.
    notWritten,
  };
  struct Verdict {
    Kept kept = Kept::yes;
    std::string why;  ///< Of a track that is not kept.
  };
  /// Gives the draft the track's name if it is an Ogg, MP3 or WAV sound that the player opens, else removes it. The
  /// name is on the disk by the time it returns, so that a power cut cannot leave a track that counts as had and is
  /// not.
  Verdict keep(const std::string& folder, const std::string& track) const;

 private:
  std::filesystem::path root_;
};

}  // namespace moxa
