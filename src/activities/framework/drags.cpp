/*
 * Moves dragged pieces with the pointer and settles them on release, building on the pick-up
 * position that FollowingDrag remembers.
 */
#include "activities/framework/drags.h"

#include "activities/framework/questions/selection.h"

namespace moxa {

void FollowingDrag::onDrag(const Pointer& pointer) {
  object()->bringToFront();
  nudge(object(), pointer.delta, somenteY, XFixo);
}

void DragAndDrop::onEndDrag(const Pointer& /*pointer*/) {
  // Runs before the piece goes back, so handlers still find it where it was dropped.
  executaQuandoSolta();
  if (Volta) goBack();
}

void DragAndDropCtrl::SoltouObj(const Ref<Object>& objAlvo) {
  logDebug("{}\n{}", Uteis::Colidiu(objAlvo, input().pointer().position) ? "Colidiu" : "Nao colidiu", objAlvo->name());
}

int DragAndDropUtil::RetornaPosicaoObjResp(const Ref<Object>& collision) {
  return parseInt(replaceAll(collision->name(), kAnswer, "")).value();
}

void DragAndDropUtil::onStart() {
  // Needs an object "controle" with a DragAndDropCtrl in the scene by the time the piece starts.
  find<DragAndDropCtrl>("controle")->GuardarPosicoesObj(object()->name(), object()->position);
}

void DragAndDropUtil::onEndDrag(const Pointer& /*pointer*/) {
  if (!PosicaoOriginalObj) return;
  // The slot's contacts begin afresh.
  PosicaoOriginalObj->hide();
  PosicaoOriginalObj->show();
  goBack();
}

}  // namespace moxa
