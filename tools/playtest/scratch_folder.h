#pragma once

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>

namespace moxa {

/// A new, empty folder that goes with this object.
class ScratchFolder {
 public:
  /// In memory where possible: throw-away stores need not wait for a disk. A chroot or a container may have no
  /// /dev/shm that we can write to.
  ScratchFolder() : path_(makeIn({"/dev/shm", std::filesystem::temp_directory_path()})) {}
  /// Under `parent`: for a store whose writes should cost what they cost there.
  explicit ScratchFolder(const std::filesystem::path& parent) : path_(makeIn({parent})) {}
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  static std::filesystem::path makeIn(std::initializer_list<std::filesystem::path> parents) {
    for (const std::filesystem::path& parent : parents) {
      std::string name = parent / "moxa-XXXXXX";
      if (mkdtemp(name.data())) return name;
    }
    throw std::runtime_error("cannot make a folder in " + (parents.end() - 1)->string());
  }

  std::filesystem::path path_;
};

}  // namespace moxa
