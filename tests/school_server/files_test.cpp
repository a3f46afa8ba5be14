/*
 * Asks a running server for folder listings and for audio and video below its files folder, and
 * checks what comes back and what is refused. The fixture lays out one book with two lessons;
 * names are asked for with the `pega_pasta` command, contents with a plain GET. Paths that lead
 * out of the folder must end in 404 on both ways.
 */
#include "tests/school_server/school_fixture.h"

namespace school {
namespace {

using testing::HasSubstr;

// The base constructor has already started the server, so these files appear while it runs and
// must be found without a restart.
class SchoolFiles : public SchoolTest {
 protected:
  SchoolFiles() {
    writeFile(options.files / "sounds/modulo47/Lesson 2/a.ogg", "two");
    writeFile(options.files / "sounds/modulo47/Lesson 1/b+c.ogg", "one");
    writeFile(options.files / "sounds/modulo47/Lesson 1/a.ogg", "");
  }

  // The tail goes into the URL as it stands, so callers encode spaces themselves. "S" asks for
  // subfolders and "N" for files.
  std::string list(const std::string& tail, const std::string& folders) {
    return ask("pega_pasta&pasta=D:/inetpub/wwwroot/vuvidizod/sounds/modulo" + tail + "&dir=" + folders);
  }
};

TEST_F(SchoolFiles, ListsAndServesABooksAudio) {
  EXPECT_EQ(list("47", "S"), "Lesson 1*Lesson 2");
  EXPECT_EQ(list("47", "N"), "");
  EXPECT_EQ(list("47/Lesson%201", "N"), "a.ogg*b+c.ogg");
  EXPECT_EQ(list("48", "S"), "HTTP 404");
  EXPECT_EQ(client->get("/vurizaduzaro/sounds/modulo47/Lesson%201/b+c.ogg").body, "one");
  EXPECT_EQ(client->get("/vurizaduzaro/sounds/modulo47/Lesson%201/a.ogg").status, 200);
}

TEST_F(SchoolFiles, ServesTheAskedRangeOfAVideo) {
  std::string video;
  for (int count = 0; video.size() < 100'000; ++count) video += std::to_string(count);
  video.resize(100'000);
  writeFile(options.files / "videos/modulo69/v1.mp4", video);

  // An end past the file is clipped to the last byte, 99999, and "-10" means the last ten bytes,
  // from 100000 - 10 = 99990. Two ranges at once get the whole file with 200.
  const struct {
    std::string range;
    long status;
    std::string header;
    std::string body;
  } cases[] = {
      {"", 200, "video/mp4", video},
      {"0-0", 206, "bytes 0-0/100000", video.substr(0, 1)},
      {"10-50009", 206, "bytes 10-50009/100000", video.substr(10, 50'000)},
      {"99990-", 206, "bytes 99990-99999/100000", video.substr(99'990)},
      {"99990-9000000000", 206, "bytes 99990-99999/100000", video.substr(99'990)},
      {"-10", 206, "bytes 99990-99999/100000", video.substr(99'990)},
      {"-200000", 206, "bytes 0-99999/100000", video},
      {"100000-", 416, "bytes */100000", ""},
      {"0-1,5-6", 200, "video/mp4", video},
  };
  for (const auto& [range, status, header, body] : cases) {
    const Fetched fetched = client->get("/vurizaduzaro/videos/modulo69/v1.mp4", range);
    EXPECT_EQ(fetched.status, status) << range;
    EXPECT_THAT(fetched.headers, HasSubstr(header));
    // Compared outside EXPECT_EQ, so that a failure does not print 100,000 bytes.
    EXPECT_TRUE(fetched.body == body) << range;
  }
}

TEST_F(SchoolFiles, NoPathLeavesItsFolder) {
  // The link itself lies inside the folder, so only resolving it shows that it leads to the key.
  create_directory_symlink(options.data, options.files / "sounds/modulo47/link");
  const std::string paths[] = {"../data/key.pem",
                               "sounds/%2e%2e/%2e%2e/data/key.pem",
                               "sounds/..%2f..%2fdata/key.pem",
                               "sounds/modulo47/link/key.pem",
                               options.data / "key.pem",
                               "sounds/modulo47",
                               std::string(5000, 'x')};
  for (const std::string& path : paths) EXPECT_EQ(client->get("/vurizaduzaro/" + path).status, 404) << path;
  for (const std::string tail : {"47/..", "47/../../../data", "47/link"})
    EXPECT_EQ(list(tail, "N"), "HTTP 404") << tail;
  EXPECT_EQ(ask("pega_pasta&pasta=/etc&dir=N"), "HTTP 404");
}

}  // namespace
}  // namespace school
