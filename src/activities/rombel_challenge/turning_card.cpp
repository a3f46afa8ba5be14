/*
 * Swings a card to its edge and back, and swaps its face halfway, when the change is least
 * visible.
 */
#include "activities/rombel_challenge/turning_card.h"

#include "kit/widgets.h"

namespace moxa {

void TurningCard::turn(bool faceUp) {
  if (std::exchange(faceUp_, faceUp) == faceUp) return;
  tween(object(), 0.24f, [this](float t) {
    // The yaw climbs to 89 degrees at t = 0.5 and falls again. The last factor forces an exact 0
    // at the end, where the sine of a rounded pi would leave a trace.
    object()->yaw = 89 * std::sin(t * kPi) * (t < 1 ? 1 : 0);
    if (t >= 0.5f) object()->child("Back")->setShown(!faceUp_);
  }).ease(Ease::linear);
}

Ref<Object> addTurningCard(const Ref<Object>& parent, const std::string& name, const Picture& picture, Vec2 at,
                           Vec2 size) {
  Ref<Object> card = addCard(parent, name, picture, at, size);
  const Ref<Object> back =
      addBox(card, "Back", {look::purple, look::card.radius, look::card.borderWidth, kWhite}, {}, size);
  addIcon(back, "star", {}, 0.5f * std::min(size.x, size.y), look::gold);
  back->hide();
  card->add<TurningCard>();
  card->add<Button>();
  return card;
}

}  // namespace moxa
