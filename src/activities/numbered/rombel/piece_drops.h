#pragma once

#include "activities/framework/drop_tests.h"
#include "activities/numbered/rombel/numbered_game.h"

namespace moxa {

/// Pieces are dragged onto targets. Unless a game says otherwise, they match when their names end alike.
class PieceDropGame : public NumberedGame {
 public:
  List<Ref<Object>> pecas;
  List<Clip> audios;

  /// Bound to each piece's drop event.
  void ChamaTestaAcerto(const Ref<Object>& piece);

 protected:
  virtual bool fits(const Ref<Object>& piece, const Ref<Object>& target) const;
  /// Begins with the blocker up and the piece locked.
  virtual Sequence placed(Ref<Object> piece, Ref<Object> target) = 0;
  /// Counts a piece: the last one ends the game two seconds later.
  void countPiece();
};

/// Put eight things on their shadows, two to a set; a full set is named.
class Game1Cha final : public PieceDropGame {
 public:
  List<Ref<Object>> imagensCol;
  void onStart() override;

 private:
  Sequence placed(Ref<Object> piece, Ref<Object> target) override;
  List<int> conjuntos = List<int>(4, 0);
};

/// Put four things on the mountain, which then slides away with them.
class Game2Cha final : public PieceDropGame {
 public:
  Ref<Object> montanha, FundoBranco;
  Clip somMontanha;
  void onStart() override;

 private:
  Sequence placed(Ref<Object> piece, Ref<Object> target) override;
};

/// Pieces are asked for one at a time, in random order.
class PromptedDropGame : public PieceDropGame {
 public:
  void Repetir() { run(ask()); }
  void onStart() override;

 protected:
  /// The number that the asked piece's name ends in.
  int asked() const { return sorteiaRodada[rodadas]; }
  bool fits(const Ref<Object>& piece, const Ref<Object>& target) const override;
  virtual void showWhereItGoes() {}
  void nextRound();

 private:
  Sequence ask();
  List<int> sorteiaRodada;
};

/// Give each of nine things to one of two apes on a turning wheel: even pieces to target 1, odd ones to target 2.
class Game5Cha final : public PromptedDropGame {
 public:
  Ref<Object> content;
  Ref<Object> evenMarker, oddMarker;
  void onFrame() override { content->rotation += 10 * gameClock().delta; }

 private:
  bool fits(const Ref<Object>& piece, const Ref<Object>& target) const override;
  void showWhereItGoes() override;
  Sequence placed(Ref<Object> piece, Ref<Object> target) override;
};

/// Pack the four things that are asked for.
class Game6Cha final : public PromptedDropGame {
 public:
  void onStart() override;

 private:
  Sequence placed(Ref<Object> piece, Ref<Object> target) override;
};

/// Put eight halves together into four pictures. A target's name ends in its picture's digit, "_" and its piece's.
class Game7Cha final : public PieceDropGame {
 public:
  List<Ref<Object>> imagensCol, imagensCompletas;
  Clip pairCompleted;

  void ChamaTocaSom(int id) { run(hearBlocked(audios[id])); }
  void onStart() override;

 private:
  Sequence placed(Ref<Object> piece, Ref<Object> target) override;
  List<int> completos = List<int>(4, 0);
};

/// Lay four puzzles of four pieces; each finished picture is named.
class Game10Cha final : public PieceDropGame {
 public:
  static constexpr int kPuzzles = 4;

  struct QuebraCabeca {
    List<Picture> imgs;
    Picture imgCompleta;
    Clip som;
  };

  List<QuebraCabeca> rodada;
  List<Ref<Object>> col;
  Ref<Image> imagemCompleta, guide;
  Clip roundCompleted;
  void onStart() override;

 private:
  Sequence layOut();
  Sequence placed(Ref<Object> piece, Ref<Object> target) override;

  List<int> sorteiaRodada;
  List<Vec2> posImgs;
  int encaixadas = 0;
};

/// Tidy a room: its scene reports each of four things put away.
class Game4Cha final : public NumberedGame {
 public:
  static constexpr int kChores = 4;

  Ref<Object> quartoArrumado;
  void testaAcerto() { run(praise()); }

 private:
  Sequence praise();
};

}  // namespace moxa
