/*
 * Runs three kinds of listening exercise, in which the child hears a clip and answers by tapping a
 * picture or typing on a keypad. Taps arrive as plain calls, tally records each verdict, and
 * sequences started with run time the sounds and animations. One index links a question to its
 * clip, picture and effects, so the parallel lists must keep the same order. Covers and a flag
 * hold input back while a question or verdict is under way.
 */
#include "activities/kettlor/listening.h"

#include "core/shuffle.h"

namespace moxa {

Sequence QuestionsInOrder::ask() {
  if (hasEnded()) co_return;
  const Ref<Button> button = find<Button>("BtnSom");
  blockTela->show();
  button->interactable = false;
  co_await hearBlocked(clip(questionPath + std::to_string(guardaIdSom)));
  button->interactable = true;
  blockTela->hide();
}

void QuestionsInOrder::TestaAcerto(int id) {
  if (hasEnded()) return;
  const bool right = id == guardaIdSom;
  tally(right, imgResp[id]);
  run(TocaSom(right));
  if (right) {
    // From here ask() plays the next clip, while the animation still gets the id just answered. A
    // wrong answer leaves the number alone, so the same question can be heard again.
    ++guardaIdSom;
    run(esperaAnim(id));
    blockTela->setShown(!hasEnded());
  }
  if (!hasEnded()) return;
  // A lost part goes before its feedback is due.
  if (!right) after(kPauseWhenLost, [this] { playDetached(acErro); });
  endAfterPause();
}

Sequence QuestionsInOrder::TocaSom(bool right) {
  blocker->show();
  co_await seconds(kSuspense);
  co_await hearBlocked(clipFor(right));
}

Sequence Game5_CHA_P1::esperaAnim(int id) {
  constexpr float kExplosionSeconds = 1.3f;
  // The same wait as in TocaSom, so the explosion starts together with the sound of the verdict.
  co_await seconds(kSuspense);
  explosao->setWorldPosition(jatos[id]->worldPosition());
  explosao->show();
  imgResp[id]->get<Button>()->interactable = false;
  imgResp[id]->opacity = 0;
  jatos[id]->hide();
  co_await seconds(kExplosionSeconds);
  explosao->hide();
}

Sequence Game6_pt1::esperaAnim(int id) {
  co_await seconds(1);
  queijoComido[id]->show();
  queijo[id]->hide();
}

void StandIn::showDouble(bool moving) const {
  original->setShown(!moving);
  falso->setShown(moving);
}

void CHA_3_3_2::onStart() {
  posIni = lupa->worldPosition();
  Randomizar::randomizaGO(btsSom);
}

void CHA_3_3_2::setaIdSom(int id) {
  idSom = id;
  clickIni->hide();
  tocaPergunta();
}

void CHA_3_3_2::testaAcerto(int idObj) {
  if (hasEnded()) return;
  const bool right = idObj == idSom;
  tally(right, imgs[idObj]);
  lupa->setWorldPosition(imgs[idObj]->worldPosition());
  // A wrong tap cracks the picture, and the crack goes when that picture is later tapped as the
  // right one.
  imgsQuebrada[idObj]->setShown(!right);
  right ? run(magnify(idObj)) : giveFeedback(false);
  if (hasEnded()) after(kPauseWhenWon, [this] { handOff(); });
}

Sequence CHA_3_3_2::magnify(int id) {
  imgsAmpliadas[id]->show();
  co_await hearBlocked(acAcerto);
  // A found word cannot be chosen again.
  btsSom[id]->get<Button>()->interactable = false;
  imgsAmpliadas[id]->hide();
  lupa->setWorldPosition(posIni);
}

// Shuffles the positions and not the numbers, so Numeros and Sons still match index by index.
void ValidaJogo4::onStart() { Randomizar::randomizaNumero(Posicoes); }

void ValidaJogo4::ChamaTocaSons() {
  if (!judging_) run(sayNumber());
}

Sequence ValidaJogo4::sayNumber() {
  OuvirSom->interactable = false;
  // The count of right answers doubles as the place in the shuffled order, so a number comes back
  // until it is typed right.
  co_await hear(Sons[Posicoes[rightAnswers()]]);
  OuvirSom->interactable = true;
  Telabranca->hide();
}

void ValidaJogo4::PegaClique(int numero) {
  if (judging_) return;
  std::string& Digitado = TextNumbers->text;
  if (numero == kClearKey) return Digitado.clear();
  Digitado += std::to_string(numero);
  logDebug("{}", Numeros[Posicoes[rightAnswers()]]);
  // The second digit submits the entry by itself; there is no key to confirm.
  if (Digitado.size() == 2) run(judge(Digitado == Numeros[Posicoes[rightAnswers()]]));
}

Sequence ValidaJogo4::judge(bool right) {
  constexpr float kGreenSeconds = 0.85f;
  constexpr float kRedSeconds = 1;
  const Ref<Object> light = right ? FundoDisplayVerde : FundoDisplayVermelho;
  // Set before anything else happens, so further keys and requests to listen are ignored until the
  // display is cleared.
  judging_ = true;
  tally(right, light);
  light->show();
  if (!right) play(acErro);
  co_await seconds(right ? kGreenSeconds : kRedSeconds);
  if (right) {
    // After the last number this object is destroyed below, so the sound is started detached from
    // it.
    playDetached(acAcerto);
    Telabranca->show();
  }
  TextNumbers->text.clear();
  light->hide();
  judging_ = false;
  if (!hasEnded()) co_return;
  countPart();
  logDebug("Fim do jogo 4: {}", hasWon() ? "ganhou" : "perdeu");
  handOff();
  object()->destroy();
}

}  // namespace moxa
