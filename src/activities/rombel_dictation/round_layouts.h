#pragma once

#include "content/course.h"
#include "engine/engine.h"

namespace moxa {

/// One thing that a round may ask for or offer: a word, and perhaps its number, color or place.
struct Choice {
  Word word;
  std::string detail;

  /// Fills a sentence frame, in which {detail} is one more blank.
  std::string in(const std::string& frame) const { return word.in(replaceAll(frame, "{detail}", detail)); }
  bool operator==(const Choice&) const = default;
};

/// What the lesson's rounds ask for, in the order of its words.
List<Choice> askedIn(const Lesson& lesson);

/// Adds a round's buttons to its panel, in the way that the lesson's `show` names. The first is the right one.
void addChoices(const Ref<Object>& panel, const Lesson& lesson, const Choice& right, int count);

/// Whether the buttons carry the sentences, so that the title must not give the answer away.
bool showsSentences(const Lesson& lesson);

}  // namespace moxa
