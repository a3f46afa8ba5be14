/*
 * Picks the way back by the chosen book's series, and falls back to the plain map for the others.
 */
#include "maps/activity_close.h"

#include "core/shared_state.h"
#include "maps/kettlor/stage.h"
#include "maps/pellow/adventure.h"

namespace moxa {

void tiraEleMesmo::cenaSeFecha() {
  logDebug("CenaChamada{}", keys::CenaChamada.get());
  if (isOfSeries(keys::livroEscolhido.get(), Series::pellow)) {
    input().multitouch = true;
    return controleGeralAdvZX::reiniciaAdventureZX();
  }
  if (isOfSeries(keys::livroEscolhido.get(), Series::kettlor)) {
    // Set before the reload, because the fresh stage reads it to put the bear at the markers.
    keys::retornouDoDidatico().set("S");
    input().multitouch = true;
    return controleGeralAdvKettlor::reiniciaAdventureKtl();
  }
  returnToMap();
}

}  // namespace moxa
