#pragma once

#include "playtest/session.h"

namespace moxa {

/// From the opening scene of an empty device: logs in as the demo pupil, takes the book from the shelf, and plays its
/// map and every lesson on it up to the finale, all with fingers and keys. Returns the lessons in the order played.
List<const Lesson*> playWholeBook(Session& session, const Book& book);

}  // namespace moxa
