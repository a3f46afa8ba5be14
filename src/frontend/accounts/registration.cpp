/*
 * Takes a new user through four panels, checks what was typed and sends it to the platform. Each
 * page turn shows one panel and hides its neighbour; going forward from the account and avatar
 * panels first waits for the platform to check a name. The checked values go into `keys`, and the
 * last sequence reads them back, registers the account, logs in for its id and adds the avatar,
 * one request after another. Because a user can leave a panel while a request runs, both
 * validating sequences look at whether it is still shown before they save and move on.
 */
#include "frontend/accounts/registration.h"

#include "core/keys.h"
#include "frontend/accounts/form_checks.h"

namespace moxa {
namespace {

constexpr Vec2 kOffRight{1500, 0};
constexpr int kShortestName = 5;

void tint(const Ref<Object>& object, Color color) { object->get<Box>()->color = color; }

// `earlier` is the lower-numbered panel in both directions; going back changes the flag, not the
// order of the arguments.
void turnPage(const Ref<Object>& earlier, const Ref<Object>& later, bool forwards) {
  earlier->setShown(!forwards);
  later->setShown(forwards);
}

// What each panel keeps for the last one to send. The password stays in its field.
void SalvarCadastro(const std::string& codigo, const std::string& nome, const std::string& data,
                    const std::string& email) {
  keys::codigoCadastro.set(codigo);
  keys::nomeCadastro.set(nome);
  keys::dataAniCadastro.set(data);
  keys::emailCadastro.set(email);
}

void SalvarCadastro2(const std::string& nome, int classe, const std::string& genero) {
  keys::nomeAvatar.set(nome);
  keys::classeAvatar.set(classe);
  keys::generoAvatar.set(genero);
}

void SalvarCadastro3(const std::string& compartilhar, int nivel) {
  keys::podeCompartilhar.set(compartilhar);
  keys::nivel.set(std::to_string(nivel));
}

}  // namespace

// Clears the message line too. The two password fields share that line, so accepting one also
// wipes what was said of the other.
bool FormField::accept() const {
  alerta->text.clear();
  tint(input->object(), Cadastro::corCadastroValido);
  return true;
}

bool FormField::refuse(const std::string& why) const {
  alerta->text = why;
  tint(input->object(), Cadastro::corCadastroInvalido);
  return false;
}

void Cadastro::AbrirOuFecharPnlCriarConta(bool ehParaAbrir) {
  const Ref<Object> coming = ehParaAbrir ? pnlCriarConta1 : animacaoMenu->PnlLogin;
  const Ref<Object> going = ehParaAbrir ? animacaoMenu->PnlLogin : pnlCriarConta1;
  if (ehParaAbrir) {
    clickCompartilhar(true);
    clickNivel(0);
    coming->position = kOffRight;
  }
  coming->show();
  animacaoMenu->tweener->IniciarTweenPosition(going, 0.2f, 0, ehParaAbrir ? -kOffRight : kOffRight);
  animacaoMenu->tweener->IniciarTweenPosition(coming, 0.2f, 0.05f, {});
  // An earlier slide must not hide the panel that has just come back.
  stopSequences();
  // Started after `stopSequences()`, which would otherwise cancel this hide as well. The delay
  // keeps `going` visible while it slides out.
  after(0.6f, [going] { going->hide(); });
}

void Cadastro::AbrirOuFecharPnlCriarConta2(bool ehParaAbrir) {
  // While the parents' gate is up, this call means leaving it, whatever the argument: the gate
  // closes and panel 1 comes back 0.7 seconds later.
  if (scriptTelaPais->isUp()) {
    scriptTelaPais->finaliza();
    return TempoPraVoltar();
  }
  turnPage(pnlCriarConta1, pnlCriarConta2, ehParaAbrir);
  // Coming back from panel 3 does not pass here, so the typed fields are kept then.
  if (ehParaAbrir) resetaTelaCadastrar();
}

void Cadastro::TempoPraVoltar() {
  after(0.7f, [this] { turnPage(pnlCriarConta1, pnlCriarConta2, false); });
}

void Cadastro::AbrirOuFecharPnlCriarConta3(bool ehParaAbrir) {
  // Runs in both directions, so the choice of avatar does not outlive a visit to panel 3. Going
  // back from panel 4 does keep it.
  resetAvatarChoice();
  btSalvarCadastro->interactable = true;
  turnPage(pnlCriarConta2, pnlCriarConta3, ehParaAbrir);
}

void Cadastro::AbrirOuFecharPnlCriarConta4(bool ehParaAbrir) {
  btSalvarCadastro->interactable = true;
  turnPage(pnlCriarConta3, pnlCriarConta4, ehParaAbrir);
}

void Cadastro::resetaTelaCadastrar() {
  // The list holds copies of the fields, but their references lead to the same widgets, so the
  // real form is cleared.
  for (const FormField& field : {codigoCadastro, dataNasciCadastro, senhaCadastro, senhaConfirmCadastro, nomeCadastro,
                                 eMailCadastro, nomeAvatarCadastro}) {
    field.input->setText("");
    field.accept();
  }
  resetAvatarChoice();
  btSalvarCadastro->interactable = true;
}

void Cadastro::resetAvatarChoice() {
  classeAvatarSelecionada = 0;
  generoAvatar.clear();
  avataresM->hide();
  avataresF->hide();
}

Sequence Cadastro::validaCadastro() {
  // All three run before the first wait, so the user sees every wrong field at once and not one
  // after another.
  const std::array checks{ValidaSenha(), ValidaEmail(), ValidaDataNascimento()};
  const std::string nome = nomeCadastro.text();
  const std::string data = dataNasciCadastro.text();
  // The typed address is kept because checking the code can replace the field: a valid code brings
  // its own e-mail, which wins, and an empty field falls back to this one.
  const std::string email = eMailCadastro.text();
  const std::optional<bool> nameIsFree = co_await BuscaUsuarioExistente();
  // A bad code does not hold the form back: the platform refuses it at the end.
  co_await verficaCodigoExiste();
  // `nameIsFree` is empty when the platform gave no answer, and empty differs from true, so that
  // case stops here too.
  if (nameIsFree != true || !std::ranges::all_of(checks, std::identity{}) || !pnlCriarConta2->isShown()) co_return;

  // A bad code has just emptied the e-mail field.
  SalvarCadastro(codigoCadastro.text(), nome, data, eMailCadastro.text().empty() ? email : eMailCadastro.text());
  AbrirOuFecharPnlCriarConta3(true);
}

bool Cadastro::ValidaSenha() const {
  const FormField& first = senhaCadastro;
  const FormField& again = senhaConfirmCadastro;
  first.accept();
  again.accept();
  // Both fields change colour, but the message goes in last: they share one line, and
  // `first.refuse("")` would blank it.
  if (first.text().empty() && again.text().empty()) {
    first.refuse("");
    return again.refuse("Preencha os dois campos com sua senha.");
  }
  if (first.text().empty()) return first.refuse("Insira uma senha.");
  if (again.text().empty()) return again.refuse("Reescreva sua senha.");
  return first.text() == again.text() || again.refuse("O campo Confirmar Senha está diferente do campo Senha");
}

bool Cadastro::ValidaEmail() const {
  const FormField& field = eMailCadastro;
  if (field.text().empty()) return field.refuse("Insira seu E-mail.");
  return isEmailAddress(field.text()) ? field.accept() : field.refuse("Insira um E-mail válido.");
}

bool Cadastro::ValidaDataNascimento() const {
  const FormField& field = dataNasciCadastro;
  if (field.text().empty()) return field.refuse("Insira a data de aniversário");
  return isBirthDate(field.text()) ? field.accept() : field.refuse("Insira uma data válida");
}

// The parameters are taken by value so that they live in the coroutine, which outlasts the local
// `rule` of a caller that just hands the task on. The result is true for a free name and false for
// a refused one.
Task<std::optional<bool>> Cadastro::checkName(FormField field, NameRule rule) {
  if (field.text().empty()) co_return field.refuse(rule.missing);
  // Four characters are refused and five go on. Both local checks come first, to spare a request.
  if (characters(field.text()).count() < kShortestName) co_return field.refuse(rule.tooShort);
  const web::Answer others = co_await rule.countOthers(field.text());
  if (!others.firstCharacter()) co_return std::nullopt;
  if (others.firstCharacter() == '0') co_return field.accept();
  co_return field.refuse(rule.taken);
}

Task<std::optional<bool>> Cadastro::BuscaUsuarioExistente() const {
  const NameRule rule{web::existe, "Insira um nome de usuário.", "Nome muito curto.",
                      "Este nome de usuário já existe."};
  return checkName(nomeCadastro, rule);
}

// Runs when the code field is left and again when the form is sent. The answer's parts are split
// by '*': `0` alone is an unknown code, `0*x` a used one, and anything else starts with the e-mail
// for the form, then a mark that `ValidaAvatar` compares with "S".
Sequence Cadastro::verficaCodigoExiste() {
  if (codigoCadastro.text().empty()) {
    codigoCadastro.refuse("Insira o código.");
    co_return;
  }
  const web::Answer answer = co_await web::veja_codigo(codigoCadastro.text());
  if (!answer.firstCharacter()) co_return;
  const auto field = answer.fields('*');
  const bool isValid = field[0] != "0";
  eMailCadastro.input->setText(isValid ? field[0] : "");
  if (isValid) {
    codigoCadastro.accept();
    guardaSeProf = field.count() > 1 ? field[1] : "";
  } else if (field.count() > 1) {
    codigoCadastro.refuse("Código já usado.");
  } else {
    codigoCadastro.alerta->text = "Código não encontrado.";
  }
}

void Cadastro::clickMeninoOuMenina(const std::string& genero) {
  const bool isBoy = genero == "1";
  // Both groups number their cards alike, so a class picked in one would show as picked in the
  // other.
  classeAvatarSelecionada = 0;
  alertaEscolhaAvatar->text.clear();
  generoAvatar = isBoy ? "1" : "2";
  avataresM->setShown(isBoy);
  avataresF->setShown(!isBoy);
}

Sequence Cadastro::validaNomeAvatar() {
  const NameRule rule{web::countAvatarsNamed, "Insira um nome para o avatar.", "O nome do avatar está muito curto",
                      "Este nome de avatar já existe."};
  const std::optional<bool> nameIsFree = co_await checkName(nomeAvatarCadastro, rule);
  nomeAvatarValidado = nameIsFree.value_or(nomeAvatarValidado);
}

Sequence Cadastro::validaCadastro2() {
  co_await validaNomeAvatar();
  // `ValidaAvatar` saves the choice, so it must not run once panel 3 is gone. It comes before the
  // name's verdict so that a missing avatar is reported even when the name is refused.
  if (pnlCriarConta3->isShown() && ValidaAvatar() && nomeAvatarValidado) AbrirOuFecharPnlCriarConta4(true);
}

bool Cadastro::ValidaAvatar() {
  alertaEscolhaAvatar->text = generoAvatar.empty() ? "Escolha um avatar." : "";
  if (generoAvatar.empty()) return false;
  SalvarCadastro2(nomeAvatarCadastro.text(), classeAvatarSelecionada, generoAvatar);
  // A code marked "S" turns sharing off and hides the question, so "2" is saved for it in the end.
  const bool isTeacher = guardaSeProf == "S";
  if (isTeacher) clickCompartilhar(false);
  btCompartilhar->setShown(!isTeacher);
  titulocompartilhar->setShown(!isTeacher);
  return true;
}

void Cadastro::clickCompartilhar(bool ehCompartilhar) {
  podeCompartilhar = ehCompartilhar;
  BtnSimOn->setShown(ehCompartilhar);
  BtnNaoOn->setShown(!ehCompartilhar);
}

void Cadastro::clickNivel(int nivel) {
  nivelSelecionado = nivel;
  // With four buttons, `nivel` 2 leaves button 2 white and gives 0, 1 and 3 the inactive colour.
  for (const int i : numbers(botoesNivel.count())) {
    tint(botoesNivel[i], i == nivel ? corCadastroValido : corAvatarDesativado);
  }
}

void Cadastro::finalizaCadastro() {
  // Disabled before the sequence starts, so that a second click cannot send the form twice.
  btSalvarCadastro->interactable = false;
  SalvarCadastro3(podeCompartilhar ? "1" : "2", nivelSelecionado);
  run(gravaDadosCadastro());
}

Sequence Cadastro::gravaDadosCadastro() {
  // The password comes straight from its field, the rest from what the earlier panels saved.
  // `form` lives in the coroutine, so the login below can still use it after the wait.
  const web::Registration form{.birthDate = keys::dataAniCadastro.get(),
                               .codigo = keys::codigoCadastro.get(),
                               .usuario = keys::nomeCadastro.get(),
                               .senha = senhaCadastro.text(),
                               .email = keys::emailCadastro.get(),
                               .mayShare = keys::podeCompartilhar.get() == "1",
                               .nivel = parseInt(keys::nivel.get()).value_or(0),
                               .sexo = keys::generoAvatar.get() == "1" ? 1 : 2};
  const web::Answer account = co_await web::cadastra(form);
  if (account.payload == "0") {
    co_return showOutcome(Outcome::nao, "Seu código já foi utilizado para o cadastro, tente recuperar a senha.");
  }
  if (account.payload != "1" && account.payload != "-1") co_return;

  const web::Answer record = co_await web::login(form.usuario, form.senha);
  if (!record.firstCharacter()) co_return;
  // The avatar must be tied to an account id, which is the first part of the login's answer:
  // `57*x` gives `57`.
  const std::string idAluno = record.fields('*')[0];
  if (idAluno == "0") {
    co_return showOutcome(Outcome::nao, "Possivelmente seu código está incorreto, verifique na sua escola.");
  }

  const web::Answer avatar = co_await web::cadastra_avatar(idAluno, keys::nomeAvatar.get(), keys::classeAvatar.get());
  if (!avatar.firstCharacter()) co_return;
  if (avatar.firstCharacter() == '1') co_return showOutcome(Outcome::sim, "Dados gravados com sucesso.");
  // The login has worked by now and just the avatar was refused, so closing this message leads
  // back to panel 3.
  showOutcome(Outcome::avatarJaExiste, "Este nome de avatar já esta sendo usado.");
}

void Cadastro::showOutcome(Outcome outcome, const std::string& message) {
  // Set before the dialog is shown, because the dialog's `enabled` handler asks `succeeded()` what
  // to display.
  cadastroComSucesso = outcome;
  tituloMensCadastroTXT->text = outcome == Outcome::sim ? "PARABÉNS!" : "FALHA NO CADASTRO";
  mensagCadastroTXT->text = message;
  mensagemCadastro->show();
}

void Cadastro::fechaMensagemCadastro() {
  mensagemCadastro->hide();
  // After a refusal the panel under the dialog stays, with its fields as typed.
  if (cadastroComSucesso == Outcome::nao) return;
  // The user may have gone back while the platform was answering.
  for (const auto& panel : {pnlCriarConta1, pnlCriarConta2, pnlCriarConta3, pnlCriarConta4}) panel->hide();
  if (cadastroComSucesso == Outcome::avatarJaExiste) return AbrirOuFecharPnlCriarConta3(true);
  resetaTelaCadastrar();  // The password is no longer needed.
  animacaoMenu->ResetarTelaLogin();
  animacaoMenu->TelaLogin();
}

}  // namespace moxa
