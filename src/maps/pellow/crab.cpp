/*
 * Counts the babies delivered to the crab and, after the last, plays the release of the bomb.
 * Letting go of a baby moves it home, which takes it out of the crab's trigger; that exit is the
 * delivery. The drag and the crab share the movendoFilhotes flag.
 */
#include "maps/pellow/crab.h"

#include "core/flags.h"
#include "maps/pellow/adventure.h"
#include "maps/pellow/diver.h"

namespace moxa {

void caranguejoZX::onTriggerExit(Ref<Object> other) {
  if (other->tag() != zone::babyCrab) return;
  flags().movendoFilhotes = false;
  other->destroy();
  Arrastados[numFilhotesEntregues++]->show();
  // Raised before the count is checked, so listeners hear of the last baby too.
  delivered();
  if (numFilhotesEntregues < Arrastados.count()) return;

  aniCaranguejo->setBool("podeCortar", true);
  run(releaseBomb());
  principalAdventureZX::bloqueiaClique();
  principalAdventureZX::gravaCaminhoLiberado();
  if (tapCaraguejo) tapCaraguejo->destroy();
}

Sequence caranguejoZX::releaseBomb() {
  constexpr float kCuttingSeconds = 1.5f;
  constexpr float kRisingSeconds = 3.5f;
  Bomba->get<Collider>()->setEnabled(false);
  co_await seconds(kCuttingSeconds);
  play(somBomba);
  Bomba->get<Animator>()->setBool("podeSubir", true);
  co_await seconds(kRisingSeconds);
  // Ends the block set in onTriggerExit, 1.5 + 3.5 = 5 seconds after the release began.
  principalAdventureZX::desbloqueiaClique();
}

void ArrastaFilhotesZX::onBeginDrag(const Pointer& pointer) {
  flags().movendoFilhotes = true;
  object()->sortingOrder = 0;
  clickOffset = object()->worldPosition() - pointer.world();
}

void ArrastaFilhotesZX::onEndDrag(const Pointer& /*pointer*/) {
  constexpr float kUnseenSeconds = 0.3f;
  const Ref<Image> sprite = object()->get<Image>();
  object()->sortingOrder = -2;
  sprite->setEnabled(false);
  // Holds the sprite rather than this object, which the crab may destroy as soon as the baby jumps
  // home.
  after(kUnseenSeconds, [sprite] { sprite->setEnabled(true); });
  flags().movendoFilhotes = false;
  object()->setWorldPosition(posiOriginal);
}

}  // namespace moxa
