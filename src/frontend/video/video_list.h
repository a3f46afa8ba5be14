#pragma once

#include "engine/base/strings.h"

namespace moxa {

struct VideoLesson {
  std::string title;
  List<std::string> videos;  ///< The names as listed.
};

/// Reads a book's list, "1;Title;{video,video|2;Title;{video". A lesson without its fields is skipped.
List<VideoLesson> parseVideoList(std::string_view text);

/// What a thumbnail says: the second piece of "lesson1_Guess", or all of a name that has no "_".
std::string videoLabel(const std::string& name);
/// The platform files a name with blanks without them and without its "!". Any other name is filed as it is.
std::string videoFileName(const std::string& name);

}  // namespace moxa
