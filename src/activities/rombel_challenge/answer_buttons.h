#pragma once

#include "activities/framework/hand_over.h"

namespace moxa {

/// Every picture is asked for once, in random order, and the child taps it. A miss keeps the round.
class AnswerButtonQuiz : public ChallengeGame {
 public:
  struct Kind {
    int answers;
    std::string stem;  ///< Of the questions' resource paths.
    bool hidesFound = false;
    bool saysSentence = false;  ///< After a right tap, from the stem and "t_".
  };

  const Kind kind;
  List<Ref<Object>> itensResposta;

  int roundsWon() const { return rodadaAtual; }
  void tocarSom() { run(say(clip(kind.stem + std::to_string(sortRodada[rodadaAtual])))); }
  void clicouBotoes(int numResp);
  void onStart() override;

 protected:
  explicit AnswerButtonQuiz(Kind kind) : kind(std::move(kind)) { endLine = "AcabouJogo"; }

 private:
  void begin() override { tocarSom(); }
  Sequence say(Clip sound);
  Sequence acerto(int answer);

  List<int> sortRodada;
  int rodadaAtual = 0;
};

struct cha6 final : AnswerButtonQuiz {
  cha6() : AnswerButtonQuiz({.answers = 6, .stem = "Sons/fun_qz3_l6_"}) {}
};

struct cha7 final : AnswerButtonQuiz {
  cha7() : AnswerButtonQuiz({.answers = 4, .stem = "Sons/fun_qz3_l7_", .saysSentence = true}) {}
};

struct ScriptPrincipal_cha_Game9 final : AnswerButtonQuiz {
  ScriptPrincipal_cha_Game9() : AnswerButtonQuiz({.answers = 9, .stem = "Sons/fun_qz1_l9_", .hidesFound = true}) {}
};

/// Fourteen foods fall into a pile, and the child takes out each one that is asked for.
class ScriptPrincipalChaGame6_48 final : public ChallengeGame {
 public:
  static constexpr int kFoods = 14;
  static inline const std::string kStem = "Sons/fun_qz2_l6_";

  List<Ref<Object>> comida;  ///< Food n is at index n - 1.

  int roundsWon() const { return rodadaAtual; }
  void tocaSom();
  void clicouBt(int id);
  void onStart() override;

 private:
  void begin() override;
  void novaRodada();
  Sequence hearHeld(Clip sound, bool goesOn);

  List<int> sortRodada = numbers(kFoods, 1);
  int rodadaAtual = 0;
  bool podeClicar = true;
};

/// Jumps up out of the way when anything touches it.
struct colisaoChallenge_48_6 final : Component, ContactListener {
  void onTriggerEnter(Ref<Object> /*other*/) override { object()->position.y = 295; }
};

}  // namespace moxa
