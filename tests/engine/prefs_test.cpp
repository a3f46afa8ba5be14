/*
 * Checks that saved values survive a restart, a killed process, a damaged file and a failed write.
 * A test writes through one Prefs and opens another on the same file to see what reached the disk.
 * The fixture gives every test its own scratch folder and collects the logged errors, so that a
 * test can demand the expected ones and no others.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "support/game_test.h"

namespace moxa {
namespace {

struct SavedKeys : testing::Test {
  ScratchFolder folder;
  std::filesystem::path file = folder.path() / "device" / "saved.db";
  List<std::string> errors;

  SavedKeys() {
    Log::instance().onError = [this](const std::string& line) { errors.push_back(line); };
  }
  // The handler holds a pointer to this fixture and the log outlives it, so the handler has to go
  // first.
  ~SavedKeys() override { Log::instance().onError = {}; }
};

TEST_F(SavedKeys, KeepTheirValuesAndTypesOverARestart) {
  // The length is given because of the null byte inside: five ASCII characters, two bytes for ç,
  // the null and the z make 9.
  const std::string awkward{"a'\"|*ç\0z", 9};
  {
    Prefs store{file};
    store.set("gone", 1);
    store.commit();
    // No commit follows, so the values set from here on are saved as the store leaves its scope.
    store.eraseAll();
    store.set("int", -7);
    store.set("float", 2.f);
    store.set("text", awkward);
    store.set("digits", std::string{"012"});
  }
  const Prefs store{file};
  EXPECT_FALSE(store.has("gone"));
  EXPECT_EQ(store.get<int>("int"), -7);
  EXPECT_EQ(store.get<float>("float"), 2);
  EXPECT_EQ(store.get<std::string>("text"), awkward);
  EXPECT_EQ(store.get<std::string>("digits"), "012");
  // Text made of digits is not converted: asked for as a number it gives 0.
  EXPECT_EQ(store.get<int>("digits"), 0);
}

TEST_F(SavedKeys, AKillInTheMiddleOfWritingLeavesSomeWholeFrame) {
  constexpr int kKeys = 50;
  int lastFrame = 0;
  for (int round = 0; round < 20; ++round) {
    std::array<int, 2> started{};
    ASSERT_EQ(pipe(started.data()), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      Prefs store{file};
      for (int frame = lastFrame + 1;; ++frame) {
        for (const int key : numbers(kKeys)) store.set(std::to_string(key), frame);
        // The first committed frame is signalled to the parent, which may therefore expect a frame
        // above lastFrame after the kill. _exit keeps the child from running on into the parent's
        // test code.
        if (!store.commit() || (frame == lastFrame + 1 && write(started[1], "!", 1) != 1)) _exit(1);
      }
    }
    // With the parent's copy of the write end closed, a child that exits early makes read return 0
    // instead of blocking.
    close(started[1]);
    char sign = 0;
    ASSERT_EQ(read(started[0], &sign, 1), 1);
    close(started[0]);
    // The delay grows from 0 to 19 * 173 = 3287 microseconds, so the kill falls at varying points
    // of a write.
    usleep(round * 173);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const Prefs store{file};
    EXPECT_GT(store.get<int>("0"), lastFrame);
    lastFrame = store.get<int>("0");
    for (const int key : numbers(kKeys)) ASSERT_EQ(store.get<int>(std::to_string(key)), lastFrame);
  }
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SavedKeys, ADamagedFileIsSetAsideAndSavingGoesOn) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream{file} << std::string(5000, 'x');
  Prefs{file}.set("key", 1);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("damaged")));
  EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged-1"), 5000);
  EXPECT_EQ(Prefs{file}.get<int>("key"), 1);
}

TEST_F(SavedKeys, DamageThatOnlyAWriteWouldMeetDoesNotStopSavingForGood) {
  // The version needed for writing, the schema's format, and the first free block of the keys' page.
  for (const int spoiledByte : {18, 47, 4097}) {
    Prefs{file}.set("kept", spoiledByte);
    std::fstream{file, std::ios::in | std::ios::out | std::ios::binary}.seekp(spoiledByte).put('\xb7');
    Prefs{file}.set("new", spoiledByte);
    EXPECT_EQ(Prefs{file}.get<int>("new"), spoiledByte);
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("damaged"))) << spoiledByte;
  }
  // The value of the last round shows that what was still readable moved over from the damaged
  // file.
  EXPECT_EQ(Prefs{file}.get<int>("kept"), 4097);
}

TEST_F(SavedKeys, AWriteThatFailsIsLoggedOnceAndSucceedsLater) {
  std::ofstream{file.parent_path()} << "a file where the folder should be";
  Prefs store{file};
  store.set("key", 1);
  EXPECT_FALSE(store.commit());
  EXPECT_EQ(store.get<int>("key"), 1);

  std::filesystem::remove(file.parent_path());
  // The value was not set again, so the failed commit must have kept it pending.
  EXPECT_TRUE(store.commit());
  EXPECT_EQ(Prefs{file}.get<int>("key"), 1);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot save")));
}

}  // namespace
}  // namespace moxa
