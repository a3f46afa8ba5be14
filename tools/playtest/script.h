#pragma once

#include <iosfwd>

#include "playtest/session.h"

namespace moxa {

/// Carries out a playtest script, a line at a time. Throws a Failure that names the line.
void runScript(Session& session, std::istream& script, std::ostream& out);

}  // namespace moxa
