/*
 * Builds the canvas with the menu button, the avatar's plate and window, the side menu, the
 * settings behind their keypad and the offline signs, and connects taps to the behaviours that
 * answer them. The widgets are stored in those behaviours, whose methods later show, hide and
 * animate them. The parts must be added in the order that `addMenuBar` uses: the avatar panel
 * before the plate that fills it, the plate before the tap handler attached to it, and the offline
 * signs before the panel borrows one of them.
 */
#include "frontend/shelf/menu_bar.h"

#include "core/shared_state.h"
#include "frontend/shelf/settings_pin.h"
#include "kit/widgets.h"

namespace moxa {
namespace {

void addHud(const Ref<Object>& canvas, AvatarPanel& avatar, const Ref<AnimacaoTelaLivros>& shelf) {
  const Ref<Object> hud = shelf->pnlHUD = canvas->addChild("pnlHUD");
  shelf->BtnMenu = addRoundButton(hud, "BtnMenu", "menu", look::purple, look::kTopRight);
  onClick(shelf->BtnMenu, [shelf] { shelf->AbrirMenu(); });

  addAvatarPlate(hud, avatar, *shelf);
  // The shelf's entrance animation grows these from zero to full size; without it they stay
  // invisible. Name and experience are inside the plate, so the plate's scale applies to them too.
  for (const auto& part : {shelf->BtnMenu, shelf->baseHUD, shelf->baseNome, shelf->baseEXP}) part->scale = {};
}

void addKeypad(const Ref<Object>& panel, const Ref<SettingsPin>& pin) {
  const Ref<Object> pad = pin->PainelSenha = addBox(panel, "PainelSenha", {look::cream, 30}, {}, panel->size - 24.f);
  // Keeps taps on the keypad from reaching the settings underneath, which would defeat the PIN.
  pad->blocksTaps = true;
  addIcon(pad, "lock", {-215, 225}, 70, look::purple);
  pin->campoSenha =
      addText(addBox(pad, "Field", look::field, {0, 225}, {340, 80}), "campoSenha", "", {}, {310, 64}, 40);
  const auto places = gridPlaces(10, 3, {130, 100}, {0, -30});
  for (const int key : numbers(places.count())) {
    // Keys run 1 to 9 and then 0: place 0 gives 1, place 8 gives 9, and place 9 gives 10 % 10 = 0.
    const int digit = (key + 1) % 10;
    onClick(addTextCard(pad, fmt::format("Digito{}", digit), std::to_string(digit), places[key], {116, 90}),
            [pin, digit] { pin->ClicouSenha(digit); });
  }
  pin->btRecuperar = addCaption(pad, "Forgot the PIN?", {0, -258}, {420, 56}, 28, look::blue)->object();
  pin->btRecuperar->setName("btRecuperar");
  // Step 1 only opens the recovery dialog. Step 2, on that dialog's own button, clears the PIN and
  // logs out.
  onClick(pin->btRecuperar, [pin] { pin->RecuperaSenha(1); });
}

/// Returns the way to open them.
std::function<void()> addSettings(const Ref<Object>& canvas, const Ref<ControleMenu>& controller) {
  const Ref<SettingsPin> pin = controller->object()->add<SettingsPin>();
  const Dialog settings = addDialog(canvas, "PainelConfig", {600, 620});
  addCaption(settings.panel, "Settings", {0, 230}, {460, 70}, 50);
  addIcon(settings.panel, "person", {0, 100}, 120, look::slate);
  addText(settings.panel, "NomeAluno", keys::Nome.get(), {0, -10}, {500, 60}, 38);
  addText(settings.panel, "EmailAluno", keys::email.get(), {0, -62}, {500, 44}, 28, look::slate);
  onClick(addWideButton(settings.panel, "BtnLogout", "exit", "Log out", look::orange, {0, -190}, {400, 92}),
          ControleMenu::Logout);
  addKeypad(settings.panel, pin);
  // The keypad was added later and covers nearly the whole panel, so the close button is raised
  // above it. Otherwise nobody could leave without the PIN.
  settings.panel->child("BtnFechar")->bringToFront();

  const Dialog recovery = addDialog(canvas, "PainelRecuperar", {720, 400});
  pin->PainelRecuperar = recovery.root;
  addCaption(recovery.panel, "To set a new PIN, log in again with your password.", {0, 60}, {580, 170}, 38);
  onClick(addWideButton(recovery.panel, "BtnConfirmaRecuperar", "exit", "Log out", look::orange, {0, -110}, {400, 92}),
          [pin] { pin->RecuperaSenha(2); });

  // The keypad is put up before the window is shown, so the settings are not seen uncovered.
  return [pin, window = settings.root] {
    pin->ask();
    window->show();
  };
}

void addSideMenu(const Ref<Object>& canvas, const Ref<ControleMenu>& controller, const Ref<AnimacaoTelaLivros>& shelf) {
  // One object under two names: the shelf shows and hides it, and the controller reads its
  // visibility to tell whether a menu is open.
  controller->Menu = shelf->PnlFundo = addCover(canvas, "PnlFundo", look::dusk);
  shelf->PnlFundo->hide();
  const Ref<Object> body = shelf->PnlBaseMenu =
      addBox(shelf->PnlFundo, "PnlBaseMenu", look::panel, {625, 0}, {460, 690});
  // With the pivot on the right edge, the panel unfolds leftwards as `scale.x` grows from 0 to 1.
  // Its children are therefore placed at negative x: -230 is the middle of the 460 width.
  body->pivot.x = 1;
  body->scale.x = 0;
  // Sits exactly where the menu button is, so the same spot opens and closes the menu.
  shelf->BtnFecharMenu = addRoundButton(shelf->PnlFundo, "BtnFecharMenu", "cross", look::orange, look::kTopRight);
  shelf->BtnFecharMenu->scale = {};
  onClick(shelf->BtnFecharMenu, [shelf] { shelf->FecharMenu(); });
  addCaption(body, "Menu", {-280, 280}, {280, 70}, 50);

  const Ref<Object> list = body->addChild("Items", {-230, -50});
  list->add<LayoutGroup>(LayoutGroup::kColumn, Vec2{0, 20});
  const auto addItem = [&](const std::string& name, const std::string& icon, const std::string& caption, Color color) {
    return addWideButton(list, name, icon, caption, color, {}, {390, 90});
  };

  const Ref<Object> sound = addItem("BtnSom", "speaker", "Sound", look::blue);
  shelf->BtnBanSom = addBox(sound, "BtnBanSom", {look::slate, look::kRound}, sound->child("Icon")->position, {70, 70});
  addIcon(shelf->BtnBanSom, "mute", {}, 46);
  controller->BtnBanSom = shelf->BtnBanSom;
  onClick(sound, [controller, shelf] {
    // The switch is flipped first, so that `isSoundOn` on the next line gives the new state.
    controller->paraSom();
    shelf->BloquearDesbloquearSom(!isSoundOn());
  });

  const Ref<Object> audio = addItem("btnAudioPlayer", "music", "Book audio", look::green);
  const Ref<Button> audioButton = onClick(audio, ControleMenu::ChamaPlayer);
  // `AbrirMenu` enables it, looking the button up by the name "btnAudioPlayer", so the two names
  // must stay the same. The script below polls the state because it is changed from there.
  audioButton->interactable = false;
  audio->add<Script>()->everyFrame += [=] { audio->opacity = audioButton->interactable ? 1 : 0.4f; };

  onClick(addItem("BtnRank", "trophy", "Rankings", look::orange), [controller] { controller->avatar->VaiDoRank(); });
  onClick(addItem("BtnConfig", "gear", "Settings", look::purple), addSettings(canvas, controller));
}

void addAvatar(const Ref<Object>& canvas, const Ref<ControleMenu>& controller, const Ref<AnimacaoTelaLivros>& shelf) {
  const Ref<Object> window = addAvatarWindow(canvas, controller->avatar);
  onClick(window->child("BtnFechar"), [shelf, window] { shelf->FecharPainel(window); });
  onClick(shelf->baseHUD, [controller, shelf, window] {
    // The session may have begun offline.
    if (!controller->avatar->jaColetouInfo) controller->ColetaInfo();
    // `AbrirPainel` opens a panel only if it is named "pnlAvatar", the name the window was given
    // when it was built.
    shelf->AbrirPainel(window);
  });
  controller->avatar->PainelRankig = canvas->addChild("PainelRankig");
  controller->avatar->foundOffline += [shelf] { shelf->showOffline(); };
}

void addOfflineSigns(const Ref<Object>& canvas, AnimacaoTelaLivros& shelf) {
  shelf.loadInternet = addBox(canvas, "loadInternet", look::pill, {}, {420, 96});
  addCaption(shelf.loadInternet, "One moment...", {}, {360, 70}, 38);
  shelf.loadInternet->hide();

  const Dialog offline = addDialog(canvas, "TelaSemInternet", {720, 420});
  shelf.TelaSemInternet = offline.root;
  addImage(offline.panel, "Picture", picture("noto/satellite-antenna"), {0, 100}, {140, 140});
  shelf.mensagemInternet = addText(offline.panel, "mensagemInternet", "", {0, -80}, {620, 170}, 36);
}

}  // namespace

void addMenuBar(Scene& scene, const Ref<ControleMenu>& controller, const Ref<AnimacaoTelaLivros>& shelf) {
  const Ref<Object> canvas = scene.addCanvas("MainGUI");
  controller->CanvasParaTirar = canvas->get<Canvas>();
  controller->CanvasParaTirar->sortingOrder = look::kMenuBar;
  controller->avatar = controller->object()->add<AvatarPanel>();
  addHud(canvas, *controller->avatar, shelf);
  // Added after the HUD and before the side menu and the avatar window, so it covers the former
  // and stays beneath the latter.
  shelf->pnlAguarde = addCover(canvas, "pnlAguarde");
  shelf->pnlAguarde->hide();
  addSideMenu(canvas, controller, shelf);
  addAvatar(canvas, controller, shelf);
  addOfflineSigns(canvas, *shelf);
  // The sign exists only once the offline signs have been added. The shelf and the avatar panel
  // share it for their connection checks.
  controller->avatar->loadInternet = shelf->loadInternet;
}

}  // namespace moxa
