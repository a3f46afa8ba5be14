#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace moxa {

/// A new, empty folder that goes with this object.
class ScratchFolder {
 public:
  ScratchFolder() {
    // In memory where possible: throw-away stores need not wait for a disk.
    std::error_code absent;
    const auto parent =
        std::filesystem::is_directory("/dev/shm", absent) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string name = parent / "moxa-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a folder in " + parent.string());
    path_ = name;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace moxa
