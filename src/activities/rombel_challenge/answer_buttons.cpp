/*
 * Runs two listening quizzes, each walking a shuffled list of answer ids with a round counter that
 * only a right tap advances. In the card quiz a tap goes through clicouBotoes() to say() or
 * acerto(), and acerto() asks the next question or ends the game. In the falling-food game,
 * hearHeld() refuses taps while a sound plays, and novaRodada() starts each round.
 */
#include "activities/rombel_challenge/answer_buttons.h"

#include <fmt/format.h>

#include "activities/framework/scene_parts.h"
#include "core/shuffle.h"

namespace moxa {

void AnswerButtonQuiz::onStart() {
  sortRodada = numbers(kind.answers);
  Randomizar::randomizaNumero(sortRodada);
  logDebug("{}", fmt::join(sortRodada, ","));
}

Sequence AnswerButtonQuiz::say(Clip sound) {
  co_await LiberaAcao(sound);
  blocker->hide();
}

void AnswerButtonQuiz::clicouBotoes(int numResp) {
  logDebug("Resposta certa: {}\nResposta Aluno: {}", sortRodada[rodadaAtual], numResp);
  const Ref<Object> card = itensResposta[numResp];
  if (numResp != sortRodada[rodadaAtual]) {
    logDebug("ERRADOOOOOOOOOOOOOOOOOOOOOOO");
    showWrong(card);
    return run(say(acErro));
  }
  logDebug("CERTOOOOOOOOOOOOOOOOOOOOOOOO");
  showRight(card);
  if (kind.hidesFound) {
    card->hide();
  } else {
    // White undoes the dim tint that the scene builder gives the pictures that stay.
    pictureOn(card)->color = kWhite;
    card->get<Box>()->style = look::cardIn(look::gold);
  }
  run(acerto(numResp));
}

Sequence AnswerButtonQuiz::acerto(int answer) {
  if (kind.saysSentence) co_await LiberaAcao(clip(fmt::format("{}t_{}", kind.stem, answer)));
  co_await LiberaAcao(acAcerto);
  // With 4 answers, the fourth right tap makes the counter 4 and ends the game.
  ++rodadaAtual == kind.answers ? endAfter(0) : tocarSom();
}

void ScriptPrincipalChaGame6_48::onStart() {
  Randomizar::randomizaNumero(sortRodada);
  for (const auto& food : comida) food->get<RigidBody>()->gravityScale = 0;
}

void ScriptPrincipalChaGame6_48::begin() {
  for (const auto& food : comida) food->get<RigidBody>()->gravityScale = 600;
  after(1, [this] { novaRodada(); });
}

void ScriptPrincipalChaGame6_48::novaRodada() {
  if (rodadaAtual == kFoods) return endAfter(0);
  logDebug("{}", sortRodada[rodadaAtual]);
  tocaSom();
}

void ScriptPrincipalChaGame6_48::tocaSom() {
  // Passing false matters: with true, the end of each question would start the round again and
  // repeat it without end.
  if (podeClicar && rodadaAtual < kFoods) run(hearHeld(clip(kStem + std::to_string(sortRodada[rodadaAtual])), false));
}

void ScriptPrincipalChaGame6_48::clicouBt(int id) {
  if (!podeClicar || rodadaAtual == kFoods) return;
  const Ref<Object> food = comida[id - 1];
  const bool isRight = id == sortRodada[rodadaAtual];
  isRight ? showRight(food) : showWrong(food);
  if (isRight) {
    ++rodadaAtual;
    food->hide();
  }
  run(hearHeld(isRight ? acAcerto : acErro, isRight));
}

Sequence ScriptPrincipalChaGame6_48::hearHeld(Clip sound, bool goesOn) {
  podeClicar = false;
  co_await hear(sound);
  // Must come before novaRodada(), because tocaSom() says nothing while podeClicar is false.
  podeClicar = true;
  if (goesOn) novaRodada();
}

}  // namespace moxa
