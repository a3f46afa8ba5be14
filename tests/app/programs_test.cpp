/*
 * Runs the built moxa and playtest programs through the shell and judges them by exit status and
 * output. A scratch folder serves as their data folder wherever the bare prefix is used, so those
 * runs start without saved progress.
 */
#include <fstream>

#include "support/game_test.h"
#include "support/shell.h"

namespace moxa {
namespace {

struct Programs : testing::Test {
  ScratchFolder home;
  std::string folder = programFolder().string();
  // Unsetting the display variables leaves SDL no screen unless a test names a driver after this
  // prefix. Leak detection is off because a leak report would change the status and output under
  // test.
  std::string bare = fmt::format(
      "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME={0} XDG_RUNTIME_DIR={0} "
      "ASAN_OPTIONS=detect_leaks=0",
      home.path().string());
};

TEST_F(Programs, TheGameSaysWhyItCannotStart) {
  // A game that hangs is stopped after 20 seconds with status 124, which fails the check for 1.
  const ShellResult noDisplay = shell(fmt::format("{} timeout 20 {}/moxa", bare, folder));
  EXPECT_EQ(WEXITSTATUS(noDisplay.status), 1);
  EXPECT_THAT(noDisplay.output, HasSubstr("no display"));

  const ShellResult noAssets = shell(fmt::format("cp {0}/moxa {1} && {1}/moxa", folder, home.path().string()));
  EXPECT_EQ(WEXITSTATUS(noAssets.status), 1);
  EXPECT_THAT(noAssets.output, HasSubstr("no baked assets"));
}

TEST_F(Programs, TheGameRunsWithoutASoundDeviceAndQuitsInGoodOrder) {
  // The loop waits up to 60 seconds for the save file as a sign that the game is running. The last
  // wait makes the game's own exit status that of the shell.
  const ShellResult result = shell(
      fmt::format("{} SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none {}/moxa & "
                  "for i in $(seq 600); do [ -e {}/*/saved.db ] && break; sleep 0.1; done; sleep 1; kill $!; wait $!",
                  bare, folder, home.path().string()));
  EXPECT_EQ(result.status, 0);
  // The empty string is what follows the last newline, so the game may print just one line.
  EXPECT_THAT(split(result.output, '\n'), ElementsAre(HasSubstr("no sound device"), ""));
}

TEST_F(Programs, APlaytestScriptPrintsWhatItIsAskedAndFailsOnAMissingName) {
  const std::string standardError = (home.path() / "standard-error").string();
  const auto run = [&](const std::string& script, const std::string& errorsTo) {
    // The script is printf's format, which turns each \n into a line break, so it cannot hold a
    // single quote or a bare percent sign.
    return shell(fmt::format("printf '{}' | {}/playtest run - 2>{}", script, folder, errorsTo));
  };
  const ShellResult played =
      run("set greeting text good morning\\nopen DICTATION_47_3\\nprint scenes\\nprint key greeting\\nprint targets\\n"
          "solve\\nprint key 471234DICTATION_Comp3\\nprint key nothing\\n",
          standardError);
  EXPECT_EQ(played.status, 0);
  EXPECT_EQ(
      played.output,
      "menuLogado DICTATION_47_3\ngood morning\nbtnInicio\t565\t90\t150\t150\nBT_Voltar\t24\t598\t100\t100\n100\n\n");
  // The game's debug line as the lesson ends, there only if the game was built to write them.
  std::ifstream written{standardError};
  EXPECT_EQ(contains(std::string{std::istreambuf_iterator<char>{written}, {}}, "PONTOS PASSADO  É: 100"),
            builtSettings().debugLog);

  const ShellResult failed = run("boot\\ntap Nothing\\n", "&1");
  EXPECT_NE(failed.status, 0);
  EXPECT_THAT(failed.output, HasSubstr("line 2"));
}

}  // namespace
}  // namespace moxa
