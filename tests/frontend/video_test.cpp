/*
 * Checks the reading of a book's video list, then the screen that shows it: rows that open and
 * close, a player that pauses and seeks, and the error screen for downloads that fail. The fixture
 * chooses the book before it opens the scene, and its tap() waits half a second, so each check
 * sees a settled screen.
 */
#include "core/keys.h"
#include "engine/video/video_player.h"
#include "frontend/video/video_list.h"
#include "support/game_test.h"

namespace moxa {
namespace {

struct VideoLessons : GameTest {
  void openBook(int book) {
    keys::livroEscolhido.set(book);
    open("VideoPlayer");
    app.wait(0.5f);
  }
  void tap(const std::string& name) {
    app.tap(name);
    app.wait(0.5f);
  }
  // The limit of 21 has to outlast a stalled download, which still shows its loading sign after
  // 18. The error screen is closed at the end, so the caller can go on with the list.
  void expectTheErrorScreen() {
    app.waitUntil(
        "the error screen", [] { return static_cast<bool>(find("TelaErro")); }, 21);
    app.wait(0.5f);
    EXPECT_FALSE(find("VideoP") || find("Load"));
    tap("BtnFechar");
  }
  // Positions grow upwards, so subtracting from L0 gives larger numbers further down the list.
  static float depthOf(const std::string& name) { return find("L0")->position.y - Session::object(name)->position.y; }
};

TEST(VideoList, SkipsBrokenLessonsAndNamesFilesAsThePlatformDoes) {
  // Bars part the lessons, semicolons their fields, and the videos follow a brace. Lesson 2 has no
  // third field, lesson 3 no brace, and one entry is empty, so only 1 and 4 remain. The line end
  // must not stick to "d".
  const auto lessons = parseVideoList("1;One;{a,b|2;No videos|3;No brace;c||4;Four;{d\r\n");
  ASSERT_THAT(lessons, SizeIs(2));
  EXPECT_THAT(lessons[0].videos, ElementsAre("a", "b"));
  EXPECT_EQ(lessons[1].title, "Four");
  EXPECT_THAT(lessons[1].videos, ElementsAre("d"));
  EXPECT_EQ(videoLabel("a_b_c"), "b");
  // The exclamation mark goes along with the spaces here, but stays in the name without spaces on
  // the next line.
  EXPECT_EQ(videoFileName("Let us go!"), "Letusgo");
  EXPECT_EQ(videoFileName("Go!"), "Go!");
}

TEST_F(VideoLessons, OpenOneAtATimeAndTheirVideosPlayPauseAndSeek) {
  openBook(kPellowBlue);
  EXPECT_EQ(Session::textOf("Titulo"), "Pellow Blue Book");
  // The second tap on Lesson5 closes it again, so only Lesson3 is open when the distances are
  // measured and its videos push Lesson4 down.
  for (const char* row : {"Lesson5", "Lesson5", "Lesson3"}) tap(row);
  EXPECT_THAT((List<float>{depthOf("Lesson3"), depthOf("GOP"), depthOf("Lesson4")}), ElementsAre(116, 165, 474));
  EXPECT_TRUE(find("GOP")->child("Thumbnail")->get<Image>()->picture);

  tap("Video lesson3_Listen and say");
  app.wait(1);
  const Ref<VideoPlayer> player = find<VideoPlayer>("VideoP");
  ASSERT_TRUE(player);
  EXPECT_GT(player->time(), 1);
  EXPECT_TRUE(find<Image>("VideoP")->picture && mixer().soundtrack && !find("Load"));

  tap("BtnPlayPausa");
  const double pausedAt = player->time();
  app.wait(1);
  EXPECT_EQ(player->time(), pausedAt);
  // Three quarters along the bar must land at three quarters of the length, give or take 0.1.
  app.tap(tapArea(*find("Barra")).at({0.75f, 0.5f}));
  app.wait(0.5f);
  EXPECT_NEAR(player->time(), 0.75 * player->length(), 0.1);
  tap("BtnRecua");
  EXPECT_TRUE(player->isPlaying());

  tap("BtnFecharVideo");
  EXPECT_FALSE(mixer().soundtrack);
  tap("BT_Voltar");
  app.waitForScene("Modulos");
}

TEST_F(VideoLessons, ThatAreMissingCorruptOrStalledShowTheErrorScreen) {
  openBook(kPellowYellow);
  tap("Lesson1");
  for (const school::Reply& reply : {school::Reply{404, ""}, school::Reply{200, std::string(5000, 'x')}}) {
    app.school().intercept([reply](const std::string&) { return reply; });
    tap("Video lesson1_Guess!");
    expectTheErrorScreen();
  }
  {
    // Lives only in this block, so the school is no longer held when the list is asked for again
    // below.
    const HeldSchool held{app, school::Reply{503, ""}};
    tap("Video lesson1_Guess!");
    app.wait(18);
    EXPECT_TRUE(find("Load") && Session::isReachable(find("BtnFecharVideo")));
    // What is on its way shows under the sign.
    const Picture coming = find("Video lesson1_Guess!")->child("Thumbnail")->get<Image>()->picture;
    EXPECT_TRUE(coming && find<Image>("Poster")->picture == coming);
    expectTheErrorScreen();
  }
  tap("BT_Voltar");
  tap("BotaoVideo");
  expectTheErrorScreen();
  EXPECT_FALSE(find("Lesson1"));

  // Lessons that would read well, in a list far longer than any book's.
  app.school().intercept([](const std::string&) {
    // One valid lesson repeated 100,000 times: the list has to be turned down for its size, with
    // no row shown.
    return school::Reply{.body = "1;Lesson 1 - Lição 1;{lesson1_Guess!|", .repeats = 100'000};
  });
  tap("BT_Voltar");
  tap("BotaoVideo");
  expectTheErrorScreen();
  EXPECT_FALSE(find("Lesson1"));
}

}  // namespace
}  // namespace moxa
