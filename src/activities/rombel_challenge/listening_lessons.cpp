/*
 * Runs two listening games as sequences that wait for clips while a blocker keeps taps away. Game1
 * walks through its pictures by two indexes, and a right tap moves on to the next thing or the
 * next picture. Game10 keeps two lists of the same three picture numbers, one in the order of the
 * sounds and one by card, and a tap is right when both agree.
 */
#include "activities/rombel_challenge/listening_lessons.h"

#include "activities/framework/scene_parts.h"
#include "activities/rombel_challenge/turning_card.h"
#include "core/shuffle.h"

namespace moxa {

void Game1::begin() {
  listaImagens[questaoAtual].imagem->show();
  TocarSomSubQuestao();
}

void Game1::ClicouCerto(const Ref<Object>& objClicado) {
  logDebug("{}", objClicado->name());
  if (objClicado != asked().object) {
    showWrong(objClicado);
    return ButtonErrado();
  }
  logDebug("Questao atual{}\nsubQuestaoAtual{}", listaImagens[questaoAtual].things.count(), subQuestaoAtual);
  showRight(objClicado);
  objClicado->child("Color")->show();
  ++found_;
  run(goOn());
}

// The blocker stays up until the next prompt has been said, so that a finished picture takes no more taps.
Sequence Game1::goOn() {
  blocker->show();
  co_await hear(acAcerto);
  const Question& question = listaImagens[questaoAtual];
  if (++subQuestaoAtual < question.things.count()) co_return TocarSomSubQuestao();

  question.completo->show();
  if (questaoAtual + 1 == listaImagens.count()) co_return endAfter(2);
  co_await seconds(2);
  question.imagem->hide();
  ++questaoAtual;
  // Both indexes must be set before begin(), since asked() reads the two of them.
  subQuestaoAtual = 0;
  begin();
}

float Game10::tocarSom(const Clip& sound) {
  constexpr float kPause = 5;
  blocker->show();
  // The timers run independently, so an earlier clip's timer can lift the blocker during a later
  // clip. BtnCarta therefore tests `tocando` as well.
  after(play(sound) + kPause, [this] { blocker->hide(); });
  return sound.length;
}

Sequence Game10::EmbaralharLista() {
  blocker->show();
  cartasSelecionadas = uteis::RandomizaArrayInt(ListaImagens.count());
  cartasSelecionadas.resize(kCards);
  // With the sounds {5, 0, 3} and the cards {3, 5, 0}, card 1 is the first right answer.
  PosicaoBtn = cartasSelecionadas;
  rng().shuffle(PosicaoBtn);
  for (const int i : numbers(kCards)) pictureOn(ListaCartas[i])->picture = ListaImagens[PosicaoBtn[i]];
  co_await seconds(10);
  for (const auto& card : ListaCartas) turnCard(card, false);
  co_await sayAll();
  blocker->hide();
}

Sequence Game10::sayAll() {
  tocando = true;
  for (const int index : cartasSelecionadas) co_await seconds(tocarSom(ListaAudios[index]));
  tocando = false;
}

void Game10::BtnSom() {
  if (!tocando) run(sayAll());
}

void Game10::BtnCarta(int carta) {
  if (tocando) return;
  const Ref<Object> card = ListaCartas[carta];
  turnCard(card, true);
  if (PosicaoBtn[carta] != cartasSelecionadas[questaoAtual]) {
    showWrong(card);
    // Unless an earlier clip's pause ran out meanwhile and the card was found after all.
    return after(tocarSom(acErro), [card] { turnCard(card, !card->get<Button>()->isEnabled()); });
  }
  showRight(card);
  tocarSom(acAcerto);
  // A disabled button marks the card as found; the timer of an earlier miss reads that and leaves
  // it face up.
  card->get<Button>()->setEnabled(false);
  if (++questaoAtual == kCards) endAfter(1.5f);
}

}  // namespace moxa
