/*
 * Walks through registration as a family does, from the parents' gate over the account form and
 * the avatar to the final save, and also tests the older log-in scene. The helpers follow the
 * order of the screens: openForm passes the gate, fillAccount and chooseAvatar end by pressing on
 * to the next step, and the test itself presses save. Taking the sent commands empties their
 * record, so some tests do it just before the step they look at. Two plain checks of addresses and
 * dates need no screen.
 */
#include <fstream>

#include "core/shared_state.h"
#include "frontend/accounts/form_checks.h"
#include "support/game_test.h"

namespace moxa {
namespace {

struct Registration : GameTest {
  void openGate() {
    keys::idiomaSel.set(1);
    app.boot();
    app.wait(6);
    press("BtnCriarConta");
    press("BtnAvancar1");
  }
  /// Reads the number words, as a parent does.
  static std::string gateCode() {
    const List<std::string> words{"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    std::string code;
    // The joining " e " becomes a comma and the colon goes: "three,five e nine:" gives three, five
    // and nine, and then 359, since a word's place in the list is its digit.
    for (const auto& word : split(replaceAll(replaceAll(Session::textOf("textoNumeros"), " e ", ","), ":", ""), ',')) {
      code += std::to_string(words.indexOf(word));
    }
    return code;
  }
  void tapDigits(const std::string& digits) {
    for (const char digit : digits) app.tap(std::string{"Numero"} + digit);
    app.wait(0.2f);
  }
  void openForm() {
    openGate();
    tapDigits(gateCode());
  }
  void press(const std::string& button) {
    app.tap(button);
    app.wait(1);
  }
  void fill(const std::string& field, const std::string& text) {
    // The field is emptied before typing, since a test may fill the same form twice and typing
    // adds to what is there.
    app.tap(field);
    while (!find<InputField>(field)->text().empty()) app.key(Key::backspace);
    app.type(text);
  }
  // The date is typed as digits alone and the form sets the slashes: 07052019 is sent as
  // 07/05/2019. The password holds & and a space, which have to survive the query for the later
  // log-in to work.
  void fillAccount(const std::string& code, const std::string& user, const std::string& born = "07052019") {
    fill("codigoCadastro", code);
    fill("dataNasciCadastro", born);
    fill("nomeCadastro", user);
    fill("senhaCadastro", "s&cret 1");
    fill("senhaConfirmCadastro", "s&cret 1");
    fill("eMailCadastro", "home@example.org");
    press("BtnAvancar2");
  }
  void chooseAvatar(const std::string& name) {
    press("BtnMenino");
    press("BtnMenina");
    press("Avatar3");
    fill("nomeAvatarCadastro", name);
    press("BtnAvancar3");
  }
  void choose(const std::string& list, int option) {
    press(list);
    press(fmt::format("Item {}", option));
  }
  /// The names and points on the red lines.
  static List<std::string> ownLines() {
    List<std::string> own;
    for (const auto& line : find("mostraInfo")->children()) {
      const auto texts = line->allInside<Text>();
      // Colour alone marks the pupil's own lines. The second and fourth texts of a line are taken
      // as name and points, so a change in the line's layout breaks this.
      if (line->get<Box>()->color == Color::hex(0xd90000)) own.push_back(texts[1]->text + " " + texts[3]->text);
    }
    return own;
  }
};

TEST_F(Registration, ANewPupilRegistersPlaysAndFindsHerselfInTheRankings) {
  openForm();
  fillAccount("700001", "flora");
  chooseAvatar("D'Lua");
  press("BtnNivel2");
  commands();
  press("btSalvarCadastro");
  EXPECT_THAT(commands().front(), testing::MatchesRegex("cadastra&cpf=07/05/2019&codigo=700001&usuario=flora&senha=.*"
                                                        "&email=flora@example.com&compartilhar=1&nivel=2&sexo=2"));
  EXPECT_EQ(Session::textOf("tituloMensCadastroTXT"), "PARABÉNS!");
  for (const auto& [key, value] : prefs().all()) EXPECT_THAT(prefs().get<std::string>(key), Not(HasSubstr("s&cret")));

  press("BtnFechar");
  fill("TxtEmail", "flora");
  fill("TxtSenha", "s&cret 1");
  press("BtnEntrar");
  app.wait(3);
  EXPECT_EQ(Session::textOf("Nome"), "D'Lua");
  EXPECT_EQ(Session::textOf("ValorXP"), "0/500");
  EXPECT_EQ(find<Image>("Imagem")->picture, picture("Imagens/capacetePersonagem2-3"));

  playLesson(app, "DICTATION_47_3");
  EXPECT_EQ(Session::textOf("ValorXP"), "100/500");
  press("baseHUD");
  EXPECT_EQ(Session::textOf("Dictation"), "100");
  press("BtnRankAvatar");
  EXPECT_THAT(ownLines(), ElementsAre("Flora Mendes 100"));
  // A choice adds to those before it. Book entry 2 has no points of hers, so it gives 0, also
  // within the class; going back to entry 0 drops the book and shows the 100 again. The last
  // request thus names the group and no book.
  for (const auto& [list, option, points] :
       {std::tuple{"dropPais", 1, 100}, {"dropLivros", 2, 0}, {"dropClasse", 1, 0}, {"dropLivros", 0, 100}}) {
    choose(list, option);
    EXPECT_THAT(ownLines(), ElementsAre(fmt::format("Flora Mendes {}", points))) << list;
  }
  EXPECT_EQ(commands().back(), "ranking_grupo&idGrupo=101");
  EXPECT_EQ(Session::textOf("dropPais"), "My School");
}

TEST_F(Registration, IsFiledOnceWhereTheSchoolClosesEveryReusedConnectionAfterCarryingOutItsRequest) {
  // The school carries out the request and then closes the connection, so the app gets no answer
  // to it. Sending it again blindly would file the pupil twice.
  app.school().onReusedConnection(school::OnReuse::dropFiled);
  openForm();
  fillAccount("700002", "gael.r");
  chooseAvatar("Gaivota");
  commands();
  press("btSalvarCadastro");
  EXPECT_EQ(Session::textOf("tituloMensCadastroTXT"), "PARABÉNS!") << Session::textOf("mensagCadastroTXT");
  const List<std::string> sent = commands();
  for (const char* command : {"cadastra&", "cadastra_avatar&"}) {
    EXPECT_THAT(sent, Contains(testing::StartsWith(command)).Times(1)) << command;
  }
}

TEST_F(Registration, TheGateOpensOnlyForItsDigitsInTheirOrder) {
  openGate();
  const std::string code = gateCode();
  tapDigits({code[0], code[2], code[1]});
  tapDigits(code);  // While the pad is locked.
  app.wait(1);
  EXPECT_FALSE(Session::isReachable(find("codigoCadastro")));

  // Closing the gate and opening it again frees the locked pad, and the code is read from the
  // screen anew.
  press("BtnFecharPais");
  EXPECT_FALSE(find("codigoCadastro"));
  press("BtnAvancar1");
  tapDigits(gateCode());
  EXPECT_TRUE(Session::isReachable(find("codigoCadastro")));
}

TEST_F(Registration, SaysWhatIsWrongUnderEachField) {
  openForm();
  press("BtnAvancar2");
  EXPECT_EQ(Session::textOf("alerta_senhaCadastro"), "Preencha os dois campos com sua senha.");
  fillAccount("500001", "aluno1", "00052019");
  EXPECT_EQ(Session::textOf("alerta_codigoCadastro"), "Código já usado.");
  EXPECT_EQ(Session::textOf("alerta_nomeCadastro"), "Este nome de usuário já existe.");
  EXPECT_EQ(Session::textOf("alerta_dataNasciCadastro"), "Insira uma data válida");
  // "joão" is too short although it takes five bytes in UTF-8, as many as the accepted "flora".
  fillAccount("1", "joão");
  EXPECT_EQ(Session::textOf("alerta_codigoCadastro"), "Código não encontrado.");
  EXPECT_EQ(Session::textOf("alerta_nomeCadastro"), "Nome muito curto.");
  EXPECT_FALSE(keys::nomeCadastro.exists());
}

TEST_F(Registration, ABadCodeIsRefusedAtTheEnd) {
  for (const auto& [code, message] : {std::pair{"500001", "já foi utilizado"}, {"1", "está incorreto"}}) {
    openForm();
    // A bad code does not hold the pupil at the form; the save is what refuses it. Nothing gets
    // registered, so the second round can use the same user name.
    fillAccount(code, "somebody");
    chooseAvatar("Foguete");
    EXPECT_EQ(Session::textOf("alerta_nomeAvatarCadastro"), "Este nome de avatar já existe.");
    chooseAvatar("Nobody");
    press("btSalvarCadastro");
    EXPECT_THAT(Session::textOf("mensagCadastroTXT"), HasSubstr(message));
  }
}

TEST_F(Registration, ATeacherWhoseAvatarNameWasJustTakenPicksAnother) {
  openForm();
  fillAccount("900001", "rui.t");
  chooseAvatar("Mister");
  EXPECT_FALSE(find("btCompartilhar"));
  app.school().intercept([](const std::string& request) -> std::optional<school::Reply> {
    // Matches the command that stores the avatar, but not the earlier count of names, which has a
    // quote after the =, nor "Mister Rui", where %20 follows. So the name is free when checked and
    // refused when saved.
    if (contains(request, "nome=Mister&")) return school::Reply{200, "\"Label1\">0<"};
    return std::nullopt;
  });
  press("btSalvarCadastro");
  press("BtnFechar");
  chooseAvatar("Mister Rui");
  press("btSalvarCadastro");
  EXPECT_EQ(Session::textOf("tituloMensCadastroTXT"), "PARABÉNS!");
  EXPECT_THAT(commands(), Contains(HasSubstr("&compartilhar=2&")).Times(2));
}

TEST(FormChecks, TellAddressesAndDatesFromOtherTexts) {
  // With a million letters, a matcher that recursed for each of them would run out of stack.
  const std::string huge(1'000'000, 'a');
  for (const std::string& good : List<std::string>{"a@bc.de", "1.2@a-b.c_d.info", "joão@10.0.255.1", huge + "@ab.cd"}) {
    EXPECT_TRUE(isEmailAddress(good)) << good.substr(0, 20);
  }
  for (const std::string& bad : List<std::string>{"", "@", "1@bc.de", "a..b@bc.de", "a b@bc.de", "ab@c.de", "ab@1c.de",
                                                  "ab@cd", "ab@cd.museum", "ab@1.2.3.256", "a@b@cd.ef", huge}) {
    EXPECT_FALSE(isEmailAddress(bad)) << bad.substr(0, 20);
  }
  for (const char* good : {"31/12/2030", "1/1/1900"}) EXPECT_TRUE(isBirthDate(good)) << good;
  for (const char* bad :
       {"32/01/2000", "01/13/2000", "01/01/1899", "1/1/99", "0/1/2000", "1/0/2000", "a/b/cdef", "//"}) {
    EXPECT_FALSE(isBirthDate(bad)) << bad;
  }
}

using OlderLogIn = Registration;

TEST_F(OlderLogIn, KeepsFewerKeysAndThenSkipsItself) {
  scenes().loadAlone("login");
  app.step();
  fill("txtLogUser", "aluno2");
  press("btLogin");
  EXPECT_EQ(Session::textOf("Alerta"), "Senha ou usuário incorreto");
  fill("txtLogPassword", "moxa1234");
  press("btLogin");
  EXPECT_EQ(Session::textOf("Nome"), "Bia Nogueira");
  EXPECT_FALSE(keys::CodAluno.exists());

  scenes().loadAlone("login");
  app.waitForScene("principal", 1);
}

TEST_F(OlderLogIn, DescribesTheMachineInTenLinesWithAnIdentifierOfItsOwn) {
  const auto opened = [&] {
    DebugLines log{app};
    scenes().loadAlone("login");
    app.step();
    return log.take();
  };
  const List<std::string> lines = opened();
  ASSERT_GE(lines.count(), 11);
  for (const int i : numbers(10)) EXPECT_THAT(lines[i], Not(IsEmpty())) << i;
  EXPECT_GT(parseInt(lines[6]).value_or(0), 0);  // Megabytes of memory.
  EXPECT_EQ(lines[7], "Desktop");
  EXPECT_THAT(lines[10], testing::EndsWith(" nics"));

  std::ifstream file{"/etc/machine-id"};
  std::string machine;
  // The checks above have already counted; what follows is skipped where there is no identifier to
  // compare with. The logged one has 32 hex digits, must differ from the machine's own and must
  // stay the same at the next opening.
  if (!std::getline(file, machine)) GTEST_SKIP() << "the system names no machine";
  EXPECT_THAT(lines[9], testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_NE(lines[9], machine);
  EXPECT_EQ(opened()[9], lines[9]);
}

}  // namespace
}  // namespace moxa
