#include "core/keys.h"
#include "frontend/accounts/registration.h"
#include "frontend/scenery.h"
#include "frontend/scenes.h"

namespace moxa {
namespace {

constexpr Vec2 kFieldSize{460, 76};

void addScenery(const Ref<Object>& canvas, AnimacaoMenu& menu) {
  addBackdrop(canvas, "title");
  for (const Vec2 at : {Vec2{-520, 270}, Vec2{-60, 300}, Vec2{380, 240}, Vec2{800, 150}}) {
    menu.NuvensAnimadas.push_back(addCloud(canvas, menu.NuvensAnimadas.count(), at, 240));
  }
  menu.chao2 = addHills(canvas, "chao2", "hills-far", {-0.25f, -891.5f}, -220);
  menu.chao1 = addHills(canvas, "chao1", "hills-near", {-0.25f, -956}, -310);
}

void addIntro(const Ref<Object>& canvas, AnimacaoMenu& menu) {
  const Ref<Object> intro = menu.PnlAbertura = canvas->addChild("PnlAbertura");
  menu.fundoNuvem = intro->addChild("fundoNuvem", {0, -520});
  for (const int i : numbers(5)) addCloud(menu.fundoNuvem, i, {(i - 2) * 290, i % 2 == 0 ? -40 : -70}, 480);

  // The clouds drift to places worked out from where they start on the screen.
  const Ref<Object> right = intro->addChild("Direita", {-130, -480});
  const Ref<Object> left = intro->addChild("Esquerda", {-470, -480});
  menu.NuvensDireita = {addCloud(right, 0, {690, 700})};
  menu.NuvensEsquerda = {addCloud(left, 1, {-60, 720})};

  const auto addBalloon = [&](const std::string& name, const std::string& color, Vec2 at, float width) {
    Ref<Object> balloon = addImage(intro, name, picture("scenery/balloon-" + color), at, {width, width * 4 / 3});
    balloon->scale = {};
    return balloon;
  };
  menu.PnlBalao = addBalloon("PnlBalao", "red", {-470, 20}, 200);
  menu.PnlBalao2 = addBalloon("PnlBalao2", "blue", {470, -10}, 160);
  menu.PnlBalao3 = addBalloon("PnlBalao3", "yellow", {330, 240}, 100);

  const Logo logo = addLogo(intro->addChild("Title", {0, 70}), "PnlBalaoPrincipal", {0, -60});
  logo.root->scale = Vec2{0.7f};
  logo.lastWords->scale = {};
  menu.PnlBalaoPrincipal = logo.root;
  menu.TxtTolm = logo.firstWord;
  menu.TxtMoxa = logo.lastWords;
  const ProgressBar loading = addProgressBar(intro, "LoadBorda", {0, -160}, {420, 38});
  menu.LoadBorda = loading.frame;
  menu.LoadBarra = loading.bar;
}

void addFlags(const Ref<Object>& parent, const Ref<AcoesMenu>& actions) {
  const List<std::string> codes{"pt", "en", "es"};
  for (const int idioma : numbers(codes.count())) {
    const Picture flag = picture("props/flag-" + codes[idioma]);
    const Ref<Object> button =
        addImage(parent, fmt::format("Bandeira{}", idioma), flag, {-450 + idioma * 115, -250}, {92, 92});
    const Ref<Outline> ring = button->add<Outline>();
    ring->radius = look::kRound;
    ring->color = look::gold;
    button->add<Script>()->everyFrame += [=] { ring->setEnabled(keys::idiomaSel.get() == idioma); };
    onClick(button, [=] {
      loginMudaIdioma::clicaBandeiras(idioma);
      actions->numIdioma = idioma;
    });
  }
  actions->numIdioma = keys::idiomaSel.get();
}

void addLoginPanel(const Ref<Object>& canvas, AnimacaoMenu& menu, const Ref<AcoesMenu>& actions) {
  menu.PnlLogin = canvas->addChild("PnlLogin");
  menu.PnlLogin->hide();
  addLogo(menu.PnlLogin, "Logo", {-335, 70});
  addFlags(menu.PnlLogin, actions);

  const Ref<Object> panel = addBox(menu.PnlLogin, "Panel", look::panel, {290, 0}, {560, 620});
  menu.txtTituloLogin = addCaption(panel, "Welcome!", {0, 246}, {480, 70}, 52)->object();
  actions->txtLogUser = addField(panel, "TxtEmail", "person", "User name", {0, 150}, kFieldSize);
  actions->txtLogPassword = addField(panel, "TxtSenha", "key", "Password", {0, 58}, kFieldSize);
  actions->txtLogPassword->isPassword = true;
  actions->txtLogUser->submitted += [actions] { actions->txtLogPassword->focus(); };
  actions->txtLogPassword->submitted += [actions] { actions->clickBotaoEntrar(); };
  actions->Alerta = addText(panel, "Alerta", "", {0, -8}, {500, 44}, 26, look::red);

  menu.TxtEmail = actions->txtLogUser->object();
  menu.TxtSenha = actions->txtLogPassword->object();
  menu.BtnEntrar = addWideButton(panel, "BtnEntrar", "play", "Log in", look::green, {0, -80}, {460, 92});
  menu.BtnCriarConta = addWideButton(panel, "BtnCriarConta", "star", "New account", look::purple, {0, -178}, {460, 72});
  menu.BtnEsqueceuSenha = addCaption(panel, "Forgot your password?", {0, -256}, {460, 60}, 27, look::blue)->object();
  menu.BtnEsqueceuSenha->setName("BtnEsqueceuSenha");
  onClick(menu.BtnEntrar, [actions] { actions->clickBotaoEntrar(); });
  onClick(menu.BtnEsqueceuSenha, [actions] { actions->AbrirOuFecharPnlRecuperarSenha(true); });
  menu.ResetarTelaLogin();
}

void addRecovery(const Ref<Object>& canvas, AnimacaoMenu& menu, const Ref<AcoesMenu>& actions) {
  menu.PnlRecuperarSenha = canvas->addChild("PnlRecuperarSenha");
  menu.PnlRecuperarSenha->hide();
  addBackButton(menu.PnlRecuperarSenha, [actions] { actions->AbrirOuFecharPnlRecuperarSenha(false); });
  const Ref<Object> panel = addBox(menu.PnlRecuperarSenha, "Panel", look::panel, {}, {720, 480});
  addCaption(panel, "Forgot your password?", {0, 170}, {640, 70}, 48);
  addCaption(panel, "Type the e-mail address of your account.", {0, 100}, {640, 50}, 30)->style.bold = false;
  actions->inputEmailRecuperaSenha = addField(panel, "inputEmailRecuperaSenha", "mail", "E-mail", {0, 10}, {620, 76});
  actions->inputEmailRecuperaSenha->submitted += [actions] { actions->EnviarSenha(); };
  actions->AlertaRecuperaSenha = addText(panel, "AlertaRecuperaSenha", "", {0, -62}, {620, 44}, 26, look::red);
  onClick(addWideButton(panel, "BtnEnviarSenha", "mail", "Send", look::green, {0, -150}, {340, 92}),
          [actions] { actions->EnviarSenha(); });

  menu.PnlAviso = addCover(canvas, "PnlAviso");
  menu.PnlAviso->hide();
  menu.pnlAvisoFundo = addBox(menu.PnlAviso, "pnlAvisoFundo", look::panel, {}, {720, 440});
  addIcon(menu.pnlAvisoFundo, "mail", {0, 120}, 120, look::blue);
  addCaption(menu.pnlAvisoFundo, "We have sent you an e-mail.", {0, 10}, {620, 90}, 40);
  onClick(addRoundButton(menu.pnlAvisoFundo, "BtnEnviarSenhaOK", "check", look::green, {0, -120}),
          [actions] { actions->BtnEnviarSenhaOK(); });
}

}  // namespace

void buildOpening(Scene& scene) {
  addBackdrop(scene.addCanvas(), "title");
  scene.add("Abertura")->add<ScriptAbertura>();
}

void buildLogin(Scene& scene) {
  const Ref<Object> controller = scene.add("controle");
  controller->add<loginMudaIdioma>();
  const Ref<AnimacaoMenu> menu = controller->add<AnimacaoMenu>();
  const Ref<AcoesMenu> actions = controller->add<AcoesMenu>();
  menu->tweener = controller->add<IZNQTween>();
  actions->animacaoMenu = menu;
  addMusic(scene.root(), "title");

  const Ref<Object> canvas = scene.addCanvas();
  addScenery(canvas, *menu);
  addIntro(canvas, *menu);
  addLoginPanel(canvas, *menu, actions);
  addRecovery(canvas, *menu, actions);
  onClick(menu->BtnCriarConta, [form = addRegistration(canvas, menu)] { form->AbrirOuFecharPnlCriarConta(true); });
}

}  // namespace moxa
