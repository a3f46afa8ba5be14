#include "maps/activity_close.h"

#include "core/shared_state.h"

namespace moxa {

void tiraEleMesmo::cenaSeFecha() {
  logDebug("CenaChamada{}", keys::CenaChamada.get());
  returnToMap();
}

}  // namespace moxa
