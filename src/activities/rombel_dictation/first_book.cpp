/*
 * Hands the points to the recorder and, if leadsOn is set, moves on to part B or else to the score
 * scene.
 */
#include "activities/rombel_dictation/first_book.h"

#include "activities/framework/rewards/shelf.h"

namespace moxa {

void FirstBookDictation::onStart() {
  DictationRounds::onStart();
  if (leadsOn) keys::CenaChamada.set(scene().name());
}

void FirstBookDictation::finish(int pontos) {
  grava->Pontos = pontos;
  if (leadsOn) replaceCalledScene(hasPartB ? scene().name() + "B" : kRombel1DictationScore);
}

}  // namespace moxa
