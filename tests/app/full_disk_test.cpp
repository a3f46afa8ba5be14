/*
 * Runs the game on a data folder that FullDisk keeps from being written, and in some tests from
 * being read, and checks that results, login and purchases outlast it. The tests save some values,
 * put the FullDisk in place, boot, act, then make room and wait for the game to catch up by
 * itself. AFullDisk collects the log lines about failed saves and hands the other errors to the
 * handler that was there before.
 */
#include "support/full_disk.h"

#include "core/shared_state.h"
#include "support/game_test.h"

namespace moxa {
namespace {

constexpr const char* kNoRoomInPortuguese =
    "Não foi possível salvar o progresso, verifique se seu dispositivo tem espaço disponível.";

/// A game whose saves may fail.
struct AFullDisk : GameTest {
  AFullDisk() {
    Log::instance().onError = [this](const std::string& line) {
      contains(line, "cannot save") ? failedSaves.push_back(line) : sessionErrors(line);
    };
  }
  // The handler installed by the constructor captures this, so it must not outlive the fixture.
  ~AFullDisk() override { Log::instance().onError = sessionErrors; }

  // Member initializers run before the constructor's body, so this holds the earlier handler. Read
  // any later, it would hold the lambda, which would then call itself without end.
  std::function<void(const std::string&)> sessionErrors = Log::instance().onError;
  List<std::string> failedSaves;
};

/// Started on a disk that is full, and whose store can be read (as a full disk usually allows) or cannot at first.
struct AFullDiskAtStart : AFullDisk, testing::WithParamInterface<bool> {
  void finish(const std::string& lesson) {
    open(lesson);
    Child{app}.solve();
    app.wait(1);
  }

