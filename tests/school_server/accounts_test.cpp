/*
 * Sends account requests to a school server and compares its replies, which are short codes or
 * records split by stars. The tests cover logging in, registering by code, naming an avatar,
 * recovering a password and what is written down of it. Within a test the order of requests
 * matters, as a code is used up, a name becomes taken and a recovered password replaces the old
 * one.
 */
#include "tests/school_server/school_fixture.h"

namespace school {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using SchoolAccounts = SchoolTest;

// The literal goes between SQL quotes as it stands, so a caller must double any quote in it: D'Arc
// is asked for as D''Arc.
std::string countAvatars(const std::string& literal) {
  return "select&select=select%20count(*)%20as%20conta%20from%20avatar%20where%20nome='" + encoded(literal) +
         "'&campo=conta";
}

TEST_F(SchoolAccounts, LogInGivesTheRecordOnlyForTheRightPassword) {
  EXPECT_EQ(logIn("aluno1", "moxa1234"), "1234*N*Alex Pereira*10*0*1*14/03/2019*1*0*1*aluno1@example.com");
  EXPECT_THAT(logIn("professor1", "moxa1234"), StartsWith("1100*S*"));
  EXPECT_EQ(logIn("aluno1", "MOXA1234"), "0");
  EXPECT_EQ(logIn("aluno1", ""), "0");
  EXPECT_EQ(logIn("nobody", "moxa1234"), "0");
  EXPECT_EQ(logIn("caio.t", ""), "0") << "an account without a password is closed, not open";
}

TEST_F(SchoolAccounts, RegistrationUsesUpTheCodeAndCanBeRepeatedForAnotherAvatarName) {
  // Holds the characters that have a meaning in a query string, an escape sequence and a letter
  // beyond ASCII. The log-in below succeeds only if all of them arrive unchanged.
  const std::string password = "a&b=c#d+e %41 é?";
  EXPECT_EQ(ask("veja_codigo&codigo=900001"), "rui@example.com*S");
  EXPECT_EQ(ask("veja_codigo&codigo=700001"), "flora@example.com*N");
  EXPECT_EQ(ask("existe&usuario=flora%20m"), "0");
  EXPECT_EQ(signUp("700001", "flora m", password), "1");
  // A used code gives 0*N, unlike an unknown one, which gives a bare 0.
  EXPECT_EQ(ask("veja_codigo&codigo=700001"), "0*N");
  EXPECT_EQ(ask("existe&usuario=Flora%20M"), "1");
  EXPECT_EQ(logIn("flora m", password), "1301*N*Flora Mendes*10*0*1*01/01/2001*2*3*1*new@example.com");

  // Another pupil already has this avatar name. The account exists by now, so repeating the
  // sign-up gives -1, and the avatar can then be added under a different name.
  EXPECT_EQ(ask("cadastra_avatar&id_aluno=1301&nome=Foguete&classe=2&evolucao=0"), "0");
  EXPECT_EQ(signUp("700001", "flora m", password), "-1");
  EXPECT_EQ(ask(countAvatars("D''Arc")), "0");
  EXPECT_EQ(ask("cadastra_avatar&id_aluno=1301&nome=D'Arc&classe=2&evolucao=0"), "1");
  EXPECT_EQ(ask(countAvatars("D''Arc")), "1");
  EXPECT_THAT(ask("pega_avatar&id_aluno=1301"), testing::EndsWith("|D'Arc|2|0"));
}

TEST_F(SchoolAccounts, RegistrationNeverTakesOverAnAccountOrAnAvatar) {
  EXPECT_EQ(signUp("500001", "aluno1", "guess"), "0");
  EXPECT_EQ(signUp("500001", "aluno2", "moxa1234"), "0");
  EXPECT_EQ(signUp("700001", "aluno1", "guess"), "2");
  EXPECT_EQ(logIn("aluno1", "guess"), "0");
  // The refused sign-up must not have used up the code.
  EXPECT_EQ(ask("veja_codigo&codigo=700001"), "flora@example.com*N");
  // This pupil has an avatar already, and the request must neither add to it nor change it.
  EXPECT_EQ(ask("cadastra_avatar&id_aluno=1234&nome=Intruso&classe=1&evolucao=0"), "0");
  EXPECT_EQ(ask("pega_avatar&id_aluno=1234"), "1|Foguete|1|0");
}

TEST_F(SchoolAccounts, AnUnknownCodeLeadsOnToALogInThatFails) {
  EXPECT_EQ(ask("veja_codigo&codigo=42"), "0");
  EXPECT_EQ(signUp("42", "stranger", "secret"), "-1");
  EXPECT_EQ(logIn("stranger", "secret"), "0");
}

TEST_F(SchoolAccounts, RecoveryMailsAPasswordThatReplacesTheOldOneWhenUsed) {
  EXPECT_EQ(ask("envia_email&eAluno=S&email=nobody@example.com"), "0");
  EXPECT_EQ(ask("envia_email&eAluno=S&email=aluno1%40example.com"), "1");
  const std::string mail = readFile(options.data / "outbox/0001.eml");
  ASSERT_THAT(mail, StartsWith("To: aluno1@example.com\n"));
  const std::string label = "Nova senha: ";
  const auto start = mail.find(label) + label.size();
  const std::string password = mail.substr(start, mail.find('\n', start) - start);

  // The old password goes on working until the new one is first used, so a recovery that somebody
  // else asked for locks nobody out. The order of these four log-ins is what shows it.
  EXPECT_THAT(logIn("aluno1", "moxa1234"), StartsWith("1234*"));
  EXPECT_THAT(logIn("aluno1", password), StartsWith("1234*"));
  EXPECT_EQ(logIn("aluno1", "moxa1234"), "0");
  EXPECT_THAT(logIn("aluno1", password), StartsWith("1234*"));
}

TEST_F(SchoolAccounts, PasswordsReachNeitherTheLogNorTheDisk) {
  ASSERT_EQ(signUp("700001", "flora", "sesame"), "1");
  // Clears the sign-up from the recorded requests, leaving just the log-in to compare.
  server->takeRequests();
  // The password comes before the user name here, so the masking has to stop at the next
  // ampersand.
  ask("login&senha=sesame&usuario=flora");
  EXPECT_THAT(server->takeRequests(), testing::ElementsAre(std::string(kCommand) + "login&senha=***&usuario=flora"));
  for (const auto& file : std::filesystem::directory_iterator(options.data)) {
    EXPECT_THAT(readFile(file), Not(HasSubstr("sesame"))) << file;
  }
}

}  // namespace
}  // namespace school
