/*
 * Checks how the shelf shows the avatar's name and points, and how the rankings list classes and
 * pupils. Through answer a test replaces chosen replies of the school server; openShelf and
 * openRankings then reach the screens by scene and by tap. The waits leave time for replies and
 * screens before the labels are read.
 */
#include "core/shared_state.h"
#include "frontend/accounts/login.h"
#include "support/game_test.h"

namespace moxa {
namespace {

struct AvatarAndRankings : GameTest {
  /// Each request that holds a key is answered with that key's payload.
  void answer(std::map<std::string, std::string> payloads) {
    // The payloads are captured by copy because the handler outlives this call. They are tried in
    // the order of their keys, and the first key found in the request decides.
    app.school().intercept([payloads](const std::string& request) -> std::optional<school::Reply> {
      for (const auto& [command, payload] : payloads) {
        if (contains(request, command)) return school::Reply{200, "\"Label1\">" + payload + "<"};
      }
      return std::nullopt;
    });
  }
  void openShelf() {
    open(kShelfScene);
    app.wait(2.5f);
  }
  void openRankings() {
    for (const char* button : {"BtnMenu", "BtnRank"}) {
      app.tap(button);
      app.wait(1);
    }
  }
};

TEST_F(AvatarAndRankings, TheBarShowsTheShareOfTheLevelWhateverThePlatformSays) {
  struct Case {
    std::string avatar, points, needed, shown;
    float bar;
  };
  // The last number of the points is shown against the needed ones: 320 of 500 fills 0.64 of the
  // bar. With 0 of 0 the bar is full rather than the result of a division by zero. An unreadable
  // need leaves the points alone with an empty bar, and unreadable points or avatars leave the
  // label empty.
  const Case cases[] = {{"1|Ana|1|0", "20|300|320", "500", "320/500", 0.64f},
                        {"1|Ana|9|5", "0|0|1500", "7", "1500/1500", 1},
                        {"1|Ana|1|0", "0|0|0", "0", "0/0", 1},
                        {"1|Ana|1|0", "0|0|320", "many", "320", 0},
                        {"1|Ana|1|0", "0|0", "500", "", 0},
                        {"1|Ana|1|2147483647", "0|0|1", "500", "", 0},
                        {"x|Ana", "0|0|1", "500", "", 0}};
  for (const Case& test : cases) {
    answer({{"pega_avatar", test.avatar}, {"pega_rank", test.points}, {"configuracoes", test.needed}});
    openShelf();
    EXPECT_EQ(Session::textOf("ValorXP"), test.shown) << test.avatar;
    EXPECT_FLOAT_EQ(find("InfoXP")->child("Bar")->scale.x, test.bar) << test.shown;
  }
}

TEST_F(AvatarAndRankings, OfflineTheKeptNameShowsAndThePointsComeWithTheNetwork) {
  keys::NomeAvatar.set("Kept");
  app.school().goOffline();
  openShelf();
  EXPECT_EQ(Session::textOf("Nome"), "Kept");
  EXPECT_FALSE(find("InfoXP"));
  openRankings();
  EXPECT_TRUE(find("TelaSemInternet"));
  EXPECT_FALSE(find("Rank"));

  app.school().goOnline();
  // Back on the shelf, the tap on baseHUD brings the points that could not be fetched before.
  for (const char* button : {"BtnFechar", "BtnFecharMenu", "baseHUD"}) {
    app.tap(button);
    app.wait(1);
  }
  EXPECT_EQ(Session::textOf("Gathered"), "0/500");
  EXPECT_TRUE(find("InfoXP"));
}

TEST_F(AvatarAndRankings, ATeacherGetsTheClassesThatSheTeaches) {
  // The login is saved before the shelf opens, so the screens find a teacher. The first option is
  // a prompt, not a class.
  AcoesMenu::SalvarLogin("1100*S*Helena Campos*10*0*1*21/06/1990*2*0*1*professor1@example.com", "professor1");
  openShelf();
  openRankings();
  EXPECT_THAT(find<Dropdown>("dropClasse")->options, ElementsAre("Selecione a Turma", "Turma Abelha", "Turma Coruja"));
}

TEST_F(AvatarAndRankings, BrokenRowsAreLeftOutAndALongListOpensAtTheOwnLine) {
  // This row lacks most of its fields and must be dropped, which leaves 40 others and the player's
  // own, 41 in all.
  std::string rows = "*1|Half*";
  for (int place = 1; place <= 40; ++place) rows += fmt::format("1|Other|School|9|{}*", place);
  answer({{"select_lista", "*no bar*"}, {"ranking_", rows + "1234|Alex Pereira|School|0|41*"}});
  openShelf();
  openRankings();
  EXPECT_THAT(find<Dropdown>("dropClasse")->options, SizeIs(1));
  EXPECT_THAT(find("mostraInfo")->children(), SizeIs(41));
  // Counted from 0, aluno40 is the last row, so the list must have scrolled to show it. One unit
  // of tolerance absorbs rounding.
  EXPECT_TRUE(tapArea(*find("Table")).grown(1).contains(tapArea(*find("aluno40"))));
  EXPECT_FALSE(find("TelaLoading"));
}

}  // namespace
}  // namespace moxa
