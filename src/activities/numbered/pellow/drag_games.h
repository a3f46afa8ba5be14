#pragma once

#include "activities/framework/drop_tests.h"
#include "activities/numbered/pellow/pellow_game.h"

namespace moxa {

class PellowDragGame;

/// A piece that belongs on the target named "colisor" and its number.
class Game1CHA_Drag final : public LastTouchedDrag {
 public:
  Ref<PellowDragGame> scriptPrincipal;
  Ref<Image> objCerto;        ///< Optional: shows the piece in its place.
  Clip word;                  ///< Optional: said at the right drop.
  Ref<Object> desativaPorta;  ///< Optional: hidden by the right drop.

  void onStart() override;
  void onBeginDrag(const Pointer& pointer) override;
  void onEndDrag(const Pointer& pointer) override;

 private:
  void testDrop(const Ref<Object>& target);

  Vec2 startPosition{};
};
using Game2CHA_Drag = Game1CHA_Drag;
using Game6CHA_Drag = Game1CHA_Drag;
using Game8CHA_Drag = Game1CHA_Drag;
using Game9CHA_Drag = Game1CHA_Drag;
using Game10CHA_Drag = Game1CHA_Drag;

/// The child drags pieces onto their targets.
class PellowDragGame : public PellowGame {
 public:
  void testarAcerto(bool right, const Ref<Object>& target);
  void tocarSom() { playMiss(); }

 protected:
  PellowDragGame() { reportedLine = "acabou"; }

  /// Follows each right drop; `isLast` is as it was at that drop.
  virtual Sequence LiberaAcao(bool isLast) = 0;

 private:
  void playMiss();
};

/// Puts a jigsaw together, of which one piece is in place already.
class Game1CHA_Principal final : public PellowDragGame {
 public:
  Game1CHA_Principal() {
    goal = 8;
    endLine = {};  // It writes "ACABOU" itself, before its closing clip.
  }
  List<Ref<Game1CHA_Drag>> objetos;
  Clip acBike;

  void onStart() override;

 private:
  Sequence LiberaAcao(bool isLast) override;
};

/// Puts four parts on a face or a body.
class Game2CHA_Principal final : public PellowDragGame {
 public:
  Game2CHA_Principal() { goal = 4; }

 private:
  Sequence LiberaAcao(bool isLast) override;
};

/// Brings five animals to their shadows.
class Game6CHA_Principal final : public PellowDragGame {
 public:
  Game6CHA_Principal() { goal = 5; }

 private:
  Sequence LiberaAcao(bool isLast) override;
};

/// Brings the weather to four windows.
class Game8CHA_Principal : public PellowDragGame {
 public:
  Game8CHA_Principal() { goal = 4; }

 protected:
  Sequence LiberaAcao(bool isLast) override;
  virtual void afterFeedback(bool /*isLast*/) {}
};

/// Five rounds: puts the party thing that fits the shadow into a present.
class Game9CHA_Principal : public Game8CHA_Principal {
 public:
  Game9CHA_Principal() { goal = 5; }
  List<Ref<Object>> ExRodada;
  List<List<Ref<Object>>> Sorteia;  ///< The objects of each group change places.

  void onStart() override;

 protected:
  void afterFeedback(bool isLast) override;
  void shuffleRounds();
  void AvancaRodada();

  int rodadaAtual = 0;
};

/// Ten rounds: puts the toy that fits the shadow into a cupboard, whose door then shuts.
class Game10CHA_Principal final : public Game9CHA_Principal {
 public:
  Game10CHA_Principal() { goal = 10; }
  Ref<Object> PortaFechada;

  void onStart() override;

 private:
  Sequence LiberaAcao(bool isLast) override;
  void afterFeedback(bool isLast) override;
};

}  // namespace moxa
