#pragma once

#include "engine/engine.h"

// The ways in which a dragged piece learns what it was dropped on. Piece and targets need triggers (`addTrigger`);
// keep the piece's small, so that it cannot lie on two targets at once.

namespace moxa {

/// Moves a piece by a drag movement. With `somenteY` its sideways step is `XFixo` instead of the pointer's.
void nudge(const Ref<Object>& piece, Vec2 delta, bool somenteY = false, float XFixo = 0);

/// The piece jumps home when it is let go, and the target that it leaves in doing so is the one it was dropped on.
class SnapBackDrag : public Behaviour, public Draggable, public ContactListener {
 public:
  bool podeArrastar = true;
  std::string piecePrefix;  ///< A name without its prefix is an id.
  std::string targetPrefix;
  std::string skipTag;

  void onBeginDrag(const Pointer& pointer) override;
  void onDrag(const Pointer& pointer) override;
  void onEndDrag(const Pointer& pointer) override;
  bool wantsDrags() const override { return podeArrastar; }
  void onTriggerExit(Ref<Object> other) override;

 protected:
  /// Puts the piece under the pointer.
  virtual void follow(const Pointer& pointer) { object()->setWorldPosition(pointer.position); }
  virtual void onDrop(const Ref<Object>& target, const std::string& nomeObj, const std::string& nomeCol) = 0;

 private:
  std::optional<Vec2> start_;
};

/// The piece remembers the target that it is over, and hands that to the lesson when it is let go.
class LastTouchedDrag : public Behaviour, public Draggable, public ContactListener {
 public:
  int itemID = 0;
  bool podeArrastar = false;
  std::string targetTag;
  bool comesToFront = true;
  bool goesBackAfterTest = true;
  Event<Ref<Object>, Ref<Object>> dropped;  ///< The piece and the target.

  void goBack() { object()->setWorldPosition(start_); }

  void onBeginDrag(const Pointer& pointer) override;
  void onDrag(const Pointer& pointer) override;
  void onEndDrag(const Pointer& pointer) override;
  bool wantsDrags() const override { return podeArrastar; }
  void onTriggerStay(Ref<Object> other) override;
  void onTriggerExit(Ref<Object> other) override;

 private:
  Ref<Object> colididoOBJ;
  Vec2 start_{};
};

/// A piece that jumps home and raises `EventoSoltar` as it leaves a target tagged "Colisor". Disable it to lock it.
class DragAndDrop2 final : public Behaviour, public Draggable, public ContactListener {
 public:
  bool somenteY = false;
  float XFixo = 0;
  bool SegueCursor = false;
  Ref<Object> Volta;  ///< Emptied, the piece stays where it is let go.
  Event<> EventoSoltar;
  Event<> EventoTocarSom;
  Ref<Object> colisor;  ///< The target of the last drop.

  void TocarSom() const { EventoTocarSom(); }

  void onBeginDrag(const Pointer& pointer) override;
  void onDrag(const Pointer& pointer) override;
  void onEndDrag(const Pointer& pointer) override;
  void onTriggerExit(Ref<Object> other) override;

 private:
  void onWake() override { Volta = object(); }

  Vec2 posIni{};
  bool arrastando = false;
};

}  // namespace moxa
