/*
 * Referees the card games of a challenge. A dropped card jumps home, and the place it leaves in
 * doing so is compared with it by name. ConfereAcerto then decides whether the drop counts,
 * tallies it and, after the deciding one, calls the subclass's end. The group game instead tests
 * the whole order after each swap.
 */
#include "activities/kettlor/cards.h"

#include "core/shuffle.h"

namespace moxa {

void CardsToPlaces::onStart() { Randomizar::randomizaGO(cards); }

bool CardsToPlaces::ConfereAcerto(bool acertou, const Ref<Object>& place) {
  if (audioTocando || hasEnded()) return false;
  tally(acertou, place);
  giveFeedback(acertou);
  // Runs once, since the guard above refuses drops after the deciding one.
  if (hasEnded()) end();
  return true;
}

void Game6_pt9::end() {
  if (hasWon()) play(clip(applausePath));
  endAfterPause();
}

Sequence Game6_pt10::ask() {
  btnAudio->interactable = false;
  audioTocando = true;
  co_await hearBlocked(clip(questionPath));
  btnAudio->interactable = true;
  audioTocando = false;
}

void Game6_pt10::end() {
  countPart();
  showScore();
}

void CardDrag::onDrag(const Pointer& pointer) {
  arrastando = true;
  nudge(object(), pointer.delta, somenteY, XFixo);
  object()->bringToFront();
}

void CardDrag::onEndDrag(const Pointer& /*pointer*/) {
  // Cleared before the jump, because onTriggerExit ignores exits during a drag and must act on
  // this one.
  arrastando = false;
  object()->setWorldPosition(posIni);
}

void CardDrag::onTriggerExit(Ref<Object> other) {
  if (arrastando || other->tag() != kCardPlaceTag) return;
  const bool right = other->name() == object()->name();
  if (!part->ConfereAcerto(right, other) || !right) return;
  // With its name changed, the place no longer matches another card that has the same letter.
  other->setName(other->name() + "Colisor");
  placed(other);
  object()->destroy();
  other->hide();
}

bool Game6_pt11::isInOrder() const {
  float sum = 0;
  // Swapping groups 248 apart whose parents are scaled 1 and 2 changes the sum by 248 - 124 = 124.
  for (const auto& group : grupos) sum += group->position.x;
  logDebug("===== {}", sum);
  return std::ranges::count(kRightSums, sum) > 0;
}

void Game6_pt11::onStart() {
  constexpr int kMostShuffles = 100;
  for (int shuffles = 0; shuffles < kMostShuffles && isInOrder(); ++shuffles) Randomizar::randomizaGO(grupos);
}

void Game6_pt11::testaAcerto() {
  constexpr float kTimeToRead = 3;
  if (hasEnded() || !isInOrder()) return;
  logDebug("ACERTOU");
  tally(true, grupos.back());
  giveFeedback(true);
  countPart();
  after(kTimeToRead, [this] { handOff(); });
}

Drag_game6_pt11::Drag_game6_pt11(const Ref<Game6_pt11>& scriptPrincipal) {
  podeArrastar = true;
  targetTag = kGroupTag;
  goesBackAfterTest = false;
  dropped += [this, scriptPrincipal](const Ref<Object>& group, const Ref<Object>& other) {
    logDebug("Colidiu");
    const Vec2 place = other->worldPosition();
    // Goes home first, so that the other group receives the home position and not the drop point.
    goBack();
    other->setWorldPosition(group->worldPosition());
    group->setWorldPosition(place);
    scriptPrincipal->testaAcerto();
  };
}

void Drag_game6_pt11::onBeginDrag(const Pointer& pointer) {
  LastTouchedDrag::onBeginDrag(pointer);
  object()->parent()->bringToFront();
}

}  // namespace moxa
