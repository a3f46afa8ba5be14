/*
 * Judges pieces dropped on numbered targets and plays what follows a right drop. The piece
 * compares its own number with the target's and reports to the game, which counts the answer and
 * starts LiberaAcao() with whether it was the last. The games differ in that sequence: how long
 * they wait, when they block input, and whether they move to another exercise before finaliza()
 * ends the game.
 */
#include "activities/numbered/pellow/drag_games.h"

#include "core/shuffle.h"
#include "kit/effects.h"

namespace moxa {

void Game1CHA_Drag::onStart() {
  startPosition = object()->worldPosition();
  targetTag = "peca";
  goesBackAfterTest = false;
  dropped += [this](const Ref<Object>& /*piece*/, const Ref<Object>& target) { testDrop(target); };
}

void Game1CHA_Drag::onBeginDrag(const Pointer& pointer) {
  LastTouchedDrag::onBeginDrag(pointer);
  onDrag(pointer);
}

void Game1CHA_Drag::onEndDrag(const Pointer& pointer) {
  LastTouchedDrag::onEndDrag(pointer);
  // Read after the base class has ended the drag: a piece locked by a right drop stays where it
  // is, any other returns to where it was at the start.
  if (podeArrastar) object()->setWorldPosition(startPosition);
}

void Game1CHA_Drag::testDrop(const Ref<Object>& target) {
  // A drop made while the game takes no answers is not judged, so it counts neither as right nor
  // as a miss.
  if (!scriptPrincipal->takesAnswers()) return;
  logDebug("Colidiu");
  // The number is what remains of the name: "colisor3" accepts the piece whose itemID is 3.
  const bool right = parseInt(replaceAll(target->name(), "colisor", "")) == itemID;
  scriptPrincipal->testarAcerto(right, target);
  if (!right) return;
  podeArrastar = false;
  if (objCerto) {
    objCerto->object()->show();
    objCerto->color = kWhite;
  }
  if (word) scriptPrincipal->play(word);
  if (desativaPorta) desativaPorta->hide();
  object()->hide();
}

void PellowDragGame::testarAcerto(bool right, const Ref<Object>& target) {
  if (!right) {
    showWrong(target);
    return playMiss();
  }
  countRight(target);
  // isWon() is asked after countRight(), so that this drop is included.
  run(LiberaAcao(isWon()));
}

void PellowDragGame::playMiss() {
  constexpr float kEchoVolume = 0.3f;
  logDebug("ERRADOOOOOOOOOOOOOOOOOO");
  play(acErro);
  play(acErro, kEchoVolume);
}

// One piece, drawn at random, is put in its place as a gift. It is locked and counted as right, so
// the goal must include it. This needs at least one piece, and an objCerto on each.
void Game1CHA_Principal::onStart() {
  const Ref<Game1CHA_Drag> given = objetos[rng().draw(0, objetos.count() - 1)];
  given->object()->setWorldPosition(given->objCerto->object()->worldPosition());
  given->podeArrastar = false;
  countRight(given->object());
}

Sequence Game1CHA_Principal::LiberaAcao(bool isLast) {
  co_await hear(acAcerto);
  if (!isLast) co_return;
  logDebug("ACABOU");
  play(acBike);
  co_await seconds(2);
  finaliza();
}

Sequence Game2CHA_Principal::LiberaAcao(bool isLast) {
  // Waits for the length of the clip without starting it here.
  co_await seconds(acAcerto.length);
  if (isLast) finaliza();
}

// Input is blocked for two seconds, with the sound in the middle. The last drop waits one second
// more.
Sequence Game6CHA_Principal::LiberaAcao(bool isLast) {
  logDebug("ACERTô");
  blocker->show();
  co_await seconds(1);
  play(acAcerto);
  co_await seconds(1);
  blocker->hide();
  if (!isLast) co_return;
  co_await seconds(1);
  finaliza();
}

Sequence Game8CHA_Principal::LiberaAcao(bool isLast) {
  blocker->show();
  co_await seconds(acAcerto.length);
  co_await hearBlocked(acAcerto);
  afterFeedback(isLast);
  if (!isLast) co_return;
  co_await seconds(acAcerto.length);
  finaliza();
}

void Game9CHA_Principal::onStart() {
  shuffleRounds();
  logDebug("aqui chegou fio");
  ExRodada[0]->show();
}

void Game9CHA_Principal::shuffleRounds() {
  Randomizar::randomizaQualquerArray(ExRodada);
  for (const auto& group : Sorteia) Randomizar::randomizaGO(group);
}

// Steps to the next exercise without a range check, so callers must not use it on the last round.
void Game9CHA_Principal::AvancaRodada() {
  ExRodada[rodadaAtual]->hide();
  ExRodada[++rodadaAtual]->show();
}

void Game9CHA_Principal::afterFeedback(bool isLast) {
  if (isLast) return;
  AvancaRodada();
  logDebug("aqui chegou {}", rodadaAtual);
}

void Game10CHA_Principal::onStart() {
  shuffleRounds();
  ExRodada[0]->show();
}

Sequence Game10CHA_Principal::LiberaAcao(bool isLast) {
  logDebug("ACERTOU");
  PortaFechada->show();
  // Not a coroutine itself: the door is shown as soon as this is called, before the inherited
  // sequence begins to wait.
  return Game9CHA_Principal::LiberaAcao(isLast);
}

void Game10CHA_Principal::afterFeedback(bool isLast) {
  PortaFechada->hide();
  // The last round has no next exercise to step to, so its own is just hidden.
  isLast ? ExRodada[rodadaAtual]->hide() : AvancaRodada();
}

}  // namespace moxa
