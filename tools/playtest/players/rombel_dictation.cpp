#include "playtest/child.h"

namespace moxa {
namespace {

void listenAndChoose(Child& child) {
  child.tapWhenReady("btnInicio");
  const auto cards = [] { return Child::reachable("alternativa"); };
  while (child.awaitTurn(cards)) {
    const Ref<Object> right = child.byEar(cards());
    child.app.tap(child.makesMistake() ? Child::otherThan(right, cards()) : right);
  }
}

const Player kDictations{{"dic_didaticoqz1g3", "dic_didaticog5", "dic_didaticog7", "dic_didatico1", "dic_didaticog12"},
                         listenAndChoose};

}  // namespace
}  // namespace moxa
