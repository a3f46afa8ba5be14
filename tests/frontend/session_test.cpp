/*
 * Drives the log-in panel, the side menu with its PIN, and the shelf of books through taps and
 * typed keys, then compares the texts on screen with what is left in the saved keys. The fixtures'
 * constructors bring the game to the panel or the open side menu before each test. Several tests
 * call the same helpers again midway, to see what survives a new start or a reloaded scene.
 */
#include "core/shared_state.h"
#include "support/game_test.h"

namespace moxa {
namespace {

struct LogIn : GameTest {
  LogIn() { waitForPanel(); }

  void waitForPanel() {
    app.boot();
    app.wait(6);
  }
  // Only the first field is tapped; the tab key moves on to the password, so this relies on the
  // order of the two fields.
  void enter(const std::string& user, const std::string& password) {
    app.tap("TxtEmail");
    app.type(user);
    app.key(Key::tab);
    app.type(password);
    app.tap("BtnEntrar");
    app.wait(0.2f);
  }
};

TEST_F(LogIn, IsRememberedWithoutThePasswordAndThenNeedsNoNetwork) {
  enter("aluno1", "moxa1234");
  app.waitForScene("menuLogado", 1);
  EXPECT_EQ(keys::CodAluno.get(), "1234");
  EXPECT_EQ(keys::NomeAvatar.get(), "Foguete");
  EXPECT_EQ(keys::idPais.get(), 1);
  // Searches every stored preference rather than one key, so a password saved under any name is
  // found.
  for (const auto& [key, value] : prefs().all()) EXPECT_THAT(prefs().get<std::string>(key), Not(HasSubstr("moxa1234")));

  // With the school out of reach, the boot can get to the menu only through what the first log-in
  // stored.
  app.school().goOffline();
  app.boot();
  app.waitForScene("menuLogado", 6.2f);
}

TEST_F(LogIn, SpeaksTheChosenLanguageAlsoAfterARestart) {
  const std::array<std::string, 2> languages[] = {{"Bem-vindo!", "Senha ou usuário incorreto."},
                                                  {"Welcome!", "Incorrect username or password."},
                                                  {"¡Bienvenido!", "Nombre de usuario o contraseña incorrectos."}};
  // The numbers are also the indexes into `languages`. As 0 comes last, it too is reached by a
  // change from another language.
  for (const int idioma : {1, 2, 0}) {
    app.tap(fmt::format("Bandeira{}", idioma));
    EXPECT_EQ(Session::textOf("Panel"), languages[idioma][0]);
    // Boots the game again, so the alert after the wrong password shows the language that was
    // saved, not the one just tapped.
    waitForPanel();
    enter("aluno1", "wrong");
    EXPECT_EQ(Session::textOf("Alerta"), languages[idioma][1]);
  }
  EXPECT_FALSE(keys::AlunoLogado.exists());
}

TEST_F(LogIn, StoresNothingFromAFailedRequestOrHalfARecord) {
  // The first reply succeeds but holds only part of a pupil's record. The other two show that a
  // failing server and a refusal get different messages.
  const std::pair<school::Reply, std::string> cases[] = {{{200, "\"Label1\">1234*N*Alex<"}, ""},
                                                         {{503, ""}, "Sem conexão com a internet."},
                                                         {{400, ""}, "Senha ou usuário incorreto."}};
  for (const auto& test : cases) {
    app.school().intercept([&](const std::string&) { return test.first; });
    enter("a", "b");
    EXPECT_EQ(Session::textOf("Alerta"), test.second);
  }
  EXPECT_FALSE(keys::CodAluno.exists());
}

TEST_F(LogIn, RecoversAPasswordAndComesBackToAWorkingPanel) {
  app.tap("BtnEsqueceuSenha");
  app.wait(1);
  app.tap("inputEmailRecuperaSenha");
  app.type("aluno1@example.co");
  app.tap("BtnEnviarSenha");
  EXPECT_EQ(Session::textOf("AlertaRecuperaSenha"), "E-mail não cadastrado.");
  // The first try lacks the last letter of the address. The field keeps its text, so the "m"
  // completes it.
  app.tap("inputEmailRecuperaSenha");
  app.type("m");
  app.key(Key::enter);
  app.wait(1);
  app.tap("BtnEnviarSenhaOK");
  app.wait(1);
  commands();
  enter("aluno1", "wrong");
  // Exactly one request for one tap: the panel must not answer twice after the detour through the
  // recovery.
  EXPECT_THAT(commands(), SizeIs(1));
}

struct SideMenu : GameTest {
  SideMenu() { openMenu(); }

