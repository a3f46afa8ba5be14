/*
 * Plays a clip and suspends the lesson until it has ended, with the blocker up on request.
 */
#include "activities/framework/game.h"

namespace moxa {

Sequence LessonGame::hear(Clip sound, float extra) { co_await seconds(play(sound) + extra); }

Sequence LessonGame::hearBlocked(Clip sound, float extra) {
  blocker->show();
  co_await hear(sound, extra);
  blocker->hide();
}

}  // namespace moxa
