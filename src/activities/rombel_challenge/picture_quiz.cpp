#include "activities/rombel_challenge/picture_quiz.h"

#include "activities/framework/scene_parts.h"
#include "core/shuffle.h"

namespace moxa {

void PictureQuiz::colocaPergunta() {
  Randomizar::randomizaGO(itens);
  tocarSom();
  for (const int i : numbers(itens.count())) {
    pictureOn(itens[i])->picture = imagensRodadas[Acertos].imagens[i];
    popIn(itens[i]);
  }
}

Sequence PictureQuiz::judge(int item) {
  const bool isRight = item == 0;
  logDebug("{}", isRight ? "Acertou" : "Errou");
  isRight ? showRight(itens[item]) : showWrong(itens[item]);
  const Ref<Object> marker = isRight ? fundoCerto : fundoErrado;
  if (kind.showsMarkers) showRingOn(marker, itens[item]);
  co_await hearBlocked(isRight ? acAcerto : acErro);
  marker->hide();

  if (!isRight) {
    if (kind.repeatsAfterMiss) tocarSom();
  } else if (++Acertos < kind.goal) {
    colocaPergunta();
  } else {
    blocker->show();
    endAfter(0);
  }
}

}  // namespace moxa
