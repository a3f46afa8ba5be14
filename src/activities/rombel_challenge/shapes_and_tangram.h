#pragma once

#include "activities/framework/drop_tests.h"
#include "activities/framework/hand_over.h"

namespace moxa {

/// Hear a thing and a shape and drag one onto the other; then lay four tangram animals.
class qz2_cha_ScriptPrincipal_g3 final : public ChallengeGame {
 public:
  static constexpr int kRounds = 3;
  static constexpr int kQuestions = 6;
  static constexpr int kTangrams = 4;
  static constexpr int kPieces = 7;

  qz2_cha_ScriptPrincipal_g3() { endLine = "AcabouJogo"; }

  struct ItensSprites {
    List<Picture> rodadaItens, rodadaFormas;
    List<Clip> rodadaSonsItens, rodadaSonsFormas;
  };
  struct tangram {
    Ref<Object> rodada, jogo, animacao;
    Clip audioAnimal;
  };

  Ref<Object> jogoDidatico, jogoTangram, tiraDica, tiraAudio;
  List<Ref<Object>> itens, formas;  ///< Question q is always thing q with shape q.
  List<ItensSprites> itensSprites;
  List<tangram> rodadasTangram;

  /// Rounds of shapes and tangrams.
  int partsDone() const { return rodadaAtual + rodadaAtualTangram; }
  void tocarSom() { run(ask()); }
  void acertouFormas(const Ref<Object>& dragged, const Ref<Object>& target);
  void terminaQuebraCabeca();
  /// For an animation's event: the sound of the tangram that the animation is named after.
  void tocarSomAnimal(const std::string& animation);

 private:
  void begin() override { layOutRound(); }
  void layOutRound();
  Sequence ask();
  Sequence acerto();
  Sequence erro();
  void beginTangrams();
  Sequence showAnimal();
  bool isPair(const Ref<Object>& dragged, const Ref<Object>& target, int k) const;

  List<int> sortRodadaItens = numbers(kQuestions);
  List<int> sortRodadaFormas = numbers(kQuestions);
  int rodadaAtual = 0;
  int numPerguntaAtual = 0;
  int pecasEncaixadas = 0;
  int rodadaAtualTangram = 0;
};
/// A thing or a shape: dragged onto the other kind, and a target for it.
class qz2_cha_ScriptObjs_g3 final : public LastTouchedDrag {
 public:
  void onTriggerStay(Ref<Object> other) override;
  void onTriggerExit(Ref<Object> other) override;
};

inline const List<std::string> kTangramAnimations{"patoAnim", "galoAnim", "cisneAnim", "gatoAnim"};

}  // namespace moxa
