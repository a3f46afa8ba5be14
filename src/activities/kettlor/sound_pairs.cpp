/*
 * Keeps the ids of the last sound and picture, and judges them as a pair. Taps store the ids
 * first; judgePair then compares them, counts, and answers with a clip before it leaves a finished
 * part.
 */
#include "activities/kettlor/sound_pairs.h"

namespace moxa {

void SoundPairs::comeca() {
  btStart->hide();
  blocker->hide();
  objetosJogo->show();
}

void SoundPairs::clickBtsSom(int id) {
  idDoSom = id;
  logDebug("idDoSom: {}", id);
}

Sequence SoundPairs::holdTaps() {
  blocker->show();
  co_await seconds(listeningSeconds_);
  blocker->hide();
}

Sequence SoundPairs::judgePair() {
  const bool right = idDoSom == idImg;
  if (right) imgResposta[idImg - 1]->get<Button>()->interactable = false;
  tally(right, imgResposta[idImg - 1]);
  const bool ends = hasEnded();
  if (ends && !right) {
    // Nothing waits for this clip, as a lost part is left at once.
    playDetached(acErro);
  } else {
    co_await hearBlocked(clipFor(right));
  }
  if (!ends) co_return;
  countPart();
  leave();
}

void Cha5_part9::clickBt(int id) {
  idImg = id;
  logDebug("idImg: {}", id);
}

void Cha5_part9::responder(const Ref<Object>& clicado) {
  if (hasEnded()) return;
  // "som1" and "som2" both give "som", so a second speaker only replaces the first choice; "img3"
  // gives "img" and completes the pair.
  const std::string row = clicado->name().substr(0, clicado->name().size() - 1);
  if (perguntaOuResposta.empty() || perguntaOuResposta == row) {
    perguntaOuResposta = row;
    return;
  }
  perguntaOuResposta.clear();
  if (idDoSom == idImg) {
    linhas[idDoSom - 1]->show();
  } else {
    find(fmt::format("circ{}", idImg))->hide();
    find(fmt::format("cont{}", idDoSom))->hide();
  }
  run(judgePair());
}

void Game5_part10::clickBt(int id) {
  // The picture of id n is outlined by outline n - 1.
  logDebug("NUMERO A SER CONTORNADO: {}", id - 1);
  logDebug("idImg: {}", id);
  if (hasEnded()) return;
  idImg = id;
  if (idDoSom == idImg) contornos[id - 1]->show();
  run(judgePair());
}

void Game5_part10::leave() {
  showScore();
  object()->hide();
}

}  // namespace moxa
