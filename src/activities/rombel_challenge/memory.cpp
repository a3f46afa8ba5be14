/*
 * Runs two memory games, in which cards lie open for some seconds, are turned over and are then
 * matched by taps. The first finds a pair by the digit that ends the cards' names, the second by
 * equal pictures in dealt_. Both hold the first choice in a member and empty it before the pair is
 * judged, so that the next choice starts a new pair.
 */
#include "activities/rombel_challenge/memory.h"

#include "activities/framework/scene_parts.h"
#include "activities/rombel_challenge/turning_card.h"
#include "core/shuffle.h"

namespace moxa {
namespace {

// carta4 and carta14 both give 4. One digit allows ten pairs at most.
int idOf(const Ref<Object>& card) { return card->name().back() - '0'; }

Clip wordOfPair(int id) { return clip(ScriptPrincipal_cha_48_Game9::kStem + std::to_string(id + 1)); }

// An open card takes no taps, so it cannot be matched with itself.
void open(const Ref<Object>& card, bool isOpen) {
  turnCard(card, isOpen);
  card->get<Button>()->interactable = !isOpen;
}

}  // namespace

void ScriptPrincipal_cha_48_Game9::onStart() { Randomizar::randomizaGO(figuras); }

void ScriptPrincipal_cha_48_Game9::begin() {
  blocker->show();
  after(tempoEspera, [this] {
    for (const auto& card : figuras) turnCard(card, false);
    blocker->hide();
  });
}

void ScriptPrincipal_cha_48_Game9::clicaCarta(const Ref<Object>& carta) {
  if (!podeTocar) return;
  if (figurasAcertadas.contains(idOf(carta))) return run(soToca(idOf(carta)));
  open(carta, true);
  if (primeiraCarta) return run(testPair(std::exchange(primeiraCarta, {}), carta));
  logDebug("{}", idOf(carta));
  primeiraCarta = carta;
}

Sequence ScriptPrincipal_cha_48_Game9::soToca(int id) {
  podeTocar = false;
  co_await hear(wordOfPair(id));
  podeTocar = true;
}

// The Refs are taken by value, because the caller's temporary is gone once the sequence waits.
Sequence ScriptPrincipal_cha_48_Game9::testPair(Ref<Object> first, Ref<Object> second) {
  const bool isPair = idOf(first) == idOf(second);
  logDebug("{}", isPair ? "certo" : "erro");
  for (const auto& card : {first, second}) isPair ? showRight(card) : showWrong(card);
  if (isPair) {
    figurasAcertadas.push_back(idOf(first));
    if (pairsFound() == kPairs) endAfter(3);
    co_await hearBlocked(wordOfPair(idOf(first)));
  }
  co_await hearBlocked(isPair ? acAcerto : acErro);
  for (const auto& card : {first, second}) {
    turnCard(card, isPair);
    // Set apart from turnCard, since `open` would lock a found card, which must still say its word
    // when tapped.
    card->get<Button>()->interactable = true;
  }
}

Sequence Game7::deal() {
  blocker->show();
  rng().shuffle(Frutas);
  dealt_.clear();
  // Fruits leave Frutas as they are dealt, so the second turn gets five new ones.
  for (int pair = 0; pair < kPairs; ++pair) {
    dealt_.insert(dealt_.end(), 2, Frutas.back());
    Frutas.pop_back();
  }
  rng().shuffle(dealt_);
  for (const int i : numbers(cartas.count())) {
    pictureOn(cartas[i])->picture = dealt_[i].imagem;
    open(cartas[i], true);
  }
  co_await seconds(8);
  for (const auto& card : cartas) open(card, false);
  blocker->hide();
}

void Game7::SelecionaCarta(int carta) { run(turnUp(carta)); }

Sequence Game7::turnUp(int carta) {
  open(cartas[carta], true);
  co_await hearBlocked(dealt_[carta].audio);
  if (objSelecionado1) {
    co_await confereSeAcertou(*std::exchange(objSelecionado1, std::nullopt), carta);
  } else {
    objSelecionado1 = carta;
  }
}

Sequence Game7::confereSeAcertou(int first, int second) {
  constexpr float kLook = 0.5f;
  const bool isPair = dealt_[first].imagem == dealt_[second].imagem;
  if (isPair) {
    logDebug("obj 1{}\nobj 2{}", cartas[std::min(first, second)]->name(), cartas[std::max(first, second)]->name());
    logDebug("obj sel 1{}\nobj sel 2{}", cartas[first]->name(), cartas[second]->name());
  }
  for (const int card : {first, second}) isPair ? showRight(cartas[card]) : showWrong(cartas[card]);
  blocker->show();
  const float length = play(isPair ? acAcerto : acErro);
  co_await seconds(kLook);
  for (const int card : {first, second}) open(cartas[card], isPair);
  // The count runs on over both turns: 5 leads to a new deal, which lifts the blocker itself, and
  // 10 ends the game.
  if (isPair && ++respondidas % kPairs == 0) co_return co_await confereTurno();
  co_await seconds(length - kLook);
  blocker->hide();
}

Sequence Game7::confereTurno() {
  if (respondidas == kTurns * kPairs) co_return endAfter(0);
  for (const auto& card : cartas) open(card, false);
  // Gives the cards time to close before deal() changes their pictures.
  co_await seconds(1);
  co_await deal();
}

}  // namespace moxa
