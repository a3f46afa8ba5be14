#pragma once

#include <map>

#include "content/course.h"

namespace moxa {

/// What builds the scene of each `game` that a lesson can name.
using Games = std::map<std::string, std::function<void(Scene&, const Lesson&)>>;

void addQuestionLessons(Games& games);
void addRombelDictations(Games& games);
void addKettlorDictations(Games& games);
void addKettlorChallenges(Games& games);
void addRombelChallenges(Games& games);
void addNumberedGames(Games& games);
void addPellowGames(Games& games);

void addRewardScenes(Catalogue& catalogue);

}  // namespace moxa
