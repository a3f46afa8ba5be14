#pragma once

#include "frontend/shelf/menu_controller.h"
#include "frontend/shelf/shelf.h"

namespace moxa {

/// The canvas "MainGUI", which stays over the shelf and the maps: the avatar's plate, the side menu and the settings.
void addMenuBar(Scene& scene, const Ref<ControleMenu>& controller, const Ref<AnimacaoTelaLivros>& shelf);

}  // namespace moxa
