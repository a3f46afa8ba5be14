#pragma once

#include "content/course.h"

namespace moxa {

/// The words that a lesson shows on one screen, a list for each screen. Where its game deals a round from the whole
/// lesson, the lesson is one screen; where the lesson's data fixes its rounds, each of them is one.
List<List<Word>> screensOf(const Course& course, const Lesson& lesson);

/// Throws a ContentError at the lesson's file and line for a screen that shows two pictures that a child could take
/// for one another (content/sounds/look-alikes.yaml).
void refuseLookAlikes(const Course& course, const Lesson& lesson);

}  // namespace moxa