  List<std::string> reports() {
    List<std::string> lines;
    for (const auto& report : app.school().workReports(kDemoPupil)) {
      lines.push_back(fmt::format("{}, {}", report.lesson, report.score));
    }
    return lines;
  }
};

TEST_P(AFullDiskAtStart, KeepsTheChildLoggedInIfItCanAndLosesNoResult) {
  const bool isReadable = GetParam();
  // Offline, the first two results must wait on the device, and they are among the uploads
  // expected at the end.
  app.school().goOffline();
  finish("DICTATION_47_1");
  finish("DICTATION_47_2");

  // The optional lets the test end the full disk halfway by reset. The last argument is true when
  // the store cannot be read either.
  std::optional<FullDisk> disk{std::in_place, device().dataFolder, !isReadable};
  app.boot();
  app.wait(8);
  if (isReadable) {
    EXPECT_THAT(scenes().names(), ElementsAre(kShelfScene));
    EXPECT_EQ(Session::textOf("TxtMensagem"), kNoRoomInPortuguese);
  } else {
    EXPECT_THAT(scenes().names(), ElementsAre(kLoginScene));
  }
  // This lesson ends while nothing can be saved, so its result has to last in memory until there
  // is room.
  finish("DICTATION_47_3");
  EXPECT_THAT(failedSaves, Not(IsEmpty()));

  disk.reset();
  // The save has to happen in these two seconds, because the boot below starts again from what is
  // on the disk.
  app.wait(2);
  EXPECT_FALSE(find("TxtMensagem"));
  app.school().goOnline();
  app.boot();
  Child child{app};
  child.tapWhenReady("Livro47");
  child.tapWhenReady("BotaoAventura");
  app.waitUntil("the map", isOnMap);
  app.wait(2);
  // Each result goes up once and in the order played, the two stored ones before the one from the
  // full disk.
  EXPECT_THAT(uploads(), ElementsAre("points 1", "report 1", "points 2", "report 2", "points 3", "report 3"));
  EXPECT_THAT(reports(), ElementsAre("Lesson 1, 100%", "Lesson 2, 100%", "Lesson 3, 100%"));
  EXPECT_EQ(keys::purse("rombel1", true).get(), 3);
}

TEST_F(AFullDisk, TheNoticeOfAFullDiskGoesBySelfOnceThereIsRoom) {
  for (const std::string& screen : {kLoginScene, kShelfScene}) {
    // Once the pupil is logged in, the boot lands on the shelf instead of the login scene.
    if (screen == kShelfScene) logInDemoPupil();
    app.boot();
    app.wait(8);
    // A screen saves nothing when it opens the same again.
    FullDisk disk{device().dataFolder};
    app.boot();
    app.wait(60);
    ASSERT_THAT(scenes().names(), ElementsAre(screen));
    EXPECT_EQ(Session::textOf("TxtMensagem"), kNoRoomInPortuguese) << screen;

    disk.makeRoom();
    // Nothing is tapped after room is made, so the notice has to go without the child's help.
    app.wait(3);
    EXPECT_FALSE(find("TxtMensagem")) << screen;
    EXPECT_THAT(scenes().names(), ElementsAre(screen));
  }
}

/// A key that the game wrote while the store could not be read, and what it holds once it can.
struct LaterRead {
  std::string key;
  Prefs::Value stored;
  Prefs::Value written;
  Prefs::Value joined;
};

TEST_F(AFullDisk, AStoreReadOnlyLaterKeepsWhatTheGameAddsToAndTheNewValueOfTheRest) {
  logInDemoPupil();
  keys::livroEscolhido.set(kRombel1);
  // Scores and the total of completed activities keep the larger value (100 and 80 give 100),
  // while purses add up (2 and 1 give 3). Lists of flags are joined place by place from the left,
  // and a place that only the longer list has is kept: S|N with N|S|S gives S|S|S. A result queue
  // puts the stored entries before the new ones. The remaining keys take the new value even where
  // it is smaller, as 5 and 2 give 2.
  const List<LaterRead> cases{
      {keys::completion(LessonKind::DICTATION, 3).name, 100, 80, 100},
      {keys::completion(LessonKind::CHALLENGE, 4).name, 70, 90, 90},
      {keys::bestLessonScore(LessonKind::CHALLENGE, 2).name, 90, 40, 90},
      {keys::totalAtvCompletasZX().name, 5, 1, 5},
      {keys::purse("rombel1", false).name, 2, 1, 3},
      {keys::purse("rombel1", true).name, 2, 1, 3},
      {keys::objsComprados("rombel1").name, "true|false|false|true", "false|false|true", "true|false|true|true"},
      {keys::atvCompletasZX().name, "S|N|N|S", "N|S|N|N", "S|S|N|S"},
      {keys::kettlorCompletos(LessonKind::DICTATION).name, "N|S|N", "S|N|N", "S|S|N"},
      {keys::kettlorCompletos(LessonKind::CHALLENGE).name, "S|N", "N|S|S", "S|S|S"},
      {keys::resultQueue(LessonKind::DICTATION).name, "*1|3|100|a|b|c", "*1|4|90|d|e|f", "*1|3|100|a|b|c*1|4|90|d|e|f"},
      {keys::faseAtual().name, 5, 2, 2},
      {keys::caminhoLiberadoZX().name, "S", "S", "S"},
      {keys::Nome.name, "Ana", "Bia", "Bia"},
  };
  for (const LaterRead& each : cases) prefs().set(each.key, each.stored);
  // The stored values need this time to reach the disk before it fills up.
  app.wait(1);

  FullDisk disk{device().dataFolder, true};
  app.boot();
  for (const LaterRead& each : cases) prefs().set(each.key, each.written);
  app.wait(2);
  disk.makeRoom();
  app.wait(3);
  // The second look, after a restart, shows that the joined values were saved and are not joined
  // again: a purse of 3 must not become 4.
  for (const bool restarted : {false, true}) {
    if (restarted) app.boot();
    for (const LaterRead& each : cases) EXPECT_EQ(prefs().all().at(each.key), each.joined) << each.key;
  }
}

TEST_F(AFullDisk, AStoreScreenOpenWhileTheStoreIsFirstReadKeepsTheObjectsBoughtBefore) {
  logInDemoPupil();
  keys::livroEscolhido.set(kRombel1);
  const TextKey owned = keys::objsComprados("rombel1");
  const IntKey coins = keys::purse("rombel1", false);
  List<std::string> items(18, "false");
  items[0] = "true";
  owned.set(join(items, "|"));
  coins.set(5);
  app.wait(1);

  FullDisk disk{device().dataFolder, true};
  app.boot();
  open("DICTATION_47_SCORE");
  app.wait(1);
  ASSERT_FALSE(find("obj0"));
  disk.makeRoom();
  app.wait(3);
  // Object 0 was bought before, so this tap must not take a coin.
  app.tap("btComprar0");
  EXPECT_EQ(coins.get(), 5);
  // Object 8 costs one coin, 5 to 4. The saved list must hold both objects, which fails if the
  // screen still uses the list it had before the store could be read.
  app.tap("btComprar8");
  items[8] = "true";
  EXPECT_EQ(owned.get(), join(items, "|"));
  EXPECT_EQ(coins.get(), 4);
  EXPECT_TRUE(find("obj0"));
}

INSTANTIATE_TEST_SUITE_P(, AFullDiskAtStart, testing::Bool(), [](const auto& store) {
  return store.param ? "WhoseStoreCanBeRead" : "WhoseStoreCannotBeReadAtFirst";
});

}  // namespace
}  // namespace moxa
