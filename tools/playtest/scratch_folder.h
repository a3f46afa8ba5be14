#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace moxa {

/// A new, empty folder that goes with this object.
class ScratchFolder {
 public:
  ScratchFolder() {
    // In memory where possible: throw-away stores need not wait for a disk. A chroot or a container may have no
    // /dev/shm that we can write to.
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    for (const std::filesystem::path& parent : {std::filesystem::path{"/dev/shm"}, temporary}) {
      std::string name = parent / "moxa-XXXXXX";
      if (mkdtemp(name.data())) {
        path_ = name;
        return;
      }
    }
    throw std::runtime_error("cannot make a folder in /dev/shm or " + temporary.string());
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
