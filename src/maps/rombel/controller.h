#pragma once

#include "maps/rombel/alligator.h"

namespace moxa {

/// Runs the Rombel map. The map is loaded anew after every lesson, so all that it shows comes from the saved keys.
class Controle final : public Behaviour {
 public:
  enum Obstacle { plant = 1, explosion = 3, ox = 4, bridge = 5 };

  /// The objects of one obstacle.
  struct Acoes {
    Ref<Object> obstacle;
    Ref<Object> wall;
    Ref<Object> tool;  ///< With its stand and its hint.
    Ref<Object> hint;
    List<Ref<Object>> stages;  ///< What drops bring up: the plant's three sizes, the blast, the bridge.
    Clip somOK;
  };

  static constexpr int kLessonsForThePadlock = 20;
  static int lessonsDone();

  Ref<Object> Personagem;
  std::map<int, Acoes> AcoesGame;
  Ref<Jacare> jacare;
  Ref<Object> cadeado;
  Ref<Object> Congra;       ///< Shown when the padlock opens.
  Ref<Object> HabilitaMov;  ///< Takes the walk orders.

  /// A tool was dropped on its obstacle.
  void SoltouEvento(int qual);
  /// A tool was pressed.
  void ClicouEvento(int qual);
  void ReiniciarMorte(int parouEste);
  /// Looks again whether the padlock may open.
  void CadeadoErr() { run(checkPadlock()); }
  static void Volta();

  void onStart() override;

 private:
  void Inicio();
  void restorePosition();
  void tellAlligatorTheBank();
  void drop(Obstacle which, int times);
  void waterPlant();
  void clear(Obstacle which);
  Sequence explode();
  Sequence checkPadlock();

  int contaBoi = 0;
};

/// For developers: put it in a scene to erase the saved keys, or to store an area number.
class zeraPF final : public Behaviour {
 public:
  bool PodeMudar = true;
  int fase = 0;
  bool zeraTudo = true;

  void onStart() override;
};

}  // namespace moxa
