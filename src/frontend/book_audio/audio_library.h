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

  std::filesystem::path pathOf(const std::string& folder, const std::string& track) const {
    return root_ / folder / track;
  }
  bool has(const std::string& folder, const std::string& track) const;
  /// The track appears under its name only when it is whole. False if it could not be written.
  bool store(const std::string& folder, const std::string& track, const std::string& bytes) const;

 private:
  std::filesystem::path root_;
};

}  // namespace moxa
