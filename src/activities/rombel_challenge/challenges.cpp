/*
 * Fills one table of games by passing it to the add function of each group of challenges in turn.
 */
#include "activities/rombel_challenge/challenges.h"

namespace moxa {

void addRombelChallenges(Games& games) {
  addSoundMatches(games);
  addShapesAndTangram(games);
  addJigsaws(games);
  addPictureQuizzes(games);
  addAnswerButtons(games);
  addPictureLessons(games);
  addConnectTheDots(games);
  addMemories(games);
  addListeningLessons(games);
  addColoring(games);
  addPictureGames(games);
}

}  // namespace moxa
