#pragma once

namespace moxa::tiraEleMesmo {

/// Closes the open lesson without scoring it, and returns to the map of the chosen book's series.
void cenaSeFecha();

}  // namespace moxa::tiraEleMesmo
