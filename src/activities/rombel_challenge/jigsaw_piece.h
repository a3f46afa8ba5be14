#pragma once

#include "activities/framework/drop_tests.h"

namespace moxa {

/// A piece "peca" and an id, which stays when it is dropped on the outline "col" and that id. A miss is no event.
class JigsawPiece final : public SnapBackDrag {
 public:
  bool somenteY = false;
  float XFixo = 0;
  Event<> placed;

  JigsawPiece() {
    piecePrefix = "peca";
    targetPrefix = "col";
  }

 private:
  void follow(const Pointer& pointer) override { nudge(object(), pointer.delta, somenteY, XFixo); }
  void onDrop(const Ref<Object>& target, const std::string& nomeObj, const std::string& nomeCol) override;
};
using DragAndDrop_ferramentas = JigsawPiece;
using DragAndDrop_ferramentas_game11 = JigsawPiece;
using qz2_cha_ScriptObjsQuebraCabeca_g3 = JigsawPiece;

/// A piece that cannot leave the screen, and stays on the place that has its tag.
class dragAndDrop_qz1_L3 final : public Behaviour, public Draggable, public ContactListener {
 public:
  Event<> placed;

  void onStart() override { posicaoInicial = object()->worldPosition(); }
  void onBeginDrag(const Pointer& pointer) override;
  void onDrag(const Pointer& pointer) override;
  void onEndDrag(const Pointer& pointer) override;
  void onTriggerEnter(Ref<Object> other) override { atualColisor = other; }
  void onTriggerExit(Ref<Object> /*other*/) override { atualColisor = {}; }

 private:
  Vec2 posicaoInicial{};
  Ref<Object> atualColisor;
};

}  // namespace moxa
