#include "maps/activity_close.h"

#include "core/shared_state.h"
#include "maps/kettlor/stage.h"

namespace moxa {

void tiraEleMesmo::cenaSeFecha() {
  logDebug("CenaChamada{}", keys::CenaChamada.get());
  if (isOfSeries(keys::livroEscolhido.get(), Series::kettlor)) {
    input().multitouch = true;
    return controleGeralAdvKettlor::finalizaDidatico();
  }
  returnToMap();
}

}  // namespace moxa
