#pragma once

#include "maps/rombel/walker.h"

namespace moxa {

// What the character's collisions are told apart by.
inline const std::string kWallTag = "obstaculo";
inline const std::string kEndTag = "fim";
inline const std::string kStoneName = "pedraCai";
inline const std::string kOpenMouthName = "boca-aberta2";
inline const std::string kFallName = "Queda";
inline const std::string kSwingName = "FalsoBalanco";

/// On the Rombel character: what happens when it runs into a wall, a hazard, the swing or the end of the map.
class DetectaColisao final : public Behaviour, public ContactListener {
 public:
  static constexpr float kSwingSeconds = 1;

  Ref<movimentacao> scriptMovimenta;
  Ref<Object> Fim;      ///< The end screen.
  Ref<Object> filme;    ///< Plays the ending film when it is shown.
  Ref<Object> balanco;  ///< The character on the rope. Mirrored for the way back.
  Clip somNAO;
  int posAtual = 0;  ///< The section of the map that the character is in.

  void onStart() override { lastFree_ = probed_ = object()->position; }
  void onPhysicsStep() override { lastFree_ = std::exchange(probed_, object()->position); }
  void onFrame() override;
  void onCollisionEnter(Ref<Object> other) override;
  void onCollisionStay(Ref<Object> other) override;

 private:
  void halt();
  void crossBoundary(const Ref<Object>& boundary);
  void reachEnd();
  Sequence die(float delay);
  Sequence swing();

  Vec2 probed_{};    ///< Where the character is in this physics step,
  Vec2 lastFree_{};  ///< and where it was in the one before, clear of every wall.
  bool dying_ = false;
  bool noBalanco = false;
};

}  // namespace moxa
