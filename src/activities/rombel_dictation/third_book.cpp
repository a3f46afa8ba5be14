/*
 * Adds the third book's bookkeeping to the shared rounds: the start stores the scene's name, and
 * the finish stores the reward lesson, the bonus flag and, for a main part, the played mark before
 * it calls the score scene.
 */
#include "activities/rombel_dictation/third_book.h"

#include "activities/framework/rewards/prize_machine.h"

namespace moxa {

void ThirdBookDictation::onStart() {
  DictationRounds::onStart();
  // Logged before the line below replaces the stored name.
  if (notesCalledScene) logDebug("A CENA É: -------------{}", keys::CenaChamada.get());
  keys::CenaChamada.set(scene().name());
}

void ThirdBookDictation::finish(int /*pontos*/) {
  keys::rewardLesson(kRombel3).set(grava->Game);
  grava->Pontos = 10;
  if (notesUnload && EhBonus) logDebug("=========================== Descarrega: DICTATION_49_{}B", grava->Game);
  if (notesUnload && !EhBonus) logDebug("===========================Descarrega: DICTATION_49_{}", grava->Game);
  keys::EhBonus.set(EhBonus ? "S" : "N");
  logDebug("Se é bonus++++++++++++++++ {}", keys::EhBonus.get());
  if (!EhBonus) keys::dictationPlayed(grava->Game).set("S");
  replaceCalledScene(kRombel3DictationScore);
}

}  // namespace moxa
