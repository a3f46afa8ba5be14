#pragma once

#include "playtest/session.h"

// The bot on the Pellow map. It taps and drags its way through every set piece that lies between, in both directions.

namespace moxa::pellow {

/// Until the diver stands by the object of that name.
void walkTo(Session& session, const std::string& name);
/// Walks to a spot and taps it; its game is then open.
void openSpot(Session& session, int number);
/// Walks to the padlock, taps it and watches the finale until its button shows.
void crossToFinale(Session& session);

}  // namespace moxa::pellow
