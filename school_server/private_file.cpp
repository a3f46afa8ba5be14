/*
 * Writes the content to a draft and renames it over the target, so readers see the old file or the
 * new one. mkstemp creates the draft for its owner alone, and renaming keeps that mode.
 */
#include "school_server/private_file.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace school {

void writePrivateFile(const std::filesystem::path& file, std::string_view content) {
  // Lies beside the target because a rename cannot cross file systems. mkstemp replaces the X's in
  // place, so the string then holds the real name.
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot create " + file.string());
  const bool whole = write(descriptor, content.data(), content.size()) == std::ssize(content);
  // close stands first in the condition so that it also runs after an incomplete write.
  if (close(descriptor) != 0 || !whole) {
    std::filesystem::remove(draft);
    throw std::runtime_error("cannot write " + file.string());
  }
  std::filesystem::rename(draft, file);
}

}  // namespace school
