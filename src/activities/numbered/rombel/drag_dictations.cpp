/*
 * Runs the rules of three dictation games in which a picture is dragged to a goal, and the two
 * drag behaviours that feed them. Both behaviours put their picture back where the drag began, and
 * the trigger exit caused by that jump is what counts as a drop. Game6Dic also uses the exits of a
 * running drag, to tick off its stepping stones. After a right drop, a coroutine holds the input,
 * gives the feedback and raises `rodadas`, which selects the content of the next round.
 */
#include "activities/numbered/rombel/drag_dictations.h"

#include "activities/framework/drop_tests.h"
#include "core/shared_state.h"
#include "core/shuffle.h"

namespace moxa {
namespace {

constexpr float kPopSeconds = 0.6f;

}  // namespace

void DragAndDropGame6Dic::onBeginDrag(const Pointer& /*pointer*/) {
  indexParent = object()->siblingIndex();
  object()->bringToFront();
  posIni = object()->worldPosition();
}

void DragAndDropGame6Dic::onDrag(const Pointer& pointer) {
  arrastando = true;
  SegueCursor ? object()->setWorldPosition(pointer.position) : nudge(object(), pointer.delta, somenteY, XFixo);
}

void DragAndDropGame6Dic::onEndDrag(const Pointer& /*pointer*/) {
  // A press that began before the round was ready is no drag.
  if (!std::exchange(arrastando, false)) return;
  object()->setSiblingIndex(indexParent);
  // `arrastando` is already false here, so a goal left by this jump passes the isDragged() test in
  // Game6Dic.
  object()->setWorldPosition(posIni);
}

void DragAndDropGame6Dic::onPointerUp(const Pointer& /*pointer*/) {
  constexpr float kNear = 10;
  if (Rect{posIni1, posIni1}.grown(kNear).contains(object()->worldPosition())) EventoTocarSom();
}

void DragAndDropGame6Dic::onTriggerExit(Ref<Object> other) {
  if (other->tag() == "Colisor") EventoSoltar(other);
}

void Game6Dic::onStart() {
  sorteiaRodada = uteis::RandomizaArrayInt(palavras.count());
  posIni = bicho->position;
  run(beginRound());
}

Sequence Game6Dic::beginRound() {
  blocker->show();
  bicho->get<Image>()->picture = round().bicho;
  destino->get<Image>()->picture = round().destino;
  scaleTo(bicho, 0.6f, kPopSeconds).ease(Ease::bounceIn);
  scaleTo(destino, 1.4f, kPopSeconds).ease(Ease::bounceIn);
  round().caminho->show();
  TocaSom2();
  co_await seconds(0.5f);
  bicho->get<DragAndDropGame6Dic>()->setEnabled(true);
  blocker->hide();
}

// Stones count only in order: with `trechoAtual` at 2, leaving "trecho3" makes it 3, while leaving
// "trecho5" changes nothing. The goal needs all five stones and a release, since it is ignored
// while the creature is still dragged.
void Game6Dic::ChamaTestaAcerto(const Ref<Object>& left) {
  if (left == destino) {
    if (trechoAtual == kStones && !bicho->get<DragAndDropGame6Dic>()->isDragged()) run(arrive());
  } else if (left->name().back() - '0' == trechoAtual + 1) {
    ++trechoAtual;
    left->opacity = 1;
  }
}

Sequence Game6Dic::arrive() {
  constexpr int kPerchingWord = 2;
  blocker->show();
  bicho->get<DragAndDropGame6Dic>()->setEnabled(false);
  bicho->position = destino->position + Vec2{0, sorteiaRodada[rodadas] == kPerchingWord ? 90 : 0};
  co_await hear(mark(destino, true), kFeedbackSeconds);
  round().caminho->hide();
  for (const auto& figure : {bicho, destino}) scaleTo(figure, 0, kPopSeconds).ease(Ease::bounceIn);
  co_await seconds(1.5f);
  // Moved while its scale is zero: the 1.5 s wait covers the 0.6 s shrink, so the jump home is not
  // seen.
  bicho->position = posIni;
  trechoAtual = 0;
  // Must come before beginRound(), whose round() would otherwise read past the end of
  // `sorteiaRodada`.
  if (++rodadas == palavras.count()) co_return endAfter(0);
  co_await beginRound();
}

void SameNameDrag::onBeginDrag(const Pointer& /*pointer*/) {
  object()->bringToFront();
  PosicaoInicial = object()->worldPosition();
  arrasta = true;
}

void SameNameDrag::onEndDrag(const Pointer& /*pointer*/) {
  arrasta = false;
  object()->setWorldPosition(PosicaoInicial);
}

void SameNameDrag::onTriggerExit(Ref<Object> other) {
  // Exits during the drag are passed over. onEndDrag clears `arrasta` before the jump home, so
  // what is judged is the place of release.
  if (arrasta || other->tag() != "colidido") return;
  const bool isRight = other->name() == object()->name();
  if (!isRight) logDebug("detecta erro");  // The game writes its verdict as it marks the drop.
  dropped(other, isRight);
}

void Game3Dic::showPanel() {
  for (const int i : numbers(exercicios.count())) exercicios[i]->setShown(i == rodadas);
  Randomizar::randomizaGO(findTagged("randomizar"));
}

Sequence Game3Dic::judge(Ref<Object> target, bool isRight) {
  if (isRight && rodadas + 1 == exercicios.count()) logDebug("aaaaaaaaaaaaa");
  return judgeRound(target, isRight, exercicios.count(), 2, [this] { showPanel(); });
}

void Game7Dic::onStart() {
  Randomizar::randomizaGO(objsMolda);
  showPanel();
}

void Game7Dic::showPanel() {
  PaiLapiz->scale = {1, 1};
  for (const int i : numbers(exercicios.count())) exercicios[i]->setShown(i == rodadas);
  Randomizar::randomizaGO(findTagged("randomizar"));
  tocaPergunta();
}

Sequence Game7Dic::judge(Ref<Object> target, bool isRight) {
  if (!isRight) co_return co_await holdFor(mark(target, false), kFeedbackSeconds);
  blocker->show();
  co_await seconds(0.1f);
  // Zero scale hides all the cards at once; showPanel() sets it back to 1 for the next round.
  PaiLapiz->scale = {};
  co_await seconds(1);
  shared<EstaticosQZ>().MolduraG7->picture = MolduraPreenchida;
  co_await hear(mark(target, true));
  ++rodadas == exercicios.count() ? endAfter(3) : showPanel();
}

}  // namespace moxa
