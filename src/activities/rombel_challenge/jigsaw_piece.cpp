/*
 * Decides what happens to a dragged jigsaw piece: on a match it takes the target's position, is
 * disabled and raises placed.
 */
#include "activities/rombel_challenge/jigsaw_piece.h"

namespace moxa {

void JigsawPiece::onDrop(const Ref<Object>& target, const std::string& nomeObj, const std::string& nomeCol) {
  if (nomeObj != nomeCol) return;
  object()->position = target->position;
  podeArrastar = false;
  setEnabled(false);
  placed();
}

void dragAndDrop_qz1_L3::onBeginDrag(const Pointer& /*pointer*/) {
  logDebug("Begin Drag");
  object()->bringToFront();
}

void dragAndDrop_qz1_L3::onDrag(const Pointer& pointer) {
  nudge(object(), pointer.delta);
  // Takes back the whole step, on both axes, if it would leave the piece partly off the screen.
  if (!kScreenRect.contains(object()->worldRect())) nudge(object(), -pointer.delta);
}

void dragAndDrop_qz1_L3::onEndDrag(const Pointer& /*pointer*/) {
  logDebug("End Drag");
  const bool fits = atualColisor && atualColisor->tag() == object()->tag();
  // A miss returns the piece to where onStart() found it.
  object()->setWorldPosition(fits ? atualColisor->worldPosition() : posicaoInicial);
  if (atualColisor) logDebug("{}", fits ? "ACERTOU" : "ERROU");
  if (!fits) return;
  setEnabled(false);
  placed();
}

}  // namespace moxa
