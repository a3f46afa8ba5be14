/*
 * Builds the registration screens on the canvas and wires their widgets to one `Cadastro`, which
 * holds the state and the rules. Each builder stores in the form the panels, fields and buttons
 * that its methods use, so all of them must have run before the first click. Clicks travel from a
 * widget to a method of the form. The way back is mostly by polling: small scripts read the form
 * on every frame and set rings, opacity and the pointing hand, so the form need not know about
 * them. The parents' gate gets its widgets here as well, and shares the form's way back to panel
 * 1.
 */
#include "core/input_aids.h"
#include "frontend/accounts/registration.h"
#include "frontend/avatars.h"
#include "kit/effects.h"
#include "kit/widgets.h"

namespace moxa {
namespace {

constexpr Vec2 kPanelSize{980, 660};
constexpr Vec2 kFieldSize{430, 72};
// The Next and Finish buttons share this place, and the website link takes its height, so they
// line up from page to page.
constexpr Vec2 kNextAt{0, -262};
constexpr int kPages = 4;
constexpr Vec2 kAvatarsAt{105, 60};  ///< Where the chosen group of avatars shows.
constexpr Vec2 kAvatarsSize{680, 320};

/// Sets `root` and returns the panel on it, which has a title and a dot for each page.
Ref<Object> addPage(const Ref<Object>& canvas, Ref<Object>& root, int number, const std::string& title,
                    std::function<void()> goBack) {
  // `root` refers to a member of the form, so this assignment is what lets the panel methods of
  // `Cadastro` reach the page.
  root = canvas->addChild(fmt::format("pnlCriarConta{}", number));
  root->hide();
  addBackButton(root, std::move(goBack));
  Ref<Object> panel = addBox(root, "Panel", look::panel, {}, kPanelSize);
  addCaption(panel, title, {0, 268}, {640, 70}, 50);
  // Dots up to this page are purple: on page 2, dots 1 and 2 are purple, 3 and 4 sand. The
  // comparison itself moves the counter, once for each dot.
  for (int page = 1; const Vec2 at : gridPlaces(kPages, kPages, {30, 0}, {400, 268})) {
    addBox(panel, "Dot", {page++ <= number ? look::purple : look::sand, look::kRound}, at, {20, 20});
  }
  return panel;
}

void addNext(const Ref<Object>& panel, const std::string& name, std::function<void()> handler) {
  onClick(addWideButton(panel, name, "forward", "Next", look::green, kNextAt, {340, 88}), std::move(handler));
}

FormField addFormField(const Ref<Object>& panel, const std::string& name, const std::string& icon,
                       const std::string& hint, Vec2 at) {
  // The message sits 56 below its field, inside the 126 between the rows of the account page, so
  // it keeps clear of the next field.
  return {addField(panel, name, icon, hint, at, kFieldSize),
          addText(panel, "alerta_" + name, "", at - Vec2{0, 56}, {kFieldSize.x, 36}, 24, look::red)};
}

/// A gold ring while the card is the chosen one.
void ringWhile(const Ref<Object>& card, std::function<bool()> isChosen) {
  const Ref<Outline> ring = card->add<Outline>();
  ring->color = look::gold;
  // Asked afresh on every frame, so the form can change or clear a choice by setting a value, and
  // the rings of all the cards follow.
  card->add<Script>()->everyFrame += [ring, isChosen = std::move(isChosen)] { ring->setEnabled(isChosen()); };
}

void addIntroduction(const Ref<Object>& canvas, const Ref<Cadastro>& form) {
  const Ref<Object> panel =
      addPage(canvas, form->pnlCriarConta1, 1, "New account", [form] { form->AbrirOuFecharPnlCriarConta(false); });
  addImage(panel, "Boy", avatarFigure("1"), {-345, 10}, {240, 360});
  addImage(panel, "Girl", avatarFigure("2"), {345, 10}, {240, 360});
  addCaption(panel, "Ask a grown-up to help you.", {0, 130}, {440, 120}, 42, look::purple);
  addCaption(panel, "You will need the code that your school gave you.", {0, -10}, {420, 140}, 32)->style.bold = false;
  addNext(panel, "BtnAvancar1", [form] {
    // The panel must turn before the gate opens. With the gate up, the same call would close it
    // and return to panel 1.
    form->AbrirOuFecharPnlCriarConta2(true);
    form->scriptTelaPais->abreTelaControlePais();
  });
}

void addAccount(const Ref<Object>& canvas, const Ref<Cadastro>& form) {
  const Ref<Object> panel =
      addPage(canvas, form->pnlCriarConta2, 2, "Your account", [form] { form->AbrirOuFecharPnlCriarConta2(false); });
  const auto at = gridPlaces(6, 2, {460, 126}, {0, 44});
  form->codigoCadastro = addFormField(panel, "codigoCadastro", "star", "School code", at[0]);
  form->dataNasciCadastro = addFormField(panel, "dataNasciCadastro", "calendar", "Birth date (dd/mm/yyyy)", at[1]);
  form->nomeCadastro = addFormField(panel, "nomeCadastro", "person", "User name", at[2]);
  form->eMailCadastro = addFormField(panel, "eMailCadastro", "mail", "E-mail", at[3]);
  form->senhaCadastro = addFormField(panel, "senhaCadastro", "key", "Password", at[4]);
  // Put together here and not with `addFormField`, which would give it a message line of its own.
  // It borrows the line of the first password field.
  form->senhaConfirmCadastro = {addField(panel, "senhaConfirmCadastro", "key", "Password again", at[5], kFieldSize),
                                form->senhaCadastro.alerta};
  const Ref<Object> passwordAlert = form->senhaCadastro.alerta->object();
  passwordAlert->position.x = 0;
  // Centred and doubled from 430 to 860, the shared line reaches under both password fields.
  passwordAlert->size.x *= 2;
  form->senhaCadastro.input->isPassword = form->senhaConfirmCadastro.input->isPassword = true;

  const Ref<InputField> date = form->dataNasciCadastro.input;
  // The length of the pattern, 10 characters, is the limit, so the field takes a full date and no
  // more.
  date->characterLimit = std::ssize(std::string_view{"dd/mm/yyyy"});
  date->changed += [mask = date->object()->add<MaskedInput>()](const std::string& text) { mask->OnValueChanged(text); };
  // Checking as soon as the field is left can fill in the e-mail before the form is sent.
  // `validaCadastro` checks the code once more.
  form->codigoCadastro.input->editEnded += [form] { form->saiuInpuCodigo(); };
  form->senhaConfirmCadastro.input->submitted += [form] { form->cadastrar(); };
  addNext(panel, "BtnAvancar2", [form] { form->cadastrar(); });

  const Ref<Object> link = addCaption(panel, "School website", {330, kNextAt.y}, {260, 60}, 27, look::blue)->object();
  link->setName("BtnSite");
  onClick(link, URLCodigo::abreLink);
}

/// The button for boys or for girls, and the group of avatars that it shows.
Ref<Object> addAvatarGroup(const Ref<Object>& panel, const Ref<Cadastro>& form, const std::string& genero) {
  const bool isBoy = genero == "1";
  const Ref<Object> button =
      addBox(panel, isBoy ? "BtnMenino" : "BtnMenina", look::card, {-350, isBoy ? 140 : -20}, {170, 146});
  addImage(button, "Picture", avatarHead(genero), {0, 18}, {92, 92});
  addCaption(button, isBoy ? "Boy" : "Girl", {0, -46}, {140, 38}, 28);
  onClick(button, [form, genero] { form->clickMeninoOuMenina(genero); });
  ringWhile(button, [form, genero] { return form->generoAvatar == genero; });

  // Both groups take the same place. The form shows one at a time, and hides both whenever panel 3
  // is opened or left backwards.
  Ref<Object> group = addBox(panel, isBoy ? "avataresM" : "avataresF", {look::sand, 30}, kAvatarsAt, kAvatarsSize);
  group->add<Script>()->enabled += [group] { popIn(group); };
  // Classes count from 1, as the drawings do. In the form 0 means that none is chosen, so no card
  // has a ring then. The handlers copy `classe`, so the increment at the end does not change what
  // a card selects.
  for (int classe = 1; const Vec2 at : gridPlaces(kAvatarClasses, kAvatarClasses, {218, 0})) {
    const Ref<Object> card =
        addCard(group, fmt::format("Avatar{}", classe), avatarFigure(genero, classe), at, {200, 286});
    onClick(card, [form, classe] { form->defineAvatar(classe); });
    ringWhile(card, [form, classe] { return form->classeAvatarSelecionada == classe; });
    ++classe;
  }
  return group;
}

void addAvatar(const Ref<Object>& canvas, const Ref<Cadastro>& form) {
  const Ref<Object> panel =
      addPage(canvas, form->pnlCriarConta3, 3, "Your avatar", [form] { form->AbrirOuFecharPnlCriarConta3(false); });
  // Holds the place of the avatars until a group is chosen, so that the page is not half empty.
  const Ref<Object> waiting = addBox(panel, "Escolha", {look::sand, 30}, kAvatarsAt, kAvatarsSize);
  // `i` 0 gives "1", the boy, on the left, and 1 gives "2", the girl, on the right.
  for (const int i : numbers(2)) {
    const std::string genero = std::to_string(i + 1);
    addImage(waiting, "Picture", avatarFigure(genero), {i == 0 ? -250.f : 250.f, 0}, {150, 225})->opacity = 0.5f;
  }
  addCaption(waiting, "A boy or a girl?", {0, 20}, {330, 130}, 44);
  // The message belongs to the waiting box because it is about having chosen no group, which is
  // when that box is in view.
  form->alertaEscolhaAvatar = addText(waiting, "alertaEscolhaAvatar", "", {0, -60}, {330, 44}, 30, look::red);
  form->avataresM = addAvatarGroup(panel, form, "1");
  form->avataresF = addAvatarGroup(panel, form, "2");
  // Finds the button by its name, so the boys' group must have been added already.
  const Ref<Object> hand = addPointingHand(panel->child("BtnMenino"), {60, -40});
  // Follows `generoAvatar` on every frame, so the hand also comes back when the choice is reset.
  waiting->add<Script>()->everyFrame += [hand, form] { hand->setShown(form->generoAvatar.empty()); };
  form->nomeAvatarCadastro = addFormField(panel, "nomeAvatarCadastro", "pencil", "Avatar's name", {0, -146});
  form->nomeAvatarCadastro.input->submitted += [form] { form->cadastrar2(); };
  addNext(panel, "BtnAvancar3", [form] { form->cadastrar2(); });
}

void addOptions(const Ref<Object>& canvas, const Ref<Cadastro>& form) {
  const Ref<Object> panel =
      addPage(canvas, form->pnlCriarConta4, 4, "Almost there!", [form] { form->AbrirOuFecharPnlCriarConta4(false); });
  addCaption(panel, "How much English do you know?", {0, 190}, {860, 50}, 34);
  const List<std::string> levels{"None yet", "A little", "Quite a bit", "A lot"};
  const List<std::string> plants{"chestnut", "seedling", "potted-plant", "deciduous-tree"};
  const auto places = gridPlaces(levels.count(), levels.count(), {216, 0}, {0, 76});
  // The position in both lists is the level that is saved, from 0 for "None yet" to 3 for "A lot".
  // Cards are stored in the same order because `clickNivel` tints them by index. A new level needs
  // an entry in each list.
  for (const int nivel : numbers(levels.count())) {
    const Ref<Object> card = addBox(panel, fmt::format("BtnNivel{}", nivel), look::card, places[nivel], {196, 156});
    addImage(card, "Picture", picture("noto/" + plants[nivel]), {0, 22}, {84, 84});
    addCaption(card, levels[nivel], {0, -46}, {170, 40}, 28);
    onClick(card, [form, nivel] { form->clickNivel(nivel); });
    ringWhile(card, [form, nivel] { return form->nivelSelecionado == nivel; });
    form->botoesNivel.push_back(card);
  }

  form->titulocompartilhar = addCaption(panel, "May others see your points?", {0, -56}, {860, 50}, 34)->object();
  // One parent for both answers, so that `ValidaAvatar` can hide them together.
  form->btCompartilhar = panel->addChild("btCompartilhar", {0, -136});
  // Makes one answer and returns its mark, which carries the state: `clickCompartilhar` shows one
  // mark and hides the other, and each button dims itself while its own mark is hidden.
  const auto addAnswer = [&](const std::string& name, bool yes) {
    const Ref<Object> button = addWideButton(form->btCompartilhar, name + "Off", yes ? "check" : "cross",
                                             yes ? "Yes" : "No", look::blue, {yes ? -130 : 130, 0}, {220, 80});
    onClick(button, [form, yes] { form->clickCompartilhar(yes); });
    // The frame is 14 larger than the button each way: 234 by 94 for a button of 220 by 80.
    Ref<Object> mark = addBox(button, name + "On", {kClear, look::kRound, 8, look::gold}, {}, button->size + 14.f);
    button->add<Script>()->everyFrame += [button, mark] { button->opacity = mark->isShown() ? 1 : 0.45f; };
    return mark;
  };
  form->BtnSimOn = addAnswer("BtnSim", true);
  form->BtnNaoOn = addAnswer("BtnNao", false);

  const Ref<Object> finish =
      addWideButton(panel, "btSalvarCadastro", "check", "Finish", look::green, kNextAt, {340, 88});
  // The form needs the button to disable it when sending starts; the script below reads the same
  // flag to dim it.
  const Ref<Button> button = form->btSalvarCadastro = onClick(finish, [form] { form->finalizaCadastro(); });
  finish->add<Script>()->everyFrame += [finish, button] { finish->opacity = button->interactable ? 1 : 0.4f; };
}

void addOutcome(const Ref<Object>& canvas, const Ref<Cadastro>& form) {
  const Dialog dialog = addDialog(canvas, "mensagemCadastro", {760, 480});
  form->mensagemCadastro = dialog.root;
  // Both texts start empty, and `showOutcome` fills them before it shows the dialog.
  form->tituloMensCadastroTXT =
      addText(dialog.panel, "tituloMensCadastroTXT", "", {0, 175}, {440, 70}, 50, look::purple);
  form->mensagCadastroTXT = addText(dialog.panel, "mensagCadastroTXT", "", {0, -150}, {660, 120}, 36);
  onClick(dialog.panel->child("BtnFechar"), [form] { form->fechaMensagemCadastro(); });

  // Seen as well as read: the new avatar with poppers and confetti, or a thoughtful face for a refusal.
  const Ref<Object> cheer = dialog.panel->addChild("Cheer");
  // The right-hand drawing is mirrored: `side` 1 gives a horizontal scale of -1, and -1 gives 1.
  for (const float side : {-1.f, 1.f}) {
    addImage(cheer, "Popper", picture("noto/party-popper"), {side * 280, 175}, {92, 92})->scale.x = -side;
  }
  const Ref<Image> avatar = addImage(cheer, "Avatar", {}, {0, 20}, {120, 180})->get<Image>();
  // A face, not a cross, which would look like another close button.
  const Ref<Object> refused = addImage(dialog.panel, "Refused", picture("noto/thinking-face"), {0, 20}, {140, 140});
  dialog.root->add<Script>()->enabled += [form, root = dialog.root, cheer, avatar, refused] {
    // Both are set every time, since the same dialog may tell of a refusal first and of a success
    // later.
    cheer->setShown(form->succeeded());
    refused->setShown(!form->succeeded());
    if (!form->succeeded()) return;
    // The choice is still in the form here, because a success clears it when the dialog is closed.
    // Class 0, none chosen, gives the first drawing.
    avatar->picture = avatarFigure(form->generoAvatar, form->classeAvatarSelecionada);
    popIn(avatar->object(), 0.2f);
    throwConfetti(root);
  };
}

void addParentsGate(const Ref<Object>& canvas, const Ref<Cadastro>& form) {
  constexpr Vec2 kKey{112, 100};
  const Ref<URLCodigo> gate = form->scriptTelaPais = canvas->addChild("ControlePais")->add<URLCodigo>();
  gate->wrongCode = clip("Sons/erro");
  gate->telaControlePais = addCover(gate->object(), "telaControlePais", look::ink.withAlpha(0.85f));
  gate->telaControlePais->hide();
  const Ref<Object> panel = gate->painelCodigo =
      addBox(gate->telaControlePais, "painelCodigo", look::panel, {}, {740, 560});
  addIcon(panel, "lock", {-150, 204}, 64, look::purple);
  gate->txtAdultos = addText(panel, "txtAdultos", "", {20, 200}, {260, 70}, 54, look::purple);
  gate->txtSelecione = addText(panel, "txtSelecione", "", {0, 124}, {600, 48}, 34);
  gate->txtSelecione->style.bold = false;
  gate->textoNumeros = addText(panel, "textoNumeros", "", {0, 62}, {660, 70}, 50);
  for (int key = 1; const Vec2 at : gridPlaces(10, 5, {128, 118}, {0, -118})) {
    // Ten keys run from 1 to 9 and then 0, since 10 % 10 is 0.
    const std::string digit = std::to_string(key++ % 10);
    const Ref<Object> button = addTextCard(panel, "Numero" + digit, digit, at, kKey);
    onClick(button, [gate, button] { gate->clicaNumeros(button); });
  }
  const BoxStyle marker{look::gold.withAlpha(0.35f), look::card.radius, 7, look::gold};
  // Clipped, or those that are out of sight would fly by as the panel grows.
  const Ref<Object> markers = panel->addChild("Markers", {}, panel->size);
  markers->clipsChildren = true;
  for (int i = 0; i < URLCodigo::kDigits; ++i) {
    // One marker for each digit, as large as a key and parked out of sight to begin with.
    gate->btsBrancos.push_back(addBox(markers, "btBranco", marker, URLCodigo::kOutOfSight, kKey));
  }
  // The cross goes through the panel's method and not straight to the gate: while the gate is up,
  // that call closes it and also turns back to panel 1.
  onClick(addRoundButton(panel, "BtnFecharPais", "cross", look::orange, panel->size / 2.f - 20.f, 88),
          [form] { form->AbrirOuFecharPnlCriarConta2(false); });
}

}  // namespace

Ref<Cadastro> addRegistration(const Ref<Object>& canvas, const Ref<AnimacaoMenu>& menu) {
  // The form sits on the menu's object and not on a page, since it shows and hides the pages
  // itself.
  Ref<Cadastro> form = menu->object()->add<Cadastro>();
  form->animacaoMenu = menu;
  // Handlers look up the form's members when they are clicked, not now, so the introduction can
  // refer to the gate that is added last.
  addIntroduction(canvas, form);
  addAccount(canvas, form);
  addAvatar(canvas, form);
  addOptions(canvas, form);
  addOutcome(canvas, form);
  addParentsGate(canvas, form);
  return form;
}

}  // namespace moxa
