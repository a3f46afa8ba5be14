#pragma once

#include "frontend/shelf/menu_controller.h"
#include "frontend/shelf/shelf.h"

namespace moxa {

/// The canvas "MainGUI", which stays over the shelf and the maps: the avatar's plate, the side menu and the settings.
void addMenuBar(Scene& scene, const Ref<ControleMenu>& controller, const Ref<AnimacaoTelaLivros>& shelf);

/// The avatar's head, name and experience, beside the menu button.
Ref<Object> addAvatarPlate(const Ref<Object>& hud, AvatarPanel& avatar, AnimacaoTelaLivros& shelf);
/// "pnlAvatar": the whole avatar with its level and points. Hidden at first.
Ref<Object> addAvatarWindow(const Ref<Object>& canvas, const Ref<AvatarPanel>& avatar);

}  // namespace moxa
