#pragma once

#include <functional>
#include <string>

namespace school {

/// What a teacher is told about one visit to a lesson.
struct WorkReport {
  std::string work;    ///< "Virel Challenge" or "Virel Dictation".
  std::string book;    ///< "Rombel 1"
  std::string lesson;  ///< "Lesson 3"
  std::string score;   ///< "85 %" or "85%"
  std::string start;   ///< "10:00:00"
  std::string end;

  bool operator==(const WorkReport&) const = default;
};

/// Gives the day as "2026-03-01".
using Today = std::function<std::string()>;

}  // namespace school
