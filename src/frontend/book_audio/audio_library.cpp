#include "frontend/book_audio/audio_library.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include "engine/video/video_player.h"

namespace moxa {
namespace {

namespace fs = std::filesystem;

List<std::string> namesIn(const fs::path& folder, fs::file_type type) {
  List<std::string> names;
  std::error_code unreadable;
  for (const fs::directory_entry& entry : fs::directory_iterator{folder, unreadable}) {
    if (entry.status(unreadable).type() == type) names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

bool beginsAsASound(const fs::path& file) {
  std::array<char, 12> head{};
  std::ifstream{file, std::ios::binary}.read(head.data(), head.size());
  const std::string_view bytes{head.data(), head.size()};
  const auto mpegSync = [&] { return static_cast<unsigned char>(bytes[0]) == 0xff && (bytes[1] & 0xe0) == 0xe0; };
  return bytes.starts_with("OggS") || bytes.starts_with("ID3") || mpegSync() ||
         (bytes.starts_with("RIFF") && bytes.substr(8) == "WAVE");
}

/// Makes the folder's list of names, as it is now, outlast a power cut.
bool syncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool isSynced = fsync(descriptor) == 0;
  return close(descriptor) == 0 && isSynced;
}

}  // namespace

AudioLibrary::AudioLibrary(int book) : root_(device().dataFolder / fmt::format("modulo{}", book)) {}

bool AudioLibrary::accepts(const std::string& name) {
  constexpr std::string_view kSeparators{"/\\\0", 3};
  // No file system takes a longer name, and the track would be asked for again at every opening.
  constexpr size_t kLongestName = 255;
  return !name.empty() && name.size() <= kLongestName && name != "." && name != ".." &&
         name.find_first_of(kSeparators) == std::string::npos;
}

List<std::string> AudioLibrary::folders() const { return namesIn(root_, fs::file_type::directory); }

List<std::string> AudioLibrary::tracks(const std::string& folder) const {
  return namesIn(root_ / folder, fs::file_type::regular);
}

bool AudioLibrary::has(const std::string& folder, const std::string& track) const {
  const fs::path file = pathOf(folder, track);
  std::error_code unreadable;
  return fs::exists(file, unreadable) && isPlayable(file);
}

AudioLibrary::Kept AudioLibrary::keep(const std::string& folder, const std::string& track) const {
  std::error_code error;
  if (!isPlayable(draft())) {
    fs::remove(draft(), error);
    return Kept::notAudio;
  }
  const bool isNewFolder = fs::create_directories(root_ / folder, error);
  if (!error) fs::rename(draft(), pathOf(folder, track), error);
  if (error) {
    fs::remove(draft(), error);
    return Kept::notWritten;
  }
  const bool isSynced =
      syncFolder(root_ / folder) && (!isNewFolder || (syncFolder(root_) && syncFolder(root_.parent_path())));
  return isSynced ? Kept::yes : Kept::notWritten;
}

bool AudioLibrary::isPlayable(const fs::path& file) { return beginsAsASound(file) && loadClip(file); }

}  // namespace moxa
