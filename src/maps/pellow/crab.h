#pragma once

#include "engine/engine.h"

namespace moxa {

/// The crab: once the child has brought its three babies, it cuts the bomb loose and so opens the way.
class caranguejoZX final : public Behaviour, public ContactListener {
 public:
  List<Ref<Object>> Arrastados;  ///< The babies beside it, shown one by one.
  Ref<Object> Bomba;
  Ref<Animator> aniCaranguejo;
  Ref<Object> tapCaraguejo;
  Clip somBomba = clip("Efeitos/whoosh");
  Event<> delivered;

  void removeBomba() { Bomba->destroy(); }
  void onStart() override { logDebug("CARANGUEJO"); }
  void onTriggerExit(Ref<Object> other) override;

 private:
  Sequence releaseBomb();

  int numFilhotesEntregues = 0;
};

/// A baby crab to drag. It always jumps home when let go; leaving the crab in doing so is what delivers it.
class ArrastaFilhotesZX final : public Behaviour, public Draggable {
 public:
  void onStart() override { posiOriginal = object()->worldPosition(); }
  void onBeginDrag(const Pointer& pointer) override;
  void onDrag(const Pointer& pointer) override { object()->setWorldPosition(pointer.world() + clickOffset); }
  void onEndDrag(const Pointer& pointer) override;

 private:
  Vec2 clickOffset{};
  Vec2 posiOriginal{};
};

}  // namespace moxa
