/*
 * Runs six listening games in which the player taps an answer. Each onStart puts the material in
 * random order and opens the first round; a tap then goes to a judging method that marks it and,
 * when it is right, moves on to the next round or ends the game. The shared counter rodadas
 * indexes the current question, so it has to go up before the next round is started, and a wrong
 * tap leaves it as it is.
 */
#include "activities/numbered/rombel/tap_dictations.h"

#include "core/shuffle.h"

namespace moxa {

void Game1Dic::onStart() {
  Randomizar::randomizaNumero(sorteiaRodada);
  run(ChamaNovaRodada(false));
}

Sequence Game1Dic::ChamaNovaRodada(bool tocaCerto) {
  blocker->show();
  co_await seconds(0.1f);
  if (tocaCerto) co_await hear(acAcerto);
  Repetir();
}

void Game1Dic::cliqueParte(int id) {
  const Ref<Object> part = bts[id];
  // The number is the last character of the part's name, so it can only have one digit: "parte7_0"
  // gives 0. Parts that share a number are equally right, and a painted one can't be tapped again.
  const bool isRight = part->name().back() - '0' == sorteiaRodada[rodadas];
  const Clip& feedback = mark(part, isRight);
  if (!isRight) return run(hearBlocked(feedback, 0.5f));
  part->get<Graphic>()->color = cores[id];
  part->get<Button>()->interactable = false;
  // The sequence started here plays the sound for a right answer itself, so feedback is not played
  // on this path.
  if (++rodadas < sorteiaRodada.count()) return run(ChamaNovaRodada(true));
  blocker->show();
  endAfter(play(somFoguete));
  moveTo(foguete, {1500, 0}, 3).ease(Ease::quintIn);
}

void Game2Dic::onStart() {
  Randomizar::randomizaQualquerArray(exercicios);
  showPanel();
}

void Game2Dic::showPanel() {
  for (const int i : numbers(exercicios.count())) exercicios[i]->setShown(i == rodadas);
  Randomizar::randomizaGO(findTagged("randomizar"));
}

Sequence Game2Dic::judge(bool isRight, Ref<Object> button) {
  co_await hearBlocked(mark(button, isRight));
  if (!isRight) co_return;
  ++rodadas;
  showPanel();
  // After the last right answer rodadas equals the count, so showPanel has just hidden every
  // panel.
  if (rodadas == exercicios.count()) endAfter(1);
}

void Game4Dic::onStart() {
  numSort = uteis::RandomizaArrayInt(exercicios.count());
  Randomizar::randomizaGO(exercicios);
  setGravity(10);
  chamaRodada();
}

void Game4Dic::setGravity(float scale) {
  for (const auto& thing : exercicios) thing->get<RigidBody>()->gravityScale = scale;
}

Sequence Game4Dic::judge(int id) {
  const Ref<Object> thing = exercicios[id];
  const int n = numSort[rodadas];
  logDebug("bt {} - {} mai {} men {}", id, n, n + kWords, n - kWords);
  // Ids that differ by kWords show the same word, so a 7 in numSort accepts thing 2 or 7. Each
  // word comes up twice, and the tapped thing is disabled, which leaves its twin for the other
  // time.
  const bool isRight = id % kWords == numSort[rodadas] % kWords;
  if (isRight) {
    thing->get<Button>()->setEnabled(false);
    thing->get<Animator>()->setEnabled(true);
  }
  co_await holdFor(mark(thing, isRight), kFeedbackSeconds);
  if (!isRight) co_return;
  blocker->show();
  ++rodadas == exercicios.count() ? endAfter(0) : chamaRodada();
}

void Game5Dic::onStart() {
  sortRodada = uteis::RandomizaArrayInt(apoio.count());
  sortObject = uteis::RandomizaArrayInt(10);
  IniciaRodada();
}

void Game5Dic::IniciaRodada() {
  logDebug("{}", sortObject[rodadas]);
  // Only the parity matters, and the swap starts from where the cards stand now: 4, 7, 2 means
  // swap, stay, swap. The list holds ten numbers, which is the limit for the rounds.
  if (NumeroPar(sortObject[rodadas])) std::swap(A->position, B->position);
  logDebug("Rodada {}", sortRodada[rodadas]);
  pictureOn(A)->picture = apoio[sortRodada[rodadas]].right;
  pictureOn(B)->picture = apoio[sortRodada[rodadas]].other;
  popIn(A);
  popIn(B);
  ChamaTocaSom();
}

Sequence Game5Dic::qualSom(bool isRight) {
  logDebug("{}", isRight ? "Acertouu" : "errouu");
  if (isRight && rodadas + 1 == apoio.count()) logDebug("{}", kAcabou);
  return judgeRound(isRight ? A : B, isRight, apoio.count(), 0, [this] { IniciaRodada(); });
}

void Game8Dic::onStart() {
  Randomizar::randomizaGO(Parte1);
  tocaPergunta();
}

Sequence Game8Dic::judge(bool isRight, Ref<Object> button) {
  const Clip feedback = mark(button, isRight);
  co_await holdFor(feedback, isRight ? feedback.length : kFeedbackSeconds);
  if (!isRight) co_return;
  addRightMark(button, 56);
  // The counter goes up inside the log call, so the game would stop advancing without this line.
  logDebug("acertos é: {}", ++rodadas);
  if (rodadas == Parte1.count()) {
    Randomizar::randomizaGO(Parte2);
    segundaPt->show();
    ex1->hide();
  }
  blocker->show();
  rodadas == audiosJogo.count() ? endAfter(0) : tocaPergunta();
}

void Game9Dic::onStart() {
  sorteiaRodada = uteis::RandomizaArrayInt(questoes.count());
  run(ChamaNovaRodada());
}

Sequence Game9Dic::ChamaNovaRodada() {
  blocker->show();
  // Both cards look the same until the word has been heard, and the blocker stays up until the
  // real pictures are in.
  for (const auto& holder : imgs) pictureOn(holder)->picture = limpa;
  Randomizar2::randomizaTransf(imgs);
  co_await seconds(1);
  for (const auto& holder : imgs) scaleTo(holder, 1, 0.5f).ease(Ease::bounceOut);
  co_await seconds(0.5f);
  co_await hear(questao().word, 0.5f);
  pictureOn(imgs[0])->picture = questao().right;
  pictureOn(imgs[1])->picture = questao().other;
  co_await seconds(0.2f);
  blocker->hide();
}

Sequence Game9Dic::judge(int id) {
  const Clip feedback = mark(imgs[id], id == 0);
  if (id != 0) co_return co_await hearBlocked(feedback, 0.5f);
  blocker->show();
  co_await hear(feedback, 2);
  for (const auto& holder : imgs) scaleTo(holder, 0, 0.5f).ease(Ease::bounceIn);
  if (++rodadas == questoes.count()) co_return endAfter(2);
  // This outlasts the 0.5 second shrinking, so the cards are gone before the next round wipes and
  // moves them.
  co_await seconds(0.6f);
  co_await ChamaNovaRodada();
}

}  // namespace moxa
