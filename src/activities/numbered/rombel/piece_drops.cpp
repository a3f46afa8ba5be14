/*
 * Carries the rules of the games in which pieces are dropped on targets. A drop reaches
 * ChamaTestaAcerto, which asks fits, then locks the piece and hands over to the game's own placed
 * coroutine; that one shows the result and counts, then opens the way for the next piece or ends
 * the game. The prompted games add a cycle of their own, from nextRound through ask to the next
 * drop. Pieces and targets are matched by digits in their names, so the names must follow the
 * pattern that each game reads. Game4Cha stands apart: it just counts and praises.
 */
#include "activities/numbered/rombel/piece_drops.h"

#include "core/shuffle.h"

namespace moxa {
namespace {

// Reads a single character, counted from the end: for "col1_4", a `fromEnd` of 1 gives 4 and 3
// gives 1. Names that differ only in a tens digit look alike, and at() throws on a name that is
// too short.
int digitOf(const Ref<Object>& object, size_t fromEnd = 1) {
  return object->name().at(object->name().size() - fromEnd) - '0';
}

}  // namespace

void PieceDropGame::ChamaTestaAcerto(const Ref<Object>& piece) {
  if (hasEnded()) return;
  const Ref<DragAndDrop2> drag = piece->get<DragAndDrop2>();
  if (!fits(piece, drag->colisor)) return run(hearBlocked(mark(piece, false)));
  // The clip that mark returns is not used here; placed() chooses the sounds for a right drop.
  mark(drag->colisor, true);
  blocker->show();
  drag->setEnabled(false);
  run(placed(piece, drag->colisor));
}

bool PieceDropGame::fits(const Ref<Object>& piece, const Ref<Object>& target) const {
  return digitOf(piece) == digitOf(target);
}

void PieceDropGame::countPiece() { ++rodadas == pecas.count() ? endAfter(2) : blocker->hide(); }

void Game1Cha::onStart() {
  Randomizar::randomizaList(pecas);
  Randomizar::randomizaList(imagensCol);
}

Sequence Game1Cha::placed(Ref<Object> piece, Ref<Object> target) {
  // "col3" sits on "conjunto2", so its set is index 1 of `conjuntos` and `audios`.
  const int set = digitOf(target->parent()) - 1;
  piece->setWorldPosition(target->worldPosition());
  co_await hear(acAcerto);
  if (++conjuntos[set] == 2) co_await hear(audios[set]);
  countPiece();
}

void Game2Cha::onStart() { Randomizar::randomizaList(pecas); }

Sequence Game2Cha::placed(Ref<Object> piece, Ref<Object> target) {
  piece->hide();
  target->get<Image>()->color.a = 1;
  co_await hear(acAcerto, 0.5f);
  co_await hear(audios[digitOf(piece) - 1]);
  if (++rodadas < pecas.count()) co_return blocker->hide();

  FundoBranco->hide();
  endAfter(play(somMontanha));
  rotateTo(montanha, 38, 3).ease(Ease::quartIn);
  moveTo(montanha, {-220, -660}, 3).ease(Ease::quintIn);
}

void PromptedDropGame::onStart() {
  sorteiaRodada = numbers(pecas.count(), 1);
  Randomizar::randomizaNumero(sorteiaRodada);
  nextRound();
}

void PromptedDropGame::nextRound() {
  // Comes first because asked() has no entry for `rodadas` once all pieces are placed.
  if (rodadas == pecas.count()) return endAfter(0);
  blocker->show();
  after(1, [this] { Repetir(); });
}

Sequence PromptedDropGame::ask() {
  showWhereItGoes();
  co_await hearBlocked(audios[asked() - 1]);
}

bool PromptedDropGame::fits(const Ref<Object>& piece, const Ref<Object>& /*target*/) const {
  return digitOf(piece) == asked();
}

bool Game5Cha::fits(const Ref<Object>& piece, const Ref<Object>& target) const {
  // Piece 4 gives 0 and goes to target 1; piece 7 gives 1 and goes to target 2.
  return PromptedDropGame::fits(piece, target) && digitOf(target) - 1 == asked() % 2;
}

void Game5Cha::showWhereItGoes() {
  evenMarker->setShown(asked() % 2 == 0);
  oddMarker->setShown(asked() % 2 == 1);
}

Sequence Game5Cha::placed(Ref<Object> piece, Ref<Object> /*target*/) {
  piece->hide();
  play(acAcerto);
  co_await seconds(0.03f);
  ++rodadas;
  nextRound();
}

void Game6Cha::onStart() {
  Randomizar::randomizaList(pecas);
  PromptedDropGame::onStart();
}

Sequence Game6Cha::placed(Ref<Object> piece, Ref<Object> target) {
  piece->setWorldPosition(target->worldPosition());
  // Done after 0.8 + 2 = 2.8 s, within the 3 s wait before the piece is hidden.
  scaleTo(piece, 0, 2).delay(0.8f).ease(Ease::backIn);
  play(acAcerto);
  co_await seconds(3);
  piece->hide();
  ++rodadas;
  nextRound();
}

void Game7Cha::onStart() {
  Randomizar::randomizaList(pecas);
  Randomizar::randomizaList(imagensCol);
  // After the shuffle, so that each ring lies where the picture of the same index has ended up.
  for (const int i : numbers(imagensCol.count())) imagensCompletas[i]->setWorldPosition(imagensCol[i]->worldPosition());
  for (const auto& piece : pecas) piece->get<Image>()->alphaHitThreshold = 0.01f;
}

Sequence Game7Cha::placed(Ref<Object> piece, Ref<Object> target) {
  const int whole = digitOf(target, 3);
  const bool isComplete = ++completos[whole] == 2;
  piece->setWorldPosition(target->worldPosition());
  imagensCompletas[whole]->setShown(isComplete);
  co_await hear(acAcerto);
  if (isComplete) co_await hear(pairCompleted);
  countPiece();
}

void Game10Cha::onStart() {
  sorteiaRodada = uteis::RandomizaArrayInt(kPuzzles);
  for (const auto& piece : pecas) posImgs.push_back(piece->worldPosition());
  run(layOut());
}

Sequence Game10Cha::layOut() {
  const QuebraCabeca& puzzle = rodada[sorteiaRodada[rodadas]];
  guide->picture = imagemCompleta->picture = puzzle.imgCompleta;
  for (const int i : numbers(pecas.count())) {
    pecas[i]->setWorldPosition(posImgs[i]);
    pecas[i]->get<Image>()->picture = puzzle.imgs[i];
    pecas[i]->get<DragAndDrop2>()->setEnabled(true);
  }
  Randomizar::randomizaList(pecas);
  co_await seconds(0.2f);
  for (const auto& target : col) target->get<Collider>()->setEnabled(true);
  blocker->hide();
}

Sequence Game10Cha::placed(Ref<Object> piece, Ref<Object> target) {
  piece->setWorldPosition(target->worldPosition());
  // A filled slot stops taking pieces until layOut() switches it on for the next puzzle.
  target->get<Collider>()->setEnabled(false);
  if (++encaixadas < pecas.count()) {
    play(acAcerto);
    co_return blocker->hide();
  }
  imagemCompleta->object()->show();
  co_await hear(rodada[sorteiaRodada[rodadas]].som);
  co_await hear(roundCompleted, 1.5f);
  encaixadas = 0;
  if (++rodadas == kPuzzles) co_return endAfter(2);
  imagemCompleta->object()->hide();
  co_await layOut();
}

Sequence Game4Cha::praise() {
  // Counted before the first wait, so the heading can show it at once and `isLast` belongs to this
  // chore.
  const bool isLast = ++rodadas == kChores;
  blocker->show();
  co_await seconds(1);
  co_await holdFor(acAcerto, 1);
  if (!isLast) co_return;
  quartoArrumado->show();
  endAfter(8);
}

}  // namespace moxa
