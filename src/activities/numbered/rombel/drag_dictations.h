#pragma once

#include "activities/numbered/rombel/numbered_game.h"

namespace moxa {

/// On a creature: reports every trigger tagged "Colisor" that it leaves, also in the middle of a drag.
class DragAndDropGame6Dic final : public Behaviour, public Draggable, public Tappable, public ContactListener {
 public:
  bool somenteY = false;
  float XFixo = 0;
  bool SegueCursor = false;
  Event<Ref<Object>> EventoSoltar;
  Event<> EventoTocarSom;  ///< At a tap while it is at its start.

  bool isDragged() const { return arrastando; }
  void onStart() override { posIni1 = object()->worldPosition(); }
  void onBeginDrag(const Pointer& pointer) override;
  void onDrag(const Pointer& pointer) override;
  void onEndDrag(const Pointer& pointer) override;
  void onPointerUp(const Pointer& pointer) override;
  void onTriggerExit(Ref<Object> other) override;

 private:
  Vec2 posIni{};
  Vec2 posIni1{};
  int indexParent = 0;
  bool arrastando = false;
};

/// Lead a creature over five stepping stones, in their order, to its goal.
class Game6Dic final : public NumberedGame {
 public:
  static constexpr int kStones = 5;

  struct Rodada {
    Picture bicho, destino;
    Clip som;
    Ref<Object> caminho;
  };

  Ref<Object> bicho, destino;
  List<Rodada> palavras;

  void ChamaTestaAcerto(const Ref<Object>& left);
  void ChamaTocaSom() { run(hearBlocked(round().som)); }
  void TocaSom2() { play(round().som); }
  void onStart() override;

 private:
  const Rodada& round() const { return palavras[sorteiaRodada[rodadas]]; }
  Sequence beginRound();
  Sequence arrive();

  List<int> sorteiaRodada;
  Vec2 posIni{};
  int trechoAtual = 0;
};

/// On a picture that jumps home: reports whether the target tagged "colidido" that it left has its own name.
class SameNameDrag final : public Behaviour, public Draggable, public ContactListener {
 public:
  Event<Ref<Object>, bool> dropped;

  void onBeginDrag(const Pointer& pointer) override;
  void onDrag(const Pointer& pointer) override { object()->setWorldPosition(pointer.position); }
  void onEndDrag(const Pointer& pointer) override;
  void onTriggerExit(Ref<Object> other) override;

 private:
  Vec2 PosicaoInicial{};
  bool arrasta = false;
};
using Game3Dic_Drag = SameNameDrag;
using Game7Dic_Drag = SameNameDrag;

/// Five panels, each of which says a sentence; drag the picture that completes it into the gap.
class Game3Dic final : public NumberedGame {
 public:
  Game3Dic() { endLine = "ACABOU"; }

  List<Ref<Object>> exercicios;

  void tocaSom(const Ref<Object>& target, bool isRight) { run(judge(target, isRight)); }
  void onStart() override { showPanel(); }

 private:
  Sequence judge(Ref<Object> target, bool isRight);
  void showPanel();
};

/// Drag the picture that is named into its frame, which turns to gold.
class Game7Dic final : public NumberedGame {
 public:
  List<Ref<Object>> exercicios, objsMolda;
  List<Clip> audiosJogo;
  Ref<Object> PaiLapiz;
  Picture MolduraPreenchida;

  /// For a right drop, "MolduraG7" must hold the frame that was reached.
  void tocaSom(const Ref<Object>& target, bool isRight) { run(judge(target, isRight)); }
  void tocaPergunta() { run(hearBlocked(audiosJogo[rodadas])); }
  void onStart() override;

 private:
  Sequence judge(Ref<Object> target, bool isRight);
  void showPanel();
};

}  // namespace moxa
