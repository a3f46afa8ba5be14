/*
 * Plays a picture quiz round by round: colocaPergunta mixes the cards' places, starts the question
 * and deals the pictures, and judge handles a tap and then repeats, deals again or ends. Acertos
 * is both the score and the index of the current round.
 */
#include "activities/rombel_challenge/picture_quiz.h"

#include <array>

#include "activities/framework/scene_parts.h"
#include "core/shuffle.h"

namespace moxa {
namespace {

// What each picture reports when it is tapped: the first always shows the right answer.
constexpr std::array<std::string_view, 4> kAnswerWords{"certo", "errado2", "errado3", "errado4"};

}  // namespace

void PictureQuiz::colocaPergunta() {
  logDebug("Chamou");
  // Moves the cards, while item 0 still gets the right picture; judge relies on that.
  Randomizar::randomizaGO(itens);
  tocarSom();
  for (const int i : numbers(itens.count())) {
    pictureOn(itens[i])->picture = imagensRodadas[Acertos].imagens[i];
    popIn(itens[i]);
  }
}

Sequence PictureQuiz::judge(int item) {
  logDebug("recebeRespostas e: {}", kAnswerWords.at(item));
  const bool isRight = item == 0;
  logDebug("{}", isRight ? "Acertou" : "Errou");
  if (isRight && kind.countsAtTap) ++Acertos;
  if (isRight) logDebug("Acerto eh: {}", Acertos);
  isRight ? showRight(itens[item]) : showWrong(itens[item]);
  const Ref<Object> marker = isRight ? fundoCerto : fundoErrado;
  if (kind.showsMarkers) showRingOn(marker, itens[item]);
  co_await hearBlocked(isRight ? acAcerto : acErro);
  marker->hide();

  // Acertos rises once for each right answer, at the tap or here. On reaching goal no round is
  // dealt.
  if (!isRight) {
    if (kind.repeatsAfterMiss) tocarSom();
  } else if ((kind.countsAtTap ? Acertos : ++Acertos) < kind.goal) {
    colocaPergunta();
  } else {
    blocker->show();
    endAfter(0);
  }
}

}  // namespace moxa
