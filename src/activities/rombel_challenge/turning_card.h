#pragma once

#include "engine/engine.h"

namespace moxa {

/// Turns a card of the kit over, between its picture and a patterned back.
class TurningCard final : public Component {
 public:
  bool isFaceUp() const { return faceUp_; }
  void turn(bool faceUp);

 private:
  bool faceUp_ = true;
};

/// A button, face up.
Ref<Object> addTurningCard(const Ref<Object>& parent, const std::string& name, const Picture& picture, Vec2 at,
                           Vec2 size);
inline void turnCard(const Ref<Object>& card, bool faceUp) { card->get<TurningCard>()->turn(faceUp); }

}  // namespace moxa