  void openMenu() {
    open("menuLogado");
    app.wait(2.5f);
    app.tap("BtnMenu");
    app.wait(1);
  }
  void openSettings() {
    app.tap("BtnConfig");
    app.wait(0.5f);
  }
  // Each digit has a button of its own, such as "Digito4". The fourth digit completes a PIN
  // without any further tap.
  void typePin(const std::string& digits) {
    for (const char digit : digits) app.tap(std::string{"Digito"} + digit);
  }
};

TEST_F(SideMenu, ThePinIsNeverShownOrStoredAndGuardsTheLogOut) {
  openSettings();
  // No PIN exists yet, so these four digits create one. Three are typed first to see that they
  // appear as dots.
  typePin("471");
  EXPECT_EQ(Session::textOf("campoSenha"), "•••");
  typePin("1");
  EXPECT_EQ(Session::textOf("campoSenha"), "Senha Criada");
  EXPECT_THAT(keys::senha.get(), testing::StartsWith("$argon2id$"));

  openMenu();
  openSettings();
  typePin("4712");
  EXPECT_EQ(Session::textOf("campoSenha"), "Senha Incorreta");
  app.wait(3);
  EXPECT_EQ(Session::textOf("campoSenha"), "Digite a Senha");
  EXPECT_FALSE(Session::isReachable(find("BtnLogout")));

  typePin("4711");
  // Values that belong to the pupil are put in place first, so that the log-out can be seen to
  // clear them.
  keys::PassouBoi().set("S");
  keys::mapPosition('X').set(20);
  app.tap("BtnLogout");
  app.wait(7);
  EXPECT_TRUE(Session::isReachable(find("BtnEntrar")));
  EXPECT_EQ(keys::PassouBoi().get(), "");
  EXPECT_EQ(keys::mapPosition('X').get(), 0);
}

TEST_F(SideMenu, APlainPinIsProtectedOnFirstUseAndAForgottenOneCostsTheLogIn) {
  // A PIN stored as plain text must still open the settings once, and that same entry replaces it
  // with something else.
  keys::senha.set("1234");
  openSettings();
  typePin("1234");
  EXPECT_FALSE(find("PainelSenha"));
  EXPECT_NE(keys::senha.get(), "1234");

  openMenu();
  openSettings();
  typePin("0000");
  app.tap("btRecuperar");
  app.wait(0.5f);
  app.tap("BtnConfirmaRecuperar");
  EXPECT_THAT(scenes().names(), ElementsAre("menu"));
  EXPECT_EQ(keys::senha.get(), "");
  EXPECT_EQ(keys::loginSalvo.get(), "nao");
}

TEST_F(SideMenu, TheSoundSwitchSilencesTheMusicAndIsRemembered) {
  EXPECT_THAT(mixer().voices(), SizeIs(1));
  app.tap("BtnSom");
  EXPECT_THAT(mixer().voices(), IsEmpty());
  // Loads the menu again, which would start its music anew if the switch were not remembered.
  openMenu();
  EXPECT_THAT(mixer().voices(), IsEmpty());
  EXPECT_TRUE(find("BtnBanSom"));
  app.tap("BtnSom");
  EXPECT_THAT(mixer().voices(), SizeIs(1));
}

using Shelf = GameTest;

TEST_F(Shelf, OffersAllNineBooksAndVideosForThePellowOnes) {
  for (const int id : {47, 48, 49, 51, 52, 4, 5, 69, 71}) {
    open("menuLogado");
    app.wait(2.5f);
    app.tap(fmt::format("Livro{}", id));
    app.waitForScene("Modulos", 4.6f);
    EXPECT_EQ(keys::livroEscolhido.get(), id);
    // Of the nine ids only 69 and 71 reach this bound.
    EXPECT_EQ(static_cast<bool>(find("BotaoVideo")), id >= 69);
  }
}

}  // namespace
}  // namespace moxa
