/*
 * Runs a dictation as a chain in which each step starts the next: the start button deals the round
 * order, a round shows its panel and asks its question, a tap is judged and answered with sound,
 * and then a round or the ending follows. numRodada is both the number of rounds won and the
 * position in the dealt order, so a miss leaves it alone and the same round comes back. A tap
 * locks the buttons, and the next round frees them.
 */
#include "activities/rombel_dictation/round_engine.h"

#include "core/shuffle.h"
#include "kit/effects.h"

namespace moxa {
namespace {

constexpr float kChestSeconds = 6;

}  // namespace

void DictationRounds::onStart() {
  onClick(find("btnInicio"), [this] { iniciaJogo(); });
  telaJogo->hide();
  setInteractable(false);
}

void DictationRounds::iniciaJogo() {
  find("btnInicio")->hide();
  comeco->hide();
  blocker->hide();
  telaJogo->show();
  if (BTRepetir) logDebug("TEM BOTÃO REPETIR");
  if (BTRepetir && textoRepetirBT) addRepeatCaption(BTRepetir, *textoRepetirBT);

  // Round numbers start at 1 while the panels start at "rodada0", hence the round - 1 when a panel
  // is looked up.
  sortNumRodadas = numbers(totalRodadas, 1);
  if (randomizarRodadas) Randomizar::randomizaNumero(sortNumRodadas);
  for (const int i : numbers(totalRodadas)) objRodadas.push_back(find(fmt::format("rodada{}", i)));
  proximarodada(false);
}

void DictationRounds::proximarodada(bool repetindoRodada) {
  logDebug("PROXIMA RODADA");
  const int round = sortNumRodadas[numRodada];
  if (frasePerguntaText) frasePerguntaText->text = frase_pergunta.empty() ? "" : frase_pergunta[round];
  for (const auto& panel : objRodadas) panel->setShown(panel == objRodadas[round - 1]);

  botoesAlternativas.clear();
  for (const int i : numbers(quantAlternativas)) {
    botoesAlternativas.push_back(find(fmt::format("alternativa{}", i)));
    // A repeated round finds its buttons with their handlers on already.
    if (!repetindoRodada) onClick(botoesAlternativas[i], [this, i] { testarAcerto(i); });
    if (alternativa_tamanho_real) botoesAlternativas[i]->firstInside<Image>()->setNativeSize();
  }
  temSomFrase_pergunta ? run(askQuestion()) : setInteractable(true);
}

void DictationRounds::repetirSom() {
  if (!temSomFrase_pergunta) return;
  // A question that is still being asked gives way, or its end would free the buttons in the middle of the feedback.
  stopSequences();
  object()->getOrAdd<AudioSource>()->stop();
  run(askQuestion());
}

// Both blocking manners take the hearBlocked path here; they differ only in giveFeedback.
Sequence DictationRounds::askQuestion() {
  setInteractable(false);
  const Clip question = roundClip(numRodada);
  co_await (manner_.blocks == Blocks::never ? hear(question) : hearBlocked(question));
  setInteractable(true);
}

void DictationRounds::testarAcerto(int resposta) {
  const bool acertou = resposta == 0;
  logDebug("______________> {}\nTESTAR ACERTO\n{}", resposta, acertou ? "ACERTOU" : "ERROU");
  setInteractable(false);
  if (acertou) {
    // Counted before the feedback plays, so the answer sentence is that of position numRodada - 1.
    ++numRodada;
    aniAcertoOBJ->show();
  } else {
    ++erros;
    showWrong(botoesAlternativas[resposta]);
  }
  run(giveFeedback(acertou));
}

Sequence DictationRounds::giveFeedback(bool acertou) {
  blocker->setShown(manner_.blocks == Blocks::duringAllSounds);
  const bool saysSentence = acertou && temSomFraseResposta;
  if (saysSentence) co_await hear(roundClip(numRodada - 1, "R"));
  // A miss gets acErro in any case. A hit gets acAcerto unless a sentence was said and
  // temSomAcertoAposSomFrase is off.
  if (!saysSentence || temSomAcertoAposSomFrase) co_await hear(acertou ? acAcerto : acErro);
  blocker->hide();
  aniAcertoOBJ->hide();
  verificaFimJogo(acertou);
}

void DictationRounds::verificaFimJogo(bool acertou) {
  logDebug("numRodada: {}  -  totalRodadas: {}", numRodada, totalRodadas);
  if (numRodada == totalRodadas || hasTooManyErrors(erros)) {
    (score() < kPassMark ? animacaoPerdeu : animacaoBau)->show();
    return after(kChestSeconds, [this] { finalizaJogo(); });
  }
  proximarodada(!acertou);
  // This has to follow proximarodada, whose question locks the repeat button along with the
  // answers.
  if (acertou && BTRepetir && manner_.repeatsDuringNextQuestion) BTRepetir->interactable = true;
}

void DictationRounds::finalizaJogo() {
  // Whole points, rounded down: 7 rounds won of 9 give 70 / 9 = 7.
  const int pontos = numRodada * 10 / totalRodadas;
  logDebug("PONTOS É: {}", pontos);
  finishLessonVisit(score());
  finish(pontos);
}

void DictationRounds::setInteractable(bool interactable) {
  if (interactable) logDebug("Liberar botoes");
  for (const auto& answer : botoesAlternativas) answer->get<Button>()->interactable = interactable;
  if (BTRepetir) BTRepetir->interactable = interactable;
}

// The position is a place in the dealt order, not a round number: with the order 3, 1, 2, position
// 0 and "R" give "Sons/<nomeGame>_3R".
Clip DictationRounds::roundClip(int position, const char* suffix) const {
  return clip(fmt::format("Sons/{}_{}{}", nomeGame, sortNumRodadas[position], suffix));
}

}  // namespace moxa
