#include "frontend/book_audio/audio_library.h"

#include <fstream>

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
  std::error_code unreadable;
  return fs::exists(pathOf(folder, track), unreadable);
}

bool AudioLibrary::store(const std::string& folder, const std::string& track, const std::string& bytes) const {
  std::error_code error;
  fs::create_directories(root_ / folder, error);
  // Beside the book's folder, where no listed name can take its place.
  const fs::path partial = fs::path{root_}.concat(".partial");
  std::ofstream file{partial, std::ios::binary};
  file << bytes;
  file.close();
  if (!file) return false;
  fs::rename(partial, pathOf(folder, track), error);
  return !error;
}

}  // namespace moxa
