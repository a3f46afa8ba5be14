/*
 * Runs a game in two parts. In the first, layOutRound deals six things and six shapes, ask speaks
 * a pair, and acertouFormas judges each drop. After the last round beginTangrams swaps the scene
 * over; from then on each placed piece is counted, and showAnimal plays the finished figure and
 * opens the next.
 */
#include "activities/rombel_challenge/shapes_and_tangram.h"

#include "activities/framework/scene_parts.h"
#include "core/shuffle.h"

namespace moxa {

void qz2_cha_ScriptPrincipal_g3::layOutRound() {
  // The two orders are shuffled apart, so pairs change. If the first entries are thing 4 and shape
  // 2, itens[0] and formas[0] show those, and ask speaks sounds 4 and 2 for question 0.
  Randomizar::randomizaNumero(sortRodadaFormas);
  Randomizar::randomizaNumero(sortRodadaItens);
  // A joined copy lets things and shapes trade places across the whole grid, while itens and
  // formas keep the order that isPair depends on.
  List<Ref<Object>> cards = itens;
  cards.insert(cards.end(), formas.begin(), formas.end());
  Randomizar::randomizaGO(cards);
  for (const int k : numbers(kQuestions)) {
    pictureOn(itens[k])->picture = itensSprites[rodadaAtual].rodadaItens[sortRodadaItens[k]];
    pictureOn(formas[k])->picture = itensSprites[rodadaAtual].rodadaFormas[sortRodadaFormas[k]];
  }
  // Brings back the cards that right answers hid in the round before.
  for (const auto& card : cards) card->show();
  tocarSom();
}

Sequence qz2_cha_ScriptPrincipal_g3::ask() {
  const ItensSprites& round = itensSprites[rodadaAtual];
  co_await LiberaAcao(round.rodadaSonsItens[sortRodadaItens[numPerguntaAtual]]);
  co_await hearBlocked(round.rodadaSonsFormas[sortRodadaFormas[numPerguntaAtual]]);
}

bool qz2_cha_ScriptPrincipal_g3::isPair(const Ref<Object>& dragged, const Ref<Object>& target, int k) const {
  return (dragged == itens[k] && target == formas[k]) || (dragged == formas[k] && target == itens[k]);
}

void qz2_cha_ScriptPrincipal_g3::acertouFormas(const Ref<Object>& dragged, const Ref<Object>& target) {
  const auto pairs = [&](int k) { return isPair(dragged, target, k); };
  // This affects the log alone: a true pair that belongs to another question still counts as a
  // miss below.
  if (std::ranges::any_of(numbers(kQuestions), pairs)) logDebug("Acertou");
  if (!pairs(numPerguntaAtual)) {
    logDebug("ERRADOOOOOOOOOOOOOOOOOO");
    showWrong(target);
    return run(erro());
  }
  logDebug("CERTOOOOOOOOOOOOOOOOOOO");
  showRight(target);
  dragged->hide();
  target->hide();
  run(acerto());
}

Sequence qz2_cha_ScriptPrincipal_g3::acerto() {
  co_await LiberaAcao(acAcerto);
  if (++numPerguntaAtual < kQuestions) co_return tocarSom();
  // Reset before layOutRound, which asks a question straight away and would otherwise index past
  // the sixth.
  numPerguntaAtual = 0;
  ++rodadaAtual < kRounds ? layOutRound() : beginTangrams();
}

Sequence qz2_cha_ScriptPrincipal_g3::erro() {
  co_await LiberaAcao(acErro);
  // numPerguntaAtual is untouched, so the same question stands for another try.
  blocker->hide();
}

void qz2_cha_ScriptPrincipal_g3::beginTangrams() {
  logDebug("Começa o jogo TRANGRAM");
  keys::rewardLesson(kRombel2).set(gravaD->Game);
  for (const auto& part : {jogoDidatico, tiraAudio, tiraDica, blocker}) part->hide();
  jogoTangram->show();
}

void qz2_cha_ScriptPrincipal_g3::terminaQuebraCabeca() {
  if (++pecasEncaixadas == kPieces) run(showAnimal());
}

Sequence qz2_cha_ScriptPrincipal_g3::showAnimal() {
  // Bound before the index rises, so the figure hidden after the wait is the finished one.
  const tangram& done = rodadasTangram[rodadaAtualTangram];
  done.jogo->hide();
  done.animacao->show();
  // Equals the 6 given to the "walk" state in the scene builder; change the two together.
  co_await seconds(6);
  done.rodada->hide();
  if (++rodadaAtualTangram == kTangrams) co_return endAfter(0);
  pecasEncaixadas = 0;
  rodadasTangram[rodadaAtualTangram].rodada->show();
}

void qz2_cha_ScriptObjs_g3::onTriggerStay(Ref<Object> other) {
  logDebug("COLI");
  LastTouchedDrag::onTriggerStay(other);
}

void qz2_cha_ScriptObjs_g3::onTriggerExit(Ref<Object> other) {
  logDebug("COLI");
  LastTouchedDrag::onTriggerExit(other);
}

void qz2_cha_ScriptPrincipal_g3::tocarSomAnimal(const std::string& animation) {
  // A name's position in kTangramAnimations is also its tangram's index: "galoAnim" plays the
  // sound of tangram 1. An unknown name gives a negative index and plays nothing.
  if (const int index = kTangramAnimations.indexOf(animation); index >= 0) play(rodadasTangram[index].audioAnimal);
}

}  // namespace moxa
