/*
 * Ends Rombel games: endAfter latches the end, raises won from kPassMark upwards, and leaves after
 * a wait, which for a challenge means handing its score to the reward shelf.
 */
#include "activities/framework/hand_over.h"

#include "core/shared_state.h"

namespace moxa {

std::string scoreSceneOf(int book) {
  // For kRombel1 + 2 the number is 3, which gives "GameScore3".
  return book == kRombel1 ? "GameScore" : fmt::format("GameScore{}", book - kRombel1 + 1);
}

void handOverToShelf(const Ref<gravaDidaticos>& recorder, int score) {
  const int book = keys::livroEscolhido.get();
  recorder->Pontos = 10;
  recorder->finished = true;
  recorder->score = score;
  keys::rewardLesson(book).set(recorder->Game);
  replaceCalledScene(scoreSceneOf(book));
}

void ChallengeGame::comeca() {
  janStart->hide();
  objetosJogo->show();
  begin();
}

void RombelGame::endAfter(float delay) {
  if (std::exchange(jaAcabou, true)) return;
  // Raised before the wait, so the cheer has `delay` seconds to be seen.
  if (score >= kPassMark) won();
  after(delay, [this] {
    if (!endLine.empty()) logDebug("{}", endLine);
    leave();
  });
}

Sequence ChallengeGame::LiberaAcao(Clip sound) {
  blocker->show();
  co_await seconds(0.1f);
  if (sound == acAcerto) playDetached(sound);
  co_await hear(sound);
}

}  // namespace moxa
