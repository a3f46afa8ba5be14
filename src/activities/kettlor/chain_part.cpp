/*
 * Counts answers within a part, turns the finished part into one win or loss in counters shared by
 * the chain, and then shows the next part or the score.
 */
#include "activities/kettlor/chain_part.h"

namespace moxa {

void partCounters::zero() {
  keys::acertosCalc.set(0);
  keys::errosCalc.set(0);
}

void partCounters::add(bool won) {
  const IntKey& counter = won ? keys::acertosCalc : keys::errosCalc;
  counter.set(counter.get() + 1);
}

void ChainPart::tally(bool right, const Ref<Object>& shownOn) {
  ++(right ? acertos : erros);
  logDebug("Tem {} acertos e {} erros.", acertos, erros);
  right ? showRight(shownOn) : showWrong(shownOn);
  // Comes last, so that listeners find the counts already updated.
  judged(right);
}

void ChainPart::handOff() {
  proximoGame->show();
  blocker->hide();
  object()->hide();
}

void ChainPart::endAfterPause() {
  countPart();
  after(hasWon() ? kPauseWhenWon : kPauseWhenLost, [this] { handOff(); });
}

void ChainPart::showScore() const { score.show(keys::acertosCalc.get(), keys::errosCalc.get()); }

}  // namespace moxa
