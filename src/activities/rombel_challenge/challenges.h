/*
 * Declares one function per group of challenge games, each taking the table of games to add to,
 * and brings in headers that the scene builders share.
 */
#pragma once

#include "activities/framework/hand_over.h"
#include "activities/framework/scene_parts.h"
#include "activities/games.h"

namespace moxa {

void addSoundMatches(Games& games);
void addShapesAndTangram(Games& games);
void addJigsaws(Games& games);
void addPictureQuizzes(Games& games);
void addAnswerButtons(Games& games);
void addPictureLessons(Games& games);
void addConnectTheDots(Games& games);
void addMemories(Games& games);
void addListeningLessons(Games& games);
void addColoring(Games& games);
void addPictureGames(Games& games);

}  // namespace moxa
