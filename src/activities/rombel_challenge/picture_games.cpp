/*
 * Plays games of rounds that are answered on picture buttons. begin() makes the buttons and the
 * order of the rounds; a round then runs from proximarodada through ask to the taps, which a
 * subclass tests in testarAcerto before it calls judge. giveFeedback counts the win or miss, plays
 * the clips and lets verificaFimJogo end the game or go on. Clips and pictures are found by names,
 * many of them built from nomeGame and the round number.
 */
#include "activities/rombel_challenge/picture_games.h"

#include "activities/framework/scene_parts.h"
#include "core/shuffle.h"

namespace moxa {
namespace {

constexpr float kDimmed = 0.5f;

}  // namespace

Ref<Object> criaBotao::novoBotaoIMG(const Ref<Object>& panel, Vec2 tamanho, const std::string& nomeBotao) {
  return addCard(panel, nomeBotao, {}, {}, tamanho)->add<Button>()->object();
}

Ref<Object> criaBotao::novoBotao(const Ref<Object>& panel, Vec2 tamanho, float tamanhoFont, Color cor,
                                 const std::string& nomeBotao) {
  Ref<Object> button = novoBotaoIMG(panel, tamanho, nomeBotao);
  addText(button, "Texto", "TEXTO", {}, tamanho, tamanhoFont, cor);
  return button;
}

void PictureGame::begin() {
  for (const int k : numbers(quantAlternativas)) {
    const std::string name = fmt::format("alternativa{}", k);
    botoesAlternativas.push_back(criaBotao::novoBotaoIMG(panelDidatico->object(), tamanhoAlternativas, name));
    // k is bound for the whole game, so a subclass has to keep its pictures and answers matched to
    // it.
    onClick(botoesAlternativas[k], [this, k] { testarAcerto(k); });
  }
  // Once only: from here on the game deals the places itself.
  panelDidatico->arrange();
  panelDidatico->setEnabled(false);
  dealPictures();
  if (BTRepetir && textoRepetirBT) addRepeatCaption(BTRepetir, *textoRepetirBT);
  // Rounds count from 1, as the clips do. With the order {3, 1, 2} the first question is clip 3.
  sortNumRodadas = numbers(totalRodadas, 1);
  if (randomizarRodadas) Randomizar::randomizaNumero(sortNumRodadas);
  proximarodada(false);
}

void PictureGame::showOnButton(int k, const std::string& name) {
  pictureOn(botoesAlternativas[k])->picture = picture(picturePath(name));
}

void PictureGame::dealExercisePictures() {
  for (const int k : numbers(quantAlternativas)) showOnButton(k, fmt::format("imagemExercicio{}", k));
  Randomizar::randomizaGO(botoesAlternativas);
}

void PictureGame::proximarodada(bool repetindoRodada) {
  logDebug("PROXIMA RODADA");
  prepareRound(repetindoRodada);
  // Indexed by round number, so a list that is not empty needs totalRodadas + 1 entries.
  if (frasePerguntaText) frasePerguntaText->text = frase_pergunta.empty() ? "" : frase_pergunta[round()];
  if (imagemExercicio) imagemExercicio->picture = picture(picturePath(fmt::format("{}_{}", nomeGame, round())));
  if (imagemExercicio && tamanhoReal) imagemExercicio->setNativeSize();
  repetirSom();
}

Sequence PictureGame::ask() {
  liberaBotoes(false);
  if (temSomFrase_pergunta) co_await hear(clip(fmt::format("Sons/{}_{}", nomeGame, round())));
  liberaBotoes(true);
}

void PictureGame::judge(int resposta, bool isRight) {
  logDebug("{}", isRight ? "ACERTOU" : "ERROU");
  isRight ? showRight(botoesAlternativas[resposta]) : showWrong(botoesAlternativas[resposta]);
  run(giveFeedback(isRight));
}

Sequence PictureGame::giveFeedback(bool isRight) {
  liberaBotoes(false);
  // Read before the count goes up: afterwards round() names the next round, and after the last win
  // there is no entry left to read.
  const int answered = round();
  ++(isRight ? numRodada : erros);
  const bool saysSentence = isRight && temSomFraseResposta;
  if (saysSentence) co_await hear(clip(fmt::format("Sons/{}_{}R", nomeGame, answered)));
  if (!saysSentence || temSomAcertoAposSomFrase) co_await hear(isRight ? acAcerto : acErro);
  feedbackEnded();
  verificaFimJogo();
}

void PictureGame::verificaFimJogo() {
  // With 2 misses allowed, the third ends the game; with 0, misses never do. A miss leaves
  // numRodada as it is, so the same round is asked again.
  const bool isOverAllowance = erros > minimoErrosNum;
  if (numRodada == totalRodadas || (isOverAllowance && minimoErrosNum > 0)) {
    score = scoreOf(numRodada, totalRodadas);
    return fimJogo();
  }
  proximarodada(isOverAllowance);
}

void PictureGame::liberaBotoes(bool libera) {
  for (const auto& button : botoesAlternativas) button->get<Button>()->interactable = libera;
  if (BTRepetir) BTRepetir->interactable = libera;
}

void didatico_2::prepareRound(bool repetindoRodada) {
  if (!repetindoRodada) Randomizar::randomizaList(botoesAlternativas);
  for (const int k : numbers(quantAlternativas)) showOnButton(k, fmt::format("{}_{}_{}", nomeGame, round(), k));
}

void didatico_2::testarAcerto(int resposta) {
  if (const Ref<Object> border = resposta == 0 ? bordaCerto : bordaErrado)
    showRingOn(border, botoesAlternativas[resposta]);
  // Answer 0 is the right one in every round, so the scene must put the named picture under 0.
  judge(resposta, resposta == 0);
}

void didatico_2::feedbackEnded() {
  for (const auto& border : {bordaCerto, bordaErrado}) {
    if (border) border->hide();
  }
}

void didatico1::onStart() {
  if (const Ref<Object> fundo = find("fundo")) fundo->get<Image>()->picture = picture("Imagens/background");
}

void didatico1::fimJogo() {
  // Multiplied first, because whole-number division would otherwise lose the share: 9 of 12 rounds
  // give 90 / 12 = 7 points.
  pontos = roundsWon() * 10 / totalRodadas;
  logDebug("PONTOS É: {}", pontos);
}

void didatico3::dealPictures() {
  for (const int k : numbers(quantAlternativas)) showOnButton(k, fmt::format("TF{}", k));
}

void didatico3::prepareRound(bool /*repetindoRodada*/) {
  if (randomizaPosiAlternativas) Randomizar::randomizaList(botoesAlternativas);
}

void didatico3::testarAcerto(int resposta) {
  // The list counts from 0 and rounds from 1: round 3 reads entry 2.
  const bool isRight = resposta == respostasTF[round() - 1];
  judge(resposta, isRight);
  if (isRight) logDebug("Acertos= {}", roundsWon());
  if (roundsWon() == kGoal) fimJogo();
}

void didatico4::testarAcerto(int resposta) {
  // Round n asks for picture n - 1. A dimmed picture can still be tapped and then counts as a
  // miss.
  const bool isRight = resposta == round() - 1;
  if (isRight) botoesAlternativas[resposta]->opacity = kDimmed;
  judge(resposta, isRight);
  if (isRight) logDebug("Acertos = {}", roundsWon());
  if (roundsWon() == kGoal) fimJogo();
}

void didatico5::testarAcerto(int resposta) {
  const std::string& expected = respostasCertas[round() - 1];
  respostasClicadasNum += std::to_string(resposta);
  botoesAlternativas[resposta]->opacity = kDimmed;
  // Nothing is judged until enough pictures are tapped. For "305", the taps 3, 5, 0 make "350" and
  // miss as a whole. Each number must be a single digit, which nine pictures, 0 to 8, keep to.
  if (respostasClicadasNum.size() < expected.size()) return;
  for (const auto& button : botoesAlternativas) button->opacity = 1;
  judge(resposta, respostasClicadasNum == expected);
}

}  // namespace moxa
