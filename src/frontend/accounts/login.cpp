#include "frontend/accounts/login.h"

#include "core/language.h"
#include "core/shared_state.h"
#include "frontend/accounts/login_record.h"
#include "frontend/webservice/platform.h"

namespace moxa {
namespace {

const std::string kOffline = "Sem conexão com a internet.";
const std::string kUnknownEmail = "E-mail não cadastrado.";
const Translated kWrongCredentials{"Senha ou usuário incorreto.", "Incorrect username or password.",
                                   "Nombre de usuario o contraseña incorrectos."};
constexpr Vec2 kFull{1, 1};
constexpr Vec2 kOffRight{1500, 0};

}  // namespace

void ScriptAbertura::onStart() {
  device().neverSleeps = true;
  scenes().loadAlone(kLoginScene);
}

void inicio::onStart() {
  after(4, [this] { scenes().loadAlone(cenaACarregar); });
}

void loginMudaIdioma::onStart() { DLgs::SetaIdioma(keys::idiomaSel.get()); }

void loginMudaIdioma::clicaBandeiras(int idioma) {
  keys::idiomaSel.set(idioma);
  DLgs::SetaIdioma(idioma);
}

void AnimacaoMenu::onStart() {
  device().fullScreen = true;
  run(Abertura());
}

Sequence AnimacaoMenu::Abertura() {
  tweener->IniciarTweenPosition(fundoNuvem, 2.1f, 0, {-0.25f, -250});
  moverNuvemInicial(NuvensDireita, 0.5f);
  moverNuvemInicial(NuvensEsquerda, -0.08f);
  tweener->IniciarTweenEscala(PnlBalao, 0.7f, 0.2f, kFull);
  tweener->IniciarTweenEscala(PnlBalao2, 0.2f, 0.7f, kFull, Ease::backIn);
  tweener->IniciarTweenEscala(PnlBalao3, 0.2f, 0.85f, kFull, Ease::backIn);
  tweener->IniciarTweenAlpha(TxtTolm, 0.2f, 1, 1, false);
  tweener->IniciarTweenEscala(TxtMoxa, 2, 1, kFull, Ease::elasticOut);
  tweener->IniciarTweenEscala(PnlBalaoPrincipal, 0.5f, 1.5f, kFull);
  tweener->IniciarTweenPosition(PnlBalaoPrincipal, 0.5f, 1.5f, {});
  tweener->IniciarTweenAlpha(LoadBorda, 0.15f, 2.1f, 1, false);
  tweener->IniciarTweenEscala(LoadBarra, 2, 2.1f, kFull);
  tweener->IniciarTweenAlpha(LoadBorda, 0.2f, 4.1f, 0, true, 0, true);
  tweener->IniciarTweenPosition(fundoNuvem, 0.5f, 4.1f, {-0.25f, 580});
  tweener->IniciarTweenEscala(PnlBalaoPrincipal, 0.5f, 4.3f, {}, Ease::backInOut);
  co_await seconds(5);

  IniciarAnimacao = true;
  run(AnimarChao());
  PnlAbertura->hide();
  TelaLogin();
}

void AnimacaoMenu::moverNuvemInicial(const List<Ref<Object>>& nuvens, float xFactor) {
  for (const auto& nuvem : nuvens) {
    tweener->IniciarTweenPosition(nuvem, 2, 0, nuvem->worldPosition() * Vec2{xFactor, 1.2f});
    tweener->IniciarTweenPosition(nuvem, 0.2f, 4.1f, nuvem->worldPosition() * 100.f);
  }
}

void AnimacaoMenu::onFrame() {
  if (IniciarAnimacao) AnimarNuvensFundo();
}

void AnimacaoMenu::AnimarNuvensFundo() {
  for (const auto& nuvem : NuvensAnimadas) {
    if (nuvem->position.x < -900) nuvem->position.x = 1000;
    nuvem->position.x -= 2;
  }
}

Sequence AnimacaoMenu::AnimarChao() {
  while (true) {
    tweener->IniciarTweenPosition(chao2, 1, 0, {-0.25f, -951.5f});
    tweener->IniciarTweenPosition(chao1, 1, 0, {-0.25f, -940.5f});
    co_await seconds(1);
    tweener->IniciarTweenPosition(chao2, 1, 0, {-0.25f, -891.5f});
    tweener->IniciarTweenPosition(chao1, 1, 0, {-0.25f, -956});
    co_await seconds(1);
  }
}

void AnimacaoMenu::TelaLogin() {
  if (keys::loginSalvo.get() == "sim") return run(AnimacaoEntrar());
  PnlLogin->show();
  const std::pair<Ref<Object>, float> entrances[] = {
      {TxtEmail, 0}, {TxtSenha, 0.2f}, {BtnEsqueceuSenha, 0.3f}, {BtnEntrar, 0.4f}, {BtnCriarConta, 0.5f}};
  for (const auto& [control, delay] : entrances) {
    tweener->IniciarTweenEscala(control, 0.3f, delay, kFull, Ease::backInOut);
  }
}

void AnimacaoMenu::ResetarTelaLogin() {
  PnlLogin->position = {};
  for (const auto& control : {TxtEmail, TxtSenha, BtnEsqueceuSenha, BtnEntrar, BtnCriarConta}) control->scale = {};
}

Sequence AnimacaoMenu::AnimacaoEntrar() {
  keys::loginSalvo.set("sim");
  for (const auto& button : {BtnEntrar, BtnCriarConta, BtnEsqueceuSenha}) button->get<Button>()->interactable = false;
  for (const auto& field : {TxtEmail, TxtSenha}) field->get<InputField>()->interactable = false;
  fadeTo(PnlLogin, 0, 1).ease(Ease::linear);
  co_await seconds(1);
  scenes().loadAlone(kShelfScene);
}

Sequence AcoesMenu::Logar() {
  const std::string usuario = txtLogUser->text();
  const web::Answer answer = co_await web::login(usuario, txtLogPassword->text());
  if (answer.failed()) Alerta->text = answer.refused() ? kWrongCredentials[DLgs::PORTUGUES] : kOffline;
  if (!answer.payload) co_return;
  if (answer.payload->size() <= login_record::kLongestRefusal) {
    Alerta->text = kWrongCredentials[numIdioma == 0 || numIdioma == 1 ? numIdioma : DLgs::ESPANHOL];
    co_return;
  }
  if (answer.fields('*').count() < login_record::fieldCount) co_return;

  Alerta->text.clear();
  SalvarLogin(*answer.payload, usuario);
  run(animacaoMenu->AnimacaoEntrar());
  const auto avatar = (co_await web::pega_avatar(keys::CodAluno.get())).fields('|');
  if (avatar.count() > 1) keys::NomeAvatar.set(avatar[1]);
}

void AcoesMenu::SalvarLogin(const std::string& resposta, const std::string& usuario) {
  const auto field = split(resposta, '*');
  keys::AlunoLogado.set(resposta);
  keys::CodAluno.set(field[login_record::id]);
  keys::IdUnidade.set(field[login_record::schoolUnit]);
  keys::tipoUsuario.set(field[login_record::teacherFlag]);
  login_record::keepUser(field, usuario);
}

void AcoesMenu::AbrirOuFecharPnlRecuperarSenha(bool ehParaAbrir) {
  const Ref<Object> panel = animacaoMenu->PnlRecuperarSenha;
  animacaoMenu->PnlLogin->setShown(!ehParaAbrir);
  if (!ehParaAbrir) {
    animacaoMenu->tweener->IniciarTweenPosition(panel, 0.2f, 0, kOffRight);
    // Unless it has been opened again meanwhile.
    return after(0.6f, [this, panel] { panel->setShown(panel->isShown() && !animacaoMenu->PnlLogin->isShown()); });
  }
  inputEmailRecuperaSenha->setText("");
  AlertaRecuperaSenha->text.clear();
  panel->scale = kFull;
  panel->position = kOffRight;
  panel->show();
  animacaoMenu->tweener->IniciarTweenPosition(panel, 0.2f, 0.05f, {});
}

Sequence AcoesMenu::enviaEmailRecuperacao() {
  const web::Answer answer = co_await web::envia_email(inputEmailRecuperaSenha->text());
  if (answer.failed()) AlertaRecuperaSenha->text = answer.refused() ? kUnknownEmail : kOffline;
  if (!answer.firstCharacter()) co_return;
  if (answer.firstCharacter() != '1') {
    AlertaRecuperaSenha->text = kUnknownEmail;
    co_return;
  }

  const AnimacaoMenu& menu = *animacaoMenu;
  menu.tweener->IniciarTweenEscala(menu.pnlAvisoFundo, 0.5f, 0, {}, Ease::backInOut);
  menu.tweener->IniciarTweenEscala(menu.PnlRecuperarSenha, 0.5f, 0, {}, Ease::backInOut);
  co_await seconds(0.5f);
  menu.PnlRecuperarSenha->hide();
  menu.PnlAviso->hide();
  menu.PnlAviso->show();
  menu.tweener->IniciarTweenEscala(menu.pnlAvisoFundo, 0.3f, 0, kFull, Ease::backInOut);
}

void AcoesMenu::BtnEnviarSenhaOK() {
  animacaoMenu->PnlAviso->hide();
  animacaoMenu->ResetarTelaLogin();
  animacaoMenu->TelaLogin();
}

}  // namespace moxa
