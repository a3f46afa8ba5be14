/*
 * Counts right answers towards the goal, holds a listen button while its prompt is heard, and
 * reports the end to the adventure map.
 */
#include "activities/numbered/pellow/pellow_game.h"

#include "kit/effects.h"
#include "maps/pellow/adventure.h"

namespace moxa {

void PellowGame::countRight(const Ref<Object>& answer) {
  showRight(answer);
  // Comparing for equality right after the increment raises `won` once, not again on later calls.
  if (++rightAnswers_ == goal) won();
}

Sequence PellowGame::ask(Clip prompt, Ref<Button> listenButton, float extra) {
  listenButton->interactable = false;
  co_await hearBlocked(prompt, extra);
  listenButton->interactable = true;
}

void PellowGame::finaliza() {
  if (!endLine.empty()) logDebug("{}", endLine);
  blocker->show();
  principalAdventureZX::completouAtvZX();
  if (!reportedLine.empty()) logDebug("{}", reportedLine);
}

}  // namespace moxa
