#pragma once

#include "activities/framework/hand_over.h"

namespace moxa {

/// Lay a jigsaw, then tap each of the six people or things on it as they are named.
class JigsawAndWords : public ChallengeGame {
 public:
  static constexpr int kWords = 6;
  static constexpr int kSiblings = 2;

  struct Kind {
    int pieces;
    std::string stem;
    bool hasSiblings;  ///< The finished picture is named, and two more words follow on a second picture.
  };

  const Kind kind;
  Ref<Object> canvasQuebraCabeca, imgCompleta, imgFamilia, imgIrmaos;
  Ref<Button> btSom;
  Clip somPalavra;  ///< The name of the finished picture.

  int wordsFound() const { return atividade; }
  int wordCount() const { return kWords + (kind.hasSiblings ? kSiblings : 0); }
  void terminaQuebraCabeca();
  /// Says the word that is asked.
  void novaRodada();
  void testaAcerto(int id, const Ref<Object>& tapped);
  void onStart() override;

 protected:
  explicit JigsawAndWords(Kind kind) : kind(std::move(kind)) {}

 private:
  Sequence admire();
  Sequence sayWord(Clip word);
  Sequence answer(Clip feedback);
  void takeTaps(bool takes);
  int askedId() const { return atividade < kWords ? rodadas[atividade] : atividade - kWords + 1; }

  List<int> rodadas = numbers(kWords, 1);
  int pecasEncaixadas = 0;
  int atividade = 0;
  bool podeClicar = true;
};

struct scriptPrincipalLesson3 final : JigsawAndWords {
  scriptPrincipalLesson3() : JigsawAndWords({9, "Sons/fun_qz1_l3_", true}) {}
};

struct scriptPrincipalLesson11 final : JigsawAndWords {
  scriptPrincipalLesson11() : JigsawAndWords({12, "Sons/fun_qz2_l11_", false}) {}
};

}  // namespace moxa
