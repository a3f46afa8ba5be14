#include "core/results.h"
#include "core/shared_state.h"
#include "support/game_test.h"

namespace moxa {
namespace {

constexpr LessonKind kDictation = LessonKind::DICTATION;

struct BadServer : GameTest {
  void expectTheResultToArriveOnce() {
    EXPECT_THAT(ResultQueue{kDictation}.records(), SizeIs(1));
    app.school().intercept({});
    open("Sincronia");
    app.waitForScene("Adventure");
    EXPECT_TRUE(isLessonDone(kDictation, 3));
    open("DICTATION_47_12");
    app.wait(1);
    app.tap("BT_Voltar");
    app.wait(1);
    const auto reports = app.school().workReports(kDemoPupil);
    EXPECT_EQ(std::ranges::count(reports, "100%", &school::WorkReport::score), 1);
    EXPECT_THAT(ResultQueue{kDictation}.records(), IsEmpty());
  }
};

struct BadAnswers : BadServer, testing::WithParamInterface<school::Reply> {};

TEST_P(BadAnswers, StopNeitherTheMenusNorTheSyncNorALessonAndLoseNoResult) {
  app.school().intercept([reply = GetParam()](const std::string&) { return reply; });
  open(kShelfScene);
  app.wait(2.5f);
  for (const char* button : {"BtnMenu", "BtnRank"}) {
    app.tap(button);
    app.wait(1);
  }
  EXPECT_FALSE(find("TelaLoading") || find("loadInternet"));

  open("DICTATION_47_3");
  Child{app}.solve();
  open("Sincronia");
  app.waitForScene("Adventure");
  expectTheResultToArriveOnce();
}

INSTANTIATE_TEST_SUITE_P(, BadAnswers,
                         testing::Values(school::Reply{503, "\"Label1\">1<"}, school::Reply{400, ""},
                                         school::Reply{302, "<html>Log in to this network</html>"},
                                         school::Reply{200, ""}, school::Reply{200, {"\xff\0*|,<\xe2", 7}},
                                         school::Reply{200, "\"Label1\">0,0,0,0,", true}));

TEST_F(BadServer, ThatHangsStopsNoLessonAndLosesNoResult) {
  {
    const HeldSchool held{app, school::Reply{503, ""}};
    open("DICTATION_47_3");
    Child{app}.solve();
    app.wait(1);
    EXPECT_TRUE(https().isBusy());
    EXPECT_TRUE(Session::isReachable(find("BtnMenu")));
    app.restart();
  }
  expectTheResultToArriveOnce();
}

}  // namespace
}  // namespace moxa
