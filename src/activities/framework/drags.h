#pragma once

#include "activities/framework/drop_tests.h"

namespace moxa {

/// Follows the pointer, over its siblings, and remembers where it was picked up.
class FollowingDrag : public Behaviour, public Draggable {
 public:
  bool somenteY = false;
  float XFixo = 0;

  void onBeginDrag(const Pointer& /*pointer*/) override { posIni = object()->worldPosition(); }
  void onDrag(const Pointer& pointer) override;

 protected:
  void goBack() const { object()->setWorldPosition(posIni); }

 private:
  Vec2 posIni{};
};

/// The plainest drag: it tells the scene when it is let go.
class DragAndDrop final : public FollowingDrag {
 public:
  Event<> executaQuandoSolta;
  bool Volta = true;

  void onEndDrag(const Pointer& pointer) override;
};

/// On "controle" in a DRAGANDDROP activity: knows where each piece began, and logs whether a release hit.
class DragAndDropCtrl final : public Component {
 public:
  struct BackPosicoesObj {
    std::string Nome;
    Vec2 Posicao;
  };

  List<BackPosicoesObj> ListaBackPosicoesObj;

  void GuardarPosicoesObj(const std::string& NomeObj, Vec2 PosicaoOriginalObj) {
    ListaBackPosicoesObj.push_back({NomeObj, PosicaoOriginalObj});
  }
  static void SoltouObj(const Ref<Object>& objAlvo);
};

/// A piece of a DRAGANDDROP activity.
class DragAndDropUtil final : public FollowingDrag, public ContactListener {
 public:
  Ref<Object> PosicaoOriginalObj;  ///< Its slot. Without one it stays where it is dropped.

  void ExecutarFuncao() const { DragAndDropCtrl::SoltouObj(object()); }
  /// The number in the name of an answer object.
  static int RetornaPosicaoObjResp(const Ref<Object>& collision);
  void onStart() override;
  void onEndDrag(const Pointer& pointer) override;
  void onTriggerExit(Ref<Object> other) override { logDebug("{}", other->name()); }
};

}  // namespace moxa
