/*
 * Holds the rules of two picture parts. One keeps the index of the chosen paint until an area is
 * pressed, then colours and judges that area; the other uncovers pieces by taps and judges answers
 * until the part has ended.
 */
#include "activities/kettlor/painting.h"

#include "core/shuffle.h"

namespace moxa {

void Game5_part7::setaCor(int id) {
  corTinta = id;
  bloqueiaClick->hide();
  logDebug("corTinta: {}", id);
}

void Game5_part7::pintar(const Ref<Image>& renderizador) const {
  if (corTinta != kNoPaint) renderizador->color = coresTinta[corTinta];
}

void Game5_part7::acertouErrou(bool right, const Ref<Object>& area) {
  tally(right, area);
  giveFeedback(right);
  if (!hasEnded()) return;
  countPart();
  after(kPauseWhenWon, [this] { handOff(); });
}

// Painting and judging go together: a right area that was painted but not judged would make the part unwinnable.
void pintarCha::onPointerUp(const Pointer& /*pointer*/) {
  // The end is tested first, so a press after it does not mark the area as painted. From the
  // second press on, exchange returns true and nothing is judged twice.
  if (script->hasEnded() || std::exchange(painted_, true)) return;
  logDebug("clicou\n{}", id);
  script->pintar(object()->get<Image>());
  script->acertouErrou(isRight, object());
}

void Game6_pt7::onStart() { Randomizar::randomizaGO(imgList); }

void Game6_pt7::TestaAcerto(const Ref<Object>& resposta) {
  if (hasEnded()) return;
  const bool right = resposta->tag() == "certo";
  if (right) {
    circulo->position = resposta->position;
    circulo->show();
  }
  tally(right, resposta);
  giveFeedback(right);
  if (hasEnded()) endAfterPause();
}

void Game6_pt7::ApareceCor(const Ref<Object>& btn) {
  listImgCor[parseInt(btn->name()).value()]->show();
  if (++clicado == kPieces) txtGuardado->show();
}

}  // namespace moxa
