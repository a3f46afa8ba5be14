/*
 * Turns a book's video list from text into lessons, and a video's listed name into its label and
 * its file name.
 */
#include "frontend/video/video_list.h"

namespace moxa {

List<VideoLesson> parseVideoList(std::string_view text) {
  // An editor's line end is no part of the last name.
  text = text.substr(0, text.find_last_not_of("\r\n") + 1);
  List<VideoLesson> lessons;
  for (const std::string& line : split(text, '|')) {
    const List<std::string> fields = split(line, ';');
    if (fields.size() < 3 || !contains(fields[2], "{")) continue;
    // "1;Farm;{a,,b" has the third field "{a,,b", which gives "a", "" and "b"; the empty name is
    // then erased.
    List<std::string> videos = split(split(fields[2], '{')[1], ',');
    std::erase(videos, "");
    lessons.push_back({fields[1], std::move(videos)});
  }
  return lessons;
}

std::string videoLabel(const std::string& name) { return contains(name, "_") ? split(name, '_')[1] : name; }

std::string videoFileName(const std::string& name) {
  return contains(name, " ") ? replaceAll(replaceAll(name, " ", ""), "!", "") : name;
}

}  // namespace moxa
