/*
 * Moves scenery with tweens that run by themselves. The dance starts a tween and then waits just
 * as long before the next; the fish chain each leg to the end of the last.
 */
#include "maps/scenery/scenery.h"

namespace moxa {

Sequence danca::dance() {
  constexpr float kHigh = 0.3f;
  constexpr float kLow = 0.09f;
  constexpr std::array kHops{kHigh, kLow, kHigh, kLow, kHigh, kHigh, kLow, kHigh, kLow, kHigh};
  constexpr float kBeat = 0.3f;
  constexpr float kSwell = 1.5f;

  // The exchange zeroes espera once it has been used as the limit.
  co_await seconds(rng().between(0, std::exchange(espera, 0)));
  while (true) {
    // Each hop comes back to this point, so rounds do not drift. Ten hops of 0.6 s take 6 s.
    const Vec2 posIni = object()->position;
    if (temPulinho) scaleTo(object(), 1, 0.4f).ease(tipoAnimacao);
    for (const float height : kHops) {
      moveTo(object(), posIni + Vec2{0, height}, kBeat);
      co_await seconds(kBeat);
      moveTo(object(), posIni, kBeat);
      co_await seconds(kBeat);
    }
    if (temPulinho) {
      scaleTo(object(), kSwell, kBeat).ease(tipoAnimacao);
      co_await seconds(kBeat);
    }
    co_await nextFrame();
  }
}

void aniPeixes::onStart() {
  constexpr float kFirstLegSeconds = 8;
  posInicial = object()->position;
  moveTo(object(), posFinal, kFirstLegSeconds).then([this] { turnRound(); });
}

void aniPeixes::turnRound() {
  constexpr float kLegSeconds = 10;
  logDebug("Muda");
  // The x scale doubles as the record of direction: -1 means the leg just ended was the way back.
  const bool goesBack = object()->scale.x != -1;
  object()->scale = {goesBack ? -1 : 1, 1};
  moveTo(object(), goesBack ? posInicial : posFinal, kLegSeconds).then([this] { turnRound(); });
}

// One degree a frame, so a full turn takes 360 frames.
void roda::onFrame() { object()->yaw = std::fmod(object()->yaw + 1, 360.f); }

void aniCadeado::onStart() { object()->setWorldPosition(object()->worldPosition() + Vec2{0, 0.2f}); }

void Alinha::onStart() {
  object()->setWorldPosition({object()->worldPosition().x, kScreen.y});
  object()->position.y -= object()->size.y / 2;
}

}  // namespace moxa
