/*
 * Runs a quiz whose rounds come in random order: each shuffles the answers, asks aloud with the
 * buttons locked, then waits for a tap. answer() either ends the quiz or leads back to
 * ProximaRodada().
 */
#include "activities/rombel_challenge/written_quiz.h"

#include "core/shuffle.h"

namespace moxa {
namespace {

constexpr int kMostRepeats = 2;
constexpr int kFatalMisses = 3;

}  // namespace

void teste::onStart() {
  SorteiaRodada = uteis::RandomizaArrayInt(kRounds);
  ProximaRodada();
}

void teste::ProximaRodada() {
  VezesRepete = 0;
  const List<int> order = uteis::RandomizaArrayInt(GuardaBotao.count());
  for (const int i : numbers(GuardaBotao.count())) {
    GuardaBotao[i]->firstInside<Text>()->text = round().Resposta[order[i]];
    GuardaBotao[i]->show();
  }
  ImagemResp->picture = round().Imagem;
  ImagemResp->setNativeSize();
  run(ask());
}

void teste::BloqueiaBotao(bool bloqueia) {
  for (const auto& button : GuardaBotao) button->get<Button>()->interactable = !bloqueia;
  // After the second repeat this stays off until ProximaRodada() resets the count.
  BtnRepete->interactable = !bloqueia && VezesRepete < kMostRepeats;
}

Sequence teste::ask() {
  BloqueiaBotao(true);
  co_await hear(round().AudioPergunta);
  BloqueiaBotao(false);
}

void teste::RepeteSom() {
  ++VezesRepete;
  run(ask());
}

void teste::VerificaAcerto(int id) {
  // The answers are shuffled, so the tapped button's text is compared, not its index.
  const bool isRight = GuardaBotao[id]->firstInside<Text>()->text == round().RespCorreta;
  ++(isRight ? acerto : erro);
  run(answer(isRight ? acAcerto : acErro));
}

Sequence teste::answer(Clip feedback) {
  BloqueiaBotao(true);
  co_await hear(feedback);
  if (++rodada == kRounds || erro == kFatalMisses) {
    // Whole-number division drops the rest: 7 right of 8 give 70 / 8 = 8 points.
    pontos = acerto * 10 / kRounds;
    co_return logDebug("{}", pontos);
  }
  for (const auto& button : GuardaBotao) {
    co_await seconds(0.3f);
    button->hide();
  }
  ProximaRodada();
}

}  // namespace moxa
