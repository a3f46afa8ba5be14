/*
 * Two helpers beside the question controller. The bingo one polls the board's marks, which the
 * controller sets as it judges taps, and forces the round to close on a full line. The dressing
 * one shows a garment when the tapped piece matches the current question.
 */
#include "activities/framework/questions/add_ons.h"

#include "core/shuffle.h"

namespace moxa {
namespace {

constexpr float kWatchSeconds = 0.1f;
// clang-format off
constexpr scriptApoio_cha_qz2_game1::Squares kLines[] = {
    {0, 1, 2, 3},   {4, 5, 6, 7},  {8, 9, 10, 11}, {12, 13, 14, 15},
    {0, 4, 8, 12},  {1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15},
    {0, 5, 10, 15}, {3, 6, 9, 12},
};
// clang-format on

}  // namespace

int scriptApoio_cha_qz2_game1::marksOn(const Squares& line) const {
  const auto isMarked = [this](int square) { return static_cast<bool>(checkzinhos[square]->picture); };
  return static_cast<int>(std::ranges::count_if(line, isMarked));
}

scriptApoio_cha_qz2_game1::Squares scriptApoio_cha_qz2_game1::bestLine() const {
  return *std::ranges::max_element(kLines, {}, [this](const Squares& line) { return marksOn(line); });
}

Sequence scriptApoio_cha_qz2_game1::uUpdate() {
  do {
    logDebug("uUpdate");
    co_await seconds(kWatchSeconds);
  } while (marksOn(bestLine()) < kSide);
  acertouCompletou();
}

void scriptApoio_cha_qz2_game1::acertouCompletou() {
  logDebug("Completou");
  keys::rewardLesson(kRombel2).set(1);
  gd->Pontos = 10;
  // Mutes the controller's player, so that its feedback does not sound over the winning clip.
  scriptBase->configPadrao().Tocador->volume = 0;
  play(clip("Sons/opcao-certa"));
  // At once: the controller's own round test may already have passed.
  scriptBase->NumQuestaoRespondida = kSide * kSide;
  // confereTurno closes a round on an exact count: 16 fits sixteen questions in round 1.
  scriptBase->confereTurno();
}

void complementoCha8_QZ2_main::onStart() { Randomizar::randomizaGO(roupas); }

void complementoCha8_QZ2_main::clicouImagens(const Ref<Object>& clicado) {
  logDebug("NumQuestao: {}\nposicaoPergResp: {}", scriptBase->NumQuestao, positionOf(clicado));
  // The list is indexed by question number, so its pictures must stand in the order of the
  // questions.
  if (positionOf(clicado) == scriptBase->NumQuestao) ImagensAparecer[scriptBase->NumQuestao]->show();
}

}  // namespace moxa
