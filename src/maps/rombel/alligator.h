#pragma once

#include "maps/rombel/walker.h"

namespace moxa {

/// The alligator: tapped, it is a stepping stone to the other bank. Now and then it opens its mouth.
class Jacare final : public Behaviour, public Tappable, public HitFilter {
 public:
  static constexpr float kJumpSeconds = 1;

  Ref<movimentacao> walker;
  Ref<Object> BocaAberta;
  List<Ref<Object>> PersonasFantasma;  ///< Show where to tap; one for each bank.
  List<Ref<Object>> PersonagensAnima;  ///< Play their jump when they are shown; one for each bank.
  Ref<Object> mao;
  int lado = 1;  ///< The character's bank: 1 west, 2 east.
  bool anima = true;

  /// Sets the figures for `lado`, after the time of a jump.
  void mudaLado() { run(settleOnBank()); }

  void onStart() override;
  void onPointerDown(const Pointer& pointer) override;
  /// From afar a tap goes to the road instead, so that no jump leads past an obstacle.
  bool acceptsHit(Vec2 local) override;

 private:
  Vec2 bank() const;
  Sequence snap();
  Sequence settleOnBank();

  Ref<Object> PersonaFantasma;
  bool pulando = false;
};

}  // namespace moxa
