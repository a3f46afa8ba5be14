/*
 * Turns a tap into a walk along the named path; whether QZMovimentacao is set decides which flags
 * can refuse it and what animates the walk.
 */
#include "maps/tap_to_walk.h"

#include "core/flags.h"

namespace moxa {

void MouseClickDemo::onPointerUp(const Pointer& pointer) {
  constexpr float kSpeed = 5;
  const bool refused =
      QZMovimentacao ? flags().menuAberto || QZMovimentacao->isHeld()
                     : flags().menuAbertoZX || flags().estaNaAncora || flags().movendoFilhotes || !cameraPrincipal;
  if (refused) return;
  followPathTo(target, pathName, pointer.world(), kSpeed);
  QZMovimentacao ? QZMovimentacao->UpdateQZ(pointer.world()) : ani->setBool("podeAndar", true);
}

}  // namespace moxa
