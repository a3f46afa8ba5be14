/*
 * Moves pieces and tests what they were dropped on, in three ways. SnapBackDrag and DragAndDrop2
 * test when a released piece leaves a target, which their own move back can bring about;
 * LastTouchedDrag remembers the target being touched and tests it on release.
 */
#include "activities/framework/drop_tests.h"

#include "core/keys.h"

namespace moxa {

void nudge(const Ref<Object>& piece, Vec2 delta, bool somenteY, float XFixo) {
  // With somenteY, XFixo is added to x at each call, so 0 keeps x unchanged.
  piece->setWorldPosition(piece->worldPosition() + Vec2{somenteY ? XFixo : delta.x, delta.y});
}

void SnapBackDrag::onBeginDrag(const Pointer& /*pointer*/) {
  if (!podeArrastar) return;
  start_ = object()->worldPosition();
  object()->bringToFront();
  keys::FimDrag.set(0);
}

void SnapBackDrag::onDrag(const Pointer& pointer) {
  // An empty start_ means that the drag began while dragging was off, so allowing it midway does
  // not move the piece.
  if (podeArrastar && start_) follow(pointer);
}

void SnapBackDrag::onEndDrag(const Pointer& /*pointer*/) {
  keys::FimDrag.set(1);
  // The flag is set and start_ emptied before the piece moves, so that leaving the target passes
  // the guard in onTriggerExit.
  if (start_) object()->setWorldPosition(*std::exchange(start_, std::nullopt));
}

void SnapBackDrag::onTriggerExit(Ref<Object> other) {
  // A piece that is still held only crosses targets, whatever a second finger has done to the shared flag.
  if (keys::FimDrag.get() != 1 || start_ || (!skipTag.empty() && other->tag() == skipTag)) return;
  onDrop(other, replaceAll(object()->name(), piecePrefix, ""), replaceAll(other->name(), targetPrefix, ""));
}

void LastTouchedDrag::onBeginDrag(const Pointer& /*pointer*/) {
  start_ = object()->worldPosition();
  if (comesToFront) object()->bringToFront();
}

void LastTouchedDrag::onDrag(const Pointer& pointer) {
  if (podeArrastar) object()->setWorldPosition(pointer.position);
}

void LastTouchedDrag::onEndDrag(const Pointer& /*pointer*/) {
  if (!podeArrastar) return;
  // Taken and cleared before the test, so one contact is not tested twice.
  const Ref<Object> target = std::exchange(colididoOBJ, {});
  if (target) dropped(object(), target);
  if (!target || goesBackAfterTest) goBack();
}

void LastTouchedDrag::onTriggerStay(Ref<Object> other) {
  if (other->tag() == targetTag) colididoOBJ = other;
}

void LastTouchedDrag::onTriggerExit(Ref<Object> other) {
  if (other->tag() == targetTag) colididoOBJ = {};
}

// The two scene names are those of games that can also run alone, as the active scene.
void DragAndDrop2::onBeginDrag(const Pointer& /*pointer*/) {
  const std::string& active = scenes().activeName();
  if (active == "Game5Cha" || active == "Game7Cha") object()->setParent(find("Canvas"));
  object()->bringToFront();
  posIni = object()->worldPosition();
}

void DragAndDrop2::onDrag(const Pointer& pointer) {
  arrastando = true;
  SegueCursor ? object()->setWorldPosition(pointer.position) : nudge(object(), pointer.delta, somenteY, XFixo);
}

void DragAndDrop2::onEndDrag(const Pointer& /*pointer*/) {
  arrastando = false;
  if (!Volta) return;
  const std::string& active = scenes().activeName();
  if (active == "Game5Cha") {
    object()->setParent(find("bts"));
    // The home spot is found by the last character of the piece's name: one ending in 3 goes to
    // "pt3".
    posIni = find(std::string{"pt"} + object()->name().back())->worldPosition();
  }
  if (active == "Game7Cha") object()->setParent(find("pecas"));
  object()->setWorldPosition(posIni);
}

void DragAndDrop2::onTriggerExit(Ref<Object> other) {
  if (arrastando || other->tag() != "Colisor") return;
  // Set first, so that the event's handlers can read which target it was.
  colisor = other;
  EventoSoltar();
}

}  // namespace moxa
