#pragma once

#include "engine/engine.h"

namespace moxa {

/// The tags of the zones that start and end the set pieces.
namespace zone {
inline const std::string boardOutward = "colisorTipo1ZX";
inline const std::string boardBack = "colisorTipo2ZX";
inline const std::string leaveOutward = "colisorTipo3ZX";
inline const std::string leaveBack = "colisorTipo4ZX";
inline const std::string bubble = "colisorTipo5ZX";
inline const std::string jump = "colisorTipo6ZX";
inline const std::string bomb = "colisorTipo7ZX";
inline const std::string babyCrab = "colisorTipo8ZX";
}  // namespace zone

/// The diver of the Pellow map: rides the anchors and the bubble, jumps off the cliff and stops at the bomb.
class scriptPlayer final : public Behaviour, public ContactListener {
 public:
  struct Swing {
    Ref<Animator> anchor;
    Ref<Object> seat;
  };

  Ref<Animator> ani;
  Ref<Object> figure;  ///< The child object that shows the diver.
  Swing AncoraD;       ///< Outward.
  Swing AncoraE;       ///< Back.
  Ref<Object> Bolha;
  Ref<Image> tapBolha;
  Vec2 PosiPlayerBolha{};
  Vec2 PosiBolhaInicio{};
  Vec2 PosiBolhaFinal{};
  Vec2 PosiFinalPuloVolta{};
  Vec2 paradoBomba{};
  Clip somBolha = clip("Efeitos/bubble");
  Clip somPulo = clip("Efeitos/jump");
  bool estaNaBolha = false;

  void sobeBolha();
  void leaveAnchor(Vec2 dropOff, bool facesLeft);

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(Ref<Object> other) override;

 private:
  Sequence board(Swing swing, Swing other, std::string parameter, bool facesLeft);
  Sequence jumpDown();
  void terminaSobeBolha();
  void halt(bool facesLeft);
  void putDown(Vec2 world);

  bool estaPulando = false;
};

/// On an anchor: lets the diver off at the end of the swing.
class Ancora final : public Component, public ContactListener {
 public:
  Ref<scriptPlayer> Player;
  Vec2 saiIda{};
  Vec2 saiVolta{};

  void onTriggerEnter(Ref<Object> other) override;
};

/// The plant that blows a bubble round the waiting diver when the child taps it.
class clickPlantaBolha final : public Component, public Tappable {
 public:
  Ref<scriptPlayer> scriptplayer;

  void onPointerDown(const Pointer& pointer) override;
};

}  // namespace moxa
