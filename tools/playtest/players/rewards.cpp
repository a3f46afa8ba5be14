#include "playtest/child.h"

namespace moxa {
namespace {

void shelvePrize(Child& child) {
  const auto prizes = [] { return Child::reachable("recompensa"); };
  child.awaitTurn(prizes);
  const Ref<Object> prize = prizes()[0];
  child.app.tap(prize);
  child.byEar({prize});
  child.tapWhenReady("BtnContinuar");
}

const Player kShelves{{"GameScore", "GameScore2", "GameScore3"}, shelvePrize};
const Player kDictationScore{{"DICTATION_47_SCORE"}, [](Child& child) { child.tapWhenReady("BT_Voltar"); }};

}  // namespace
}  // namespace moxa
