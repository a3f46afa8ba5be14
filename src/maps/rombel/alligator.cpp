/*
 * Runs the alligator as a crossing between two banks, with a mouth that opens at random. A tap
 * holds the walker, flips lado and glides the character over, and settleOnBank later releases the
 * walker and restores the figures. The snapping loop runs alongside and consults pulando after its
 * waits.
 */
#include "maps/rombel/alligator.h"

#include "core/flags.h"
#include "maps/rombel/trail.h"

namespace moxa {

void Jacare::onStart() {
  PersonasFantasma[1]->hide();
  PersonaFantasma = PersonasFantasma[0];
  if (anima) run(snap());
}

Sequence Jacare::snap() {
  constexpr int kHighestBite = 80;
  while (true) {
    co_await seconds(static_cast<float>(rng().draw(2, 5)));
    if (!pulando && rng().draw(0, 100) <= kHighestBite) {
      PersonaFantasma->hide();
      BocaAberta->show();
      co_await seconds(2);
      BocaAberta->hide();
    }
    co_await seconds(static_cast<float>(rng().draw(2, 4)));
    PersonaFantasma->setShown(!pulando);
  }
}

Vec2 Jacare::bank() const { return lado == 1 ? trail::kRiver.west : trail::kRiver.east; }

// During a jump every tap is accepted, and onPointerDown then drops it, so it can't reach the
// road.
bool Jacare::acceptsHit(Vec2 /*local*/) {
  constexpr float kReach = 2;
  return pulando || glm::distance(walker->Personagem->position, bank()) < kReach;
}

void Jacare::onPointerDown(const Pointer& /*pointer*/) {
  if (pulando || walker->isHeld()) return;
  pulando = true;
  PersonaFantasma->hide();
  mao->hide();
  flags().ParaCaminhada = true;
  walker->Para();
  walker->hold();
  walker->Personagem->get<Image>()->setEnabled(false);
  // The jump figure belongs to the bank being left, so it is shown before lado changes; bank()
  // below then gives the destination.
  PersonagensAnima[lado - 1]->show();
  mudaLado();
  lado = lado == 1 ? 2 : 1;
  moveTo(walker->Personagem, bank(), kJumpSeconds).ease(Ease::linear);
}

Sequence Jacare::settleOnBank() {
  const bool endsAJump = pulando;
  co_await seconds(1.3f);
  // A call made without a jump gives way if one began during the wait, as that jump settles the
  // figures itself.
  if (pulando && !endsAJump) co_return;
  if (std::exchange(pulando, false)) walker->letGo();
  walker->Personagem->get<Image>()->setEnabled(true);
  flags().ParaCaminhada = true;
  for (const auto& figure : PersonagensAnima) figure->hide();
  PersonaFantasma = PersonasFantasma[lado - 1];
  for (const auto& ghost : PersonasFantasma) ghost->setShown(ghost == PersonaFantasma && !BocaAberta->isShown());
}

}  // namespace moxa
