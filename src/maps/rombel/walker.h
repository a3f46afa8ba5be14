#pragma once

#include "engine/engine.h"

namespace moxa {

/// The Rombel map's walker: it animates the character, turns it the way it goes and draws the camera after it.
class movimentacao final : public Behaviour {
 public:
  static constexpr float kScale = 0.46f;
  static constexpr Vec2 kSize{3, 4};  ///< Before scaling.
  static constexpr int kWalkFrames = 12;
  static constexpr int kStandingFrame = 4;

  Ref<Object> Personagem;
  Clip audioClick;
  List<Picture> Animado;

  /// After each walk order, with the point tapped.
  void UpdateQZ(Vec2 pz);
  void Para();
  /// Puts the camera on the character at once.
  void moveCenarioNaHora() const;

  /// While the character jumps, swings or falls it takes no walk orders. Each hold needs its own letting go.
  void hold() { ++holds_; }
  void letGo() { --holds_; }
  bool isHeld() const { return holds_ > 0; }

  void onStart() override;
  void onFrame() override;
  void onLateFrame() override;

 private:
  Sequence animate();

  bool animando = false;
  int holds_ = 0;
};

}  // namespace moxa
