#pragma once

#include "activities/framework/hand_over.h"

namespace moxa {

/// Memory with ten pairs. A found pair says its word, then and whenever it is tapped again.
class ScriptPrincipal_cha_48_Game9 final : public ChallengeGame {
 public:
  static constexpr int kPairs = 10;
  static inline const std::string kStem = "Sons/fun_qz2_l9_";

  int tempoEspera = 10;
  List<Ref<Object>> figuras;  ///< The last character of a card's name is its pair's id.

  int pairsFound() const { return figurasAcertadas.count(); }
  void clicaCarta(const Ref<Object>& carta);
  void onStart() override;

 private:
  void begin() override;
  Sequence testPair(Ref<Object> first, Ref<Object> second);
  Sequence soToca(int id);

  List<int> figurasAcertadas;
  Ref<Object> primeiraCarta;
  bool podeTocar = true;
};

/// Two turns of memory with five fruits each. Every card says its fruit as it is turned.
class Game7 final : public ChallengeGame {
 public:
  static constexpr int kPairs = 5;
  static constexpr int kTurns = 2;

  struct Fruta {
    Picture imagem;
    Clip audio;
  };

  List<Fruta> Frutas;
  List<Ref<Object>> cartas;

  int pairsFound() const { return respondidas; }
  void SelecionaCarta(int carta);

 private:
  void begin() override { run(deal()); }
  Sequence deal();
  Sequence turnUp(int carta);
  Sequence confereSeAcertou(int first, int second);
  Sequence confereTurno();

  List<Fruta> dealt_;  ///< By card.
  std::optional<int> objSelecionado1;
  int respondidas = 0;
};

}  // namespace moxa
