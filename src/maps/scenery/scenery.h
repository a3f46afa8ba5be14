#pragma once

#include "engine/engine.h"

// Small behaviours that bring a map's scenery to life. Each acts on its own object, whose scale should be 1.

namespace moxa {

/// Dances on the spot: ten hops, high and low, and then a swell.
class danca final : public Behaviour {
 public:
  Ease tipoAnimacao = Ease::quadOut;
  float espera = 0;  ///< The longest wait before the first round, so that neighbours do not hop in step.
  bool temPulinho = true;

  void onStart() override { run(dance()); }

 private:
  Sequence dance();
};

/// Swims to `posFinal` and back for ever, turning round at each end.
class aniPeixes final : public Behaviour {
 public:
  Vec2 posFinal{};

  void onStart() override;

 private:
  void turnRound();
  Vec2 posInicial{};
};

/// Spins about its vertical axis, like a coin.
class roda final : public Behaviour {
 public:
  void onFrame() override;
};

/// Lifts a padlock a little off its place.
class aniCadeado final : public Behaviour {
 public:
  void onStart() override;
};

/// Moves to the middle of its parent.
class aniCongratulations final : public Behaviour {
 public:
  void onStart() override { object()->position = {}; }
};

/// Hangs an element of a canvas from the top edge of the screen.
class Alinha final : public Behaviour {
 public:
  void onStart() override;
};

}  // namespace moxa
