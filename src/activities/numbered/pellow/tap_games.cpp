/*
 * Runs the rules of the four tap games. A tap is dropped unless takesAnswers() agrees; a right one
 * goes through countRight(), and the feedback then runs as a sequence that takes the game to
 * finaliza() after the last answer. The finding game instead ends on a timer. In the shape and
 * colour games rightAnswers() also tells which shape or round is current, so the moment of
 * counting matters.
 */
#include "activities/numbered/pellow/tap_games.h"

#include "core/shuffle.h"
#include "kit/effects.h"

namespace moxa {
namespace {

// Changes the face inside the card, not the card itself, so the card's button and place are left
// alone.
void showOnCard(const Ref<Object>& card, const Picture& picture) {
  const Ref<Object> face = card->child("Picture");
  face->get<Image>()->picture = picture;
  popIn(face);
}

}  // namespace

// Disabling the button keeps a found thing from being counted twice.
void Game3CHA_Objetos::clicaObjeto() {
  if (!scriptPrincipal->takesAnswers()) return;
  scriptPrincipal->run(scriptPrincipal->sayFound(AudioObjeto));
  object()->get<Button>()->interactable = false;
  textoObjeto->hide();
  scriptPrincipal->chamaFim(object());
}

Sequence Game3CHA_Principal::sayFound(Clip word) {
  co_await hearBlocked(word);
  co_await hearBlocked(acAcerto);
  logDebug("CHEGO NO FIM");
}

void Game3CHA_Principal::chamaFim(const Ref<Object>& found) {
  constexpr float kEndSeconds = 4;
  countRight(found);
  addRightMark(found, 44);
  // The end is timed from the last find and does not wait for sayFound(), which runs beside it.
  if (isWon()) after(kEndSeconds, [this] { finaliza(); });
}

void Game3CHA_Principal::TocarErro(const Ref<Object>& tapped) {
  if (!takesAnswers()) return;
  logDebug("Audio Erro");
  showWrong(tapped);
  run(hearBlocked(acErro));
}

void Game4CHA_Principal::testaAcerto(int id) {
  if (!takesAnswers()) return;
  // Shapes are numbered in building order, so after two right answers only number 2 is accepted.
  if (id == rightAnswers()) return run(place(id));
  showWrong(pecasCima[id]);
  run(hearBlocked(acErro, kPauseAfterClip));
}

Sequence Game4CHA_Principal::place(int id) {
  constexpr float kFlightSeconds = 2;
  const Ref<Object> piece = pecasCima[id];
  const Ref<Object> slot = pecasBaixo[id];
  // Held from the start of the flight, since the answer is not counted until two seconds later and
  // another tap could start the same shape again.
  blocker->show();
  piece->get<Button>()->setEnabled(false);
  moveTo(piece, slot->position, kFlightSeconds);
  rotateTo(piece, posZ.at(id), kFlightSeconds);
  scaleTo(piece, slot->scale, kFlightSeconds);
  co_await seconds(kFlightSeconds);

  // The shape has landed, so its shadow slot can take full colour. Counting also moves the wanted
  // number on to the next shape.
  slot->get<Image>()->color = kWhite;
  countRight(piece);
  co_await hear(sons[id], kPauseAfterClip);
  co_await hearBlocked(acAcerto, kPauseAfterClip);
  if (isWon()) finaliza();
}

// The cards have been built face up, so they are mixed before the countdown lets the child study
// them.
void Game5CHA_Principal::onStart() {
  Randomizar::randomizaQualquerArray(Cartas);
  Randomizar::randomizaGO(Cartas);
  run(countDown());
}

Sequence Game5CHA_Principal::countDown() {
  blocker->show();
  for (; GuardaSegundos > 0; --GuardaSegundos) {
    Segundos->text = std::to_string(GuardaSegundos);
    co_await seconds(1);
  }
  blocker->hide();
  for (const auto& card : Cartas) showOnCard(card, CostaCarta);
  Segundos->object()->hide();
}

void Game5CHA_Principal::CliqueBotao(const Ref<Object>& card, int IDBotao) {
  if (!takesAnswers()) return;
  logDebug("Guarda GO{}", GuardaCarta1 ? 2 : 1);
  showOnCard(card, ImagemItem[IDBotao]);
  if (!GuardaCarta1) {
    GuardaCarta1 = card;
    IDCarta1 = IDBotao;
    logDebug("Guarda ID1\n{}", IDBotao);
    // With its button off, the first card cannot be tapped again and matched with itself.
    return card->get<Button>()->setEnabled(false);
  }
  logDebug("Guarda ID2\n{}", IDBotao);
  // Empties the memory before the result is known, so the next try starts fresh either way. The
  // button comes back on for a miss; a found pair is made unresponsive below.
  const Ref<Object> first = std::exchange(GuardaCarta1, {});
  first->get<Button>()->setEnabled(true);
  if (IDCarta1 != IDBotao) return run(noPair(first, card));

  logDebug("Par bateu");
  for (const auto& found : {first, card}) found->get<Button>()->interactable = false;
  showRight(first);
  // A pair counts once, although both cards show the right mark.
  countRight(card);
  run(pair(IDBotao));
}

Sequence Game5CHA_Principal::pair(int id) {
  blocker->show();
  play(SomItem[id]);
  co_await seconds(2);
  co_await hearBlocked(acAcerto);
  if (isWon()) finaliza();
}

Sequence Game5CHA_Principal::noPair(Ref<Object> first, Ref<Object> second) {
  showWrong(second);
  co_await hearBlocked(acErro, 0.2f);
  // Turned back only after the miss has been heard, which gives the child time to see both
  // pictures.
  for (const auto& card : {first, second}) showOnCard(card, CostaCarta);
  logDebug("par não bateu");
}

void Game7CHA_Principal::onStart() {
  sortRodada = uteis::RandomizaArrayInt(goal);
  setUpRound();
}

void Game7CHA_Principal::setUpRound() {
  Randomizar::randomizaGO(bts);
  // The count of right answers picks the round: after two, it is sortRodada[2]. A miss leaves the
  // count alone, so the same round returns with its buttons moved. Calling this after the last
  // answer would read past the end of the list.
  const Rodada& round = exercicio[sortRodada[rightAnswers()]];
  imagemLatas->picture = round.imagemLatas;
  for (const int i : numbers(bts.count())) showOnCard(bts[i], round.imagemMistura[i]);
}

void Game7CHA_Principal::testaAcerto(int id) {
  if (takesAnswers()) run(acertoOuErro(id));
}

Sequence Game7CHA_Principal::acertoOuErro(int id) {
  blocker->show();
  if (id == 0) {
    // Fetched before countRight(), which would already point to the next round.
    const Clip word = exercicio[sortRodada[rightAnswers()]].som;
    countRight(bts[id]);
    co_await hear(word, kPauseAfterClip);
  } else {
    showWrong(bts[id]);
  }
  co_await hearBlocked(id == 0 ? acAcerto : acErro, kPauseAfterClip);
  isWon() ? finaliza() : setUpRound();
}

}  // namespace moxa
