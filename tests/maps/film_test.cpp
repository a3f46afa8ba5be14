/*
 * Plays a packaged film through a VideoPlayer on a staged canvas and checks its sound, picture,
 * position and error count. The fixture copies the film into a scratch folder as whole.mp4, so a
 * test may cut or move it without touching the package. Errors add up in failures, which play()
 * doesn't reset, so a test either reads the running total or clears it itself.
 */
#include <fstream>

#include "engine/audio/soundtrack.h"
#include "engine/video/video_player.h"
#include "support/game_test.h"

namespace moxa {
namespace {

class Film : public GameTest {
 protected:
  Film() {
    std::filesystem::copy_file(packagedFilm("pellow-finale.mp4"), files.path() / "whole.mp4");
    stageCanvas([this](const Ref<Object>& canvas) { player = canvas->addChild("Film")->add<VideoPlayer>(); });
    player->errorReceived += [this](const std::string&) { ++failures; };
  }

  void play(const std::string& url) {
    player->url = url;
    player->prepare();
    player->play();
  }

  ScratchFolder files;
  Ref<VideoPlayer> player;
  int failures = 0;
};

TEST_F(Film, PlaysWithSoundPausesAndSeeks) {
  play(files.path() / "whole.mp4");
  app.wait(1);
  EXPECT_NEAR(player->time(), 1, 0.1);
  std::vector<int16_t> sound(4096);
  mixer().soundtrack->mixInto(sound);
  EXPECT_GT(std::ranges::max(sound), 100);

  player->pause();
  const Picture paused = find<Image>("Film")->picture;
  app.wait(1);
  EXPECT_EQ(find<Image>("Film")->picture, paused);
  player->seek(5);
  app.wait(0.1f);
  EXPECT_NE(find<Image>("Film")->picture, paused);
  EXPECT_NEAR(player->time(), 5, 0.05);
  EXPECT_EQ(failures, 0);
}

TEST_F(Film, AMissingCorruptOrTruncatedFileIsAnError) {
  std::ofstream{files.path() / "corrupt.mp4"} << "no film";
  // The unqualified file_size is found through its path argument, which belongs to
  // std::filesystem.
  std::filesystem::resize_file(files.path() / "whole.mp4", file_size(files.path() / "whole.mp4") / 2);
  for (const char* name : {"missing.mp4", "corrupt.mp4", "whole.mp4"}) {
    play(files.path() / name);
    app.wait(8);
    // Setting the count back to zero makes each name answer for exactly one error of its own.
    EXPECT_EQ(std::exchange(failures, 0), 1) << name;
  }
}

TEST_F(Film, StreamsOnlyFromAServerThatIsTrusted) {
  std::filesystem::create_directory(files.path() / "videos");
  std::filesystem::rename(files.path() / "whole.mp4", files.path() / "videos" / "whole.mp4");
  const ScratchFolder data;
  school::Server server{{.data = data.path(),
                         .demo = resources().folder() / "content" / "school",
                         .files = files.path(),
                         .quickHashes = true}};
  const std::string url = fmt::format("https://127.0.0.1:{}/vurizaduzaro/videos/whole.mp4", server.port());
  play(url);
  app.wait(1);
  // The server's certificate isn't among the extra ones yet, so this attempt fails once. The total
  // must still be 1 after the second attempt.
  EXPECT_EQ(failures, 1);

  copy_file(server.certificate(), https().extraCertificate(), std::filesystem::copy_options::overwrite_existing);
  play(url);
  app.wait(1);
  player->seek(5);
  app.wait(1);
  // The seek to 5 plus one second of playing gives 6.
  EXPECT_NEAR(player->time(), 6, 0.1);
  EXPECT_EQ(failures, 1);
  player->stop();
}

}  // namespace
}  // namespace moxa
