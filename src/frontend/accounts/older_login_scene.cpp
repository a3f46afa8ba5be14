#include "core/shared_state.h"
#include "frontend/accounts/older_login.h"
#include "frontend/avatars.h"
#include "frontend/scenery.h"
#include "frontend/scenes.h"

namespace moxa {
namespace {

/// Both screens are one panel beside the logo, and their way back is to log out.
Ref<Object> addScreen(Scene& scene) {
  const Ref<Object> canvas = scene.addCanvas();
  addBackdrop(canvas, "title");
  addLogo(canvas, "Logo", {-335, 20});
  addBackButton(canvas, [] {
    keys::loginSalvo.set("nao");
    scenes().loadAlone(kLoginScene);
  });
  Ref<Object> panel = addBox(canvas, "Panel", look::panel, {290, 0}, {560, 500});
  addCaption(panel, "Welcome!", {0, 186}, {480, 70}, 52);
  return panel;
}

}  // namespace

void buildOlderLogin(Scene& scene) {
  const Ref<Object> panel = addScreen(scene);
  const Ref<login> screen = scene.add("controle")->add<login>();
  screen->txtLogUser = addField(panel, "txtLogUser", "person", "User name", {0, 86}, {460, 76});
  screen->txtLogPassword = addField(panel, "txtLogPassword", "key", "Password", {0, -6}, {460, 76});
  screen->txtLogPassword->isPassword = true;
  screen->Alerta = addText(panel, "Alerta", "", {0, -76}, {500, 44}, 26, look::red);
  onClick(addWideButton(panel, "btLogin", "play", "Log in", look::green, {0, -160}, {460, 92}),
          [screen] { screen->entrar(); });
}

void buildOlderHome(Scene& scene) {
  const Ref<Object> panel = addScreen(scene);
  addImage(panel, "Imagem", avatarFigure(keys::sexo.get()), {}, {190, 285});
  addText(panel, "Nome", keys::Nome.get(), {0, -190}, {480, 60}, 40);
}

}  // namespace moxa
