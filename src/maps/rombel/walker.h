#pragma once

#include "engine/engine.h"

namespace moxa {

/// The Rombel map's walker: it animates the character, turns it the way it goes and draws the camera after it.
class movimentacao final : public Behaviour {
 public:
  static constexpr float kScale = 0.46f;
  static constexpr int kWalkFrames = 12;
  static constexpr int kStandingFrame = 4;

  Ref<Object> Personagem;
  Clip audioClick;
  List<Picture> Animado;

  /// After each walk order, with the point tapped.
  void UpdateQZ(Vec2 pz);
  void Para();

  void onStart() override;
  void onFrame() override;
  void onLateFrame() override;

 private:
  Sequence animate();

  bool animando = false;
};

}  // namespace moxa
