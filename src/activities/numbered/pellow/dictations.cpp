/*
 * Runs the rules of the dictation games in three forms: a queue of words to tap, rounds with a
 * prompt, and panels with a question. A tap is dropped unless the game takes answers; otherwise it
 * is judged, and a coroutine plays the feedback before the game moves on. Progress lives in
 * sortRodada, in numRodada, or in the count of right answers, depending on the form. Each form
 * checks isWon() before it opens anything new, since the lists have no entry past the last round.
 */
#include "activities/numbered/pellow/dictations.h"

#include "core/shuffle.h"
#include "kit/effects.h"

namespace moxa {
namespace {

void showOnly(const List<Ref<Object>>& panels, int shown) {
  for (const int i : numbers(panels.count())) panels[i]->setShown(i == shown);
}

}  // namespace

void PellowListenAndTap::onStart() {
  // The numbers index sons, so the scene must have added at least `goal` clips by now.
  sortRodada = uteis::RandomizaArrayInt(goal);
  chamaRodada();
}

void PellowListenAndTap::chamaRodada() {
  // The front item stays in the queue until it is answered right, so this also serves to repeat
  // the question.
  if (takesAnswers()) run(ask(sons[sortRodada.front()], BtnRepete, kPauseAfterClip));
}

void PellowListenAndTap::testaAcerto(int id) {
  if (!takesAnswers()) return;
  noteTap(id);
  run(acertoOuErro(id));
}

Sequence PellowListenAndTap::acertoOuErro(int id) {
  const bool right = isRight(id);
  right ? countRight(button(id)) : showWrong(button(id));
  co_await hearBlocked(right ? acAcerto : acErro, kPauseAfterClip);
  if (right) {
    markRight(id);
    sortRodada.erase(sortRodada.begin());
  } else {
    afterMiss();
  }
  // After the last right answer sortRodada is empty and chamaRodada() would read its front, so the
  // win is tested first.
  isWon() ? finaliza() : chamaRodada();
}

void Game9Dic_Principal::markRight(int id) {
  const Ref<Object> novoCirculo = makeCircle();
  novoCirculo->setWorldPosition(bts[id]->worldPosition() + kCircleOffset);
  novoCirculo->setName(fmt::format("circulo{}", id));
}

void PellowRounds::RepeteSom() {
  if (takesAnswers()) run(ask(prompt(), BtnRepete));
}

void PellowRounds::ProximaRodada() {
  if (isWon()) return finaliza();
  openRound();
  RepeteSom();
}

// `tapped` is taken by value because the coroutine still needs its arguments after a wait, when a
// caller's reference may be gone.
Sequence PellowRounds::TocarSom(bool right, Ref<Object> tapped) {
  logDebug("{}", right ? "Acertou" : "Errou");
  right ? countRight(tapped) : showWrong(tapped);
  co_await hearBlocked(right ? acAcerto : acErro);
  // A miss leaves numRodada alone, so the same round stays open for another try.
  if (!right) co_return;
  // Must come before the increment, as closeRound() works on the round at numRodada.
  closeRound();
  ++numRodada;
  ProximaRodada();
}

void Game1DIC_Principal::onStart() {
  Randomizar::randomizaQualquerArray(PreencheLista);
  Randomizar::randomizaList(Colmeia1);
  Randomizar::randomizaList(ColmeiaVazia);
  ProximaRodada();
}

void Game1DIC_Principal::CliqueBtn(int NumBotao) {
  if (!takesAnswers()) return;
  const Rodadas_Game1Dic& round = PreencheLista[numRodada];
  const bool right = NumBotao == round.IDItem;
  if (right) {
    // A placed cell can no longer be tapped, and it comes to the front so that it flies over the
    // others.
    round.Colmeia1->get<Button>()->interactable = false;
    round.Colmeia1->bringToFront();
    moveToWorld(round.Colmeia1, round.ColmeiaVazia->worldPosition(), 1);
  }
  run(TocarSom(right, Colmeia1[NumBotao]));
}

void Game6DIC_Principal::onStart() {
  Randomizar::randomizaQualquerArray(PreencheLista);
  ProximaRodada();
}

void Game6DIC_Principal::openRound() {
  PreencheLista[numRodada].Exercicio->show();
  Randomizar::randomizaGO(PreencheLista[numRodada].Respostas);
}

void Game6DIC_Principal::clicouBT(bool right, const Ref<Object>& tapped) {
  if (takesAnswers()) run(TocarSom(right, tapped));
}

void PellowPanels::openPanel() {
  constexpr float kLookSeconds = 2;
  showPanel();
  blocker->show();
  after(kLookSeconds, [this] {
    blocker->hide();
    panelOpened();
  });
  // Every panel has a child of this name, so the lookup has to follow showPanel(), which leaves
  // only the current panel shown.
  idRodadas = find<Game2DIC_SetaID>("rodadaID")->idDaRodada;
  if (logsEachStep) logDebug("ID RODADAS É{}", idRodadas);
}

void PellowPanels::tocarPergunta() {
  if (takesAnswers()) run(ask(question(), BtnRepete));
}

// Stores the choice even while answers are blocked; only testarAcerto() checks for that.
void PellowPanels::setaIdImg(int id) {
  idImg = id;
  if (logsEachStep) logDebug("idImg é: {}", id);
}

void PellowPanels::testarAcerto() {
  if (!takesAnswers()) return;
  if (logsEachStep) logDebug("TESTOU ACERTO");
  logDebug("{}", idImg == idRodadas ? "ACERTOU" : "ERROU");
  if (idImg == idRodadas) return run(trocaRodadas());
  showWrong(chosenPicture());
  run(hearBlocked(acErro));
}

Sequence PellowPanels::trocaRodadas() {
  // chosenPicture() looks up idImg at the moment of the call, and Game2DIC_Principal hides that
  // picture in closePanel(), after the wait.
  const int chosen = idImg;
  countRight(chosenPicture());
  co_await hearBlocked(acAcerto);
  idImg = chosen;  // A second finger may have chosen another meanwhile.
  closePanel();
  isWon() ? finaliza() : openPanel();
}

void Game2DIC_Principal::onStart() {
  Randomizar::randomizaQualquerArray(exercicios);
  openPanel();
}

// The count of right answers is the panel's index: 0 at the start, and one more after each right
// choice.
void Game2DIC_Principal::showPanel() { showOnly(exercicios, rightAnswers()); }

void Game3DIC_Principal::onStart() {
  Randomizar::randomizaQualquerArray(exercicios1);
  Randomizar::randomizaQualquerArray(exercicios2);
  openPanel();
}

// Only writes to the log; showPanel() does the switching. `rodadas` is 0 after the first right
// answer and 1 after the later ones.
void Game3DIC_Principal::closePanel() {
  // The panels move on within the first set once, and then by the second set's own count.
  const int rodadas = std::min(rightAnswers() - 1, 1);
  logDebug("RODADAS É: {}", rodadas);
  if (rodadas == 1) logDebug("AQUI TA CHEGANDO");
}

void Game3DIC_Principal::showPanel() {
  const bool inFirstSet = rightAnswers() < kPerSet;
  rod1->setShown(inFirstSet);
  rod2->setShown(!inFirstSet);
  // Right answers 0 and 1 open panels 0 and 1 of the first set, and 2 and 3 open panels 0 and 1 of
  // the second.
  showOnly(inFirstSet ? exercicios1 : exercicios2, rightAnswers() % kPerSet);
}

}  // namespace moxa
