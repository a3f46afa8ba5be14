/*
 * Carries out the choice made for a book by loading the matching scene and unloading the menu.
 */
#include "frontend/shelf/module_menu.h"

#include "core/shared_state.h"

namespace moxa {

void modulos::onStart() { BotaoVideo->setShown(isOfSeries(keys::livroEscolhido.get(), Series::pellow)); }

void modulos::Escolhe(int oq) {
  // The flag is never reset, so further taps during loading do nothing.
  if (std::exchange(jaEscolheu, true)) return;
  // Choosing a book hid the HUD; only the adventure brings it back.
  shared<ESTATICO>().pnlHUD->setShown(oq == adventure);
  if (oq == adventure) scenes().load("Sincronia");
  if (oq == bookAudio) scenes().load("player");
  if (oq == shelf) scenes().loadAlone(kShelfScene);
  if (oq == videoLessons) scenes().load("VideoPlayer");
  scenes().unloadInBackground("Modulos");
}

}  // namespace moxa
