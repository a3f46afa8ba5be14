#pragma once

#include "maps/rombel/walker.h"

namespace moxa {

/// On the tap area of a walk-along map: sends the character along the path to where the child tapped.
class MouseClickDemo final : public Component, public Tappable {
 public:
  Ref<Object> target;
  std::string pathName;
  Ref<Animator> ani;                 ///< On the Pellow map.
  Ref<Camera> cameraPrincipal;       ///< On the Pellow map.
  Ref<movimentacao> QZMovimentacao;  ///< On the Rombel map.

  void onPointerUp(const Pointer& pointer) override;
};

}  // namespace moxa
