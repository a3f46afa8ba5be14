#pragma once

#include "engine/engine.h"

namespace moxa {

/// A tool that the child drags onto an obstacle. Wherever it is dropped, it goes back to its place.
class Drag2D final : public Behaviour, public Tappable, public Draggable, public ContactListener {
 public:
  Event<> QuandoClicar;
  Event<> QuandoSoltar;       ///< It was dropped on its target or, if it has none, anywhere.
  Ref<Object> CaraColisente;  ///< The target.
  bool DestroiNaColisao = false;

  void onStart() override;
  void onPointerDown(const Pointer& pointer) override;
  void onDrag(const Pointer& pointer) override;
  void onPointerUp(const Pointer& pointer) override;
  void onCollisionStay(Ref<Object> other) override;

 private:
  void onDisable() override { letGo(); }
  void letGo();

  Vec2 posIni{};
  Ref<BoxCollider> ColisorPersonagem;
  bool pressed_ = false;
  bool arrastando = false;
};

}  // namespace moxa
