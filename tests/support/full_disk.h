#pragma once

#include <filesystem>

namespace moxa {

/// While it lasts, the SQLite files under `folder` behave as on a device whose disk is full: every write fails for
/// want of room, and so does the growing of the index beside a store. Given `unreadable`, reads fail as well, as on a
/// disk that cannot be read for a while. Stores opened before it was made are not touched.
class FullDisk {
 public:
  explicit FullDisk(const std::filesystem::path& folder, bool unreadable = false);
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() { makeRoom(); }

  void makeRoom();
};

}  // namespace moxa
