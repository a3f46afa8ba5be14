#pragma once

#include "activities/framework/hand_over.h"

namespace moxa {

/// Hear a question and tap the picture that answers it. A miss keeps the round.
class PictureQuiz : public ChallengeGame {
 public:
  struct Kind {
    int pictures;
    int goal;
    bool showsMarkers;
    bool repeatsAfterMiss;
    bool countsAtTap;  ///< A right answer counts as it is tapped, not once its clip has played.
  };
  struct imgsRodadas {
    List<Picture> imagens;  ///< The right one first.
    Clip audioLicao;
  };

  const Kind kind;
  List<Ref<Object>> itens;  ///< The first always shows the right picture; only their places change.
  Ref<Object> fundoCerto, fundoErrado;
  List<imgsRodadas> imagensRodadas;

  int roundsWon() const { return Acertos; }
  void tocarSom() { run(hearBlocked(imagensRodadas[Acertos].audioLicao)); }
  void testaAcerto(int item) { run(judge(item)); }

 protected:
  explicit PictureQuiz(Kind kind) : kind(kind) {}

 private:
  void begin() override { colocaPergunta(); }
  void colocaPergunta();
  Sequence judge(int item);

  int Acertos = 0;
};

struct cha5 final : PictureQuiz {
  cha5()
      : PictureQuiz({.pictures = 4, .goal = 12, .showsMarkers = true, .repeatsAfterMiss = true, .countsAtTap = true}) {
    endLine = "Acabou";
  }
};

struct cha9 final : PictureQuiz {
  cha9()
      : PictureQuiz({.pictures = 3, .goal = 5, .showsMarkers = true, .repeatsAfterMiss = true, .countsAtTap = false}) {
    endLine = "ACABOU";
  }
};

struct qz2_cha_ScriptPrincipal_g7 final : PictureQuiz {
  qz2_cha_ScriptPrincipal_g7()
      : PictureQuiz(
            {.pictures = 3, .goal = 7, .showsMarkers = false, .repeatsAfterMiss = false, .countsAtTap = false}) {
    endLine = "ACABOU";
  }
};

/// A start handler that only closes the start window.
struct qz2_cha7 final : Component {
  Ref<Object> fundoEspera, btStart;

  void ComecaJogo() const {
    fundoEspera->hide();
    btStart->hide();
  }
};

}  // namespace moxa
