/*
 * Runs a game in two stages: placed pieces are counted until the jigsaw is whole, then admire()
 * swaps it for a picture and the words are asked one by one. A tap goes through testaAcerto() and
 * answer() back to novaRodada(), which repeats the word after a miss. podeClicar and the listen
 * button are held off together while sounds play.
 */
#include "activities/rombel_challenge/jigsaw_words.h"

#include "core/shuffle.h"

namespace moxa {

void JigsawAndWords::onStart() {
  Randomizar::randomizaNumero(rodadas);
  btSom->object()->hide();
}

void JigsawAndWords::takeTaps(bool takes) { podeClicar = btSom->interactable = takes; }

void JigsawAndWords::terminaQuebraCabeca() {
  if (++pecasEncaixadas == kind.pieces) run(admire());
}

Sequence JigsawAndWords::admire() {
  imgCompleta->show();
  takeTaps(false);
  logDebug("tocou");
  co_await seconds(kind.hasSiblings ? 0.5f : 2);
  if (kind.hasSiblings) co_await hear(somPalavra, 1);
  imgFamilia->show();
  canvasQuebraCabeca->hide();
  btSom->object()->show();
  novaRodada();
}

void JigsawAndWords::novaRodada() {
  // answer() comes here even after the last word.
  if (hasEnded()) return;
  const bool asksSibling = atividade >= kWords;
  if (asksSibling) {
    imgFamilia->hide();
    imgIrmaos->show();
  }
  // With atividade at 6, askedId() is 1, so the path ends in 01.
  run(sayWord(clip(fmt::format("{}{}{}", kind.stem, asksSibling ? "0" : "", askedId()))));
}

Sequence JigsawAndWords::sayWord(Clip word) {
  takeTaps(false);
  logDebug("tocou");
  co_await seconds(0.5f);
  co_await hear(word, 0.5f);
  takeTaps(true);
}

void JigsawAndWords::testaAcerto(int id, const Ref<Object>& tapped) {
  logDebug("clicou");
  if (!podeClicar) return;
  const bool isRight = id == askedId();
  isRight ? showRight(tapped) : showWrong(tapped);
  if (isRight && ++atividade == wordCount()) endAfter(2);
  run(answer(isRight ? acAcerto : acErro));
}

Sequence JigsawAndWords::answer(Clip feedback) {
  takeTaps(false);
  logDebug("tocou");
  co_await hear(feedback, 0.5f);
  novaRodada();
}

}  // namespace moxa
