#pragma once

#include "playtest/session.h"

/// The bot on the Rombel map. It goes by taps and drags alone, and deals with whatever lies on its way.
namespace moxa::rombel_bot {

/// To the road's nearest point to `goal`, forwards or back.
void walkTo(Session& session, Vec2 goal);
/// Walks to a lesson's marker and taps it. Returns when the lesson is open and the map has gone.
void openLesson(Session& session, LessonKind kind, int lesson);
/// Through the gate and up to the castle. Returns when the end screen is there, beneath the film if that plays.
void crossToTheEnd(Session& session);

}  // namespace moxa::rombel_bot
