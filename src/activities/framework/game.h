#pragma once

#include "engine/engine.h"

namespace moxa {

/// What the rules of nearly every lesson start from: a right and a wrong sound, and clips that hold the child's taps.
class LessonGame : public Behaviour {
 public:
  Clip acAcerto = clip("Sons/acerto");
  Clip acErro = clip("Sons/erro");
  Ref<Object> blocker;

 protected:
  /// Plays a clip and waits for its end, and then for `extra` seconds.
  Sequence hear(Clip sound, float extra = 0);
  /// The same, with the blocker up meanwhile.
  Sequence hearBlocked(Clip sound, float extra = 0);
};

}  // namespace moxa
