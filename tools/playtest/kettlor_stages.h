#pragma once

#include "playtest/session.h"

// The bot on a Kettlor stage, with one finger on the joystick and one on the jump button.

namespace moxa {

/// Runs and jumps until the bear stands at this x of the world, or the stage or the bear has gone. A fall fails.
void runTo(Session& session, float x);
/// Runs to the markers and taps one, "MarkerA" or "MarkerB". Returns when its lesson is open.
void openMarker(Session& session, const std::string& marker);
/// Runs into the gate at the end of the stage and waits there. True if it led to the next stage.
bool goThroughPortal(Session& session);
/// Runs back through the entrance, to the stage before.
void goThroughEntrance(Session& session);
/// On the last stage: runs to the trophy, and follows the celebration to the shelf.
void finishBook(Session& session);

}  // namespace moxa
