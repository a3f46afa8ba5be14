/*
 * Runs the book audio player against the test school and checks what it asks for, stores, shows
 * and plays. A test intercepts the school's answers, opens the player scene and then reads the
 * panel's texts, the stored library and the requests. Taking the requests empties the school's
 * record, so a count covers just the time since the last one, and the order of such calls matters.
 * Two parameterised fixtures repeat one scenario over tables of bad answers. The expected counts
 * rest on a book of twelve tracks in three units, four of them in Unit 2.
 */
#include <atomic>
#include <fstream>

#include "frontend/book_audio/player.h"
#include "support/game_test.h"

namespace moxa {
namespace {

constexpr const char* kFetchFailed = "Falha ao baixar conteúdo, verifique sua internet e tente novamente.";
constexpr const char* kNotAtSchool = "Algumas faixas não vieram da escola. Avise o professor.";

std::filesystem::path schoolTrack(const std::string& folder, const std::string& track) {
  return resources().folder() / "school/sounds/modulo47" / folder / track;
}

// Binary mode and the buffer iterator keep line ends and white space, which formatted reading
// would change or skip. A file that can't be opened gives an empty string, not an error.
std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream bytes{file, std::ios::binary};
  return {std::istreambuf_iterator<char>{bytes}, {}};
}

/// The school's files of a folder, in name order.
List<std::string> schoolFiles(const std::string& folder) {
  List<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator{schoolTrack(folder, "")}) {
    names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

/// What the school is asked for a file.
std::string targetOf(const std::string& folder, const std::string& file) {
  // Encoding turns "Unit 2" into Unit%202, as it stands in the school's record. With an empty file
  // the result ends in the slash after the folder, so it serves as the prefix of the folder's
  // requests.
  return fmt::format("/vurizaduzaro/sounds/modulo47/{}/{}", percentEncode(folder), percentEncode(file));
}

std::string listingOf(const List<std::string>& names) {
  return fmt::format("<span id=\"Label1\">{}</span>", fmt::join(names, "*"));
}

/// The beginning of an M4A file, which the player does not open.
constexpr std::string_view kM4a{
    "\0\0\0\x1c"
    "ftypM4A \0\0\0\0M4A isommp42",
    28};

/// A WAV file of silence, at the quality of a CD.
std::string wavOf(int seconds) {
  constexpr uint32_t kRate = 44100;
  constexpr uint32_t kBlock = 4;  // Two channels of 16 bits.
  const uint32_t data = seconds * kRate * kBlock;
  std::string wav;
  // Writes the lowest byte first, as WAV wants its numbers: 44100 is 0xAC44 and goes out in four
  // bytes as 44 AC 00 00.
  const auto put = [&wav](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i));
  };
  wav += "RIFF";
  // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the data
  // chunk's head make 36, and then come the samples.
  put(36 + data, 4);
  wav += "WAVEfmt ";
  for (const auto& [value, bytes] :
       {std::pair{16u, 4}, {1u, 2}, {2u, 2}, {kRate, 4}, {kRate * kBlock, 4}, {kBlock, 2}, {16u, 2}}) {
    put(value, bytes);
  }
  wav += "data";
  put(data, 4);
  wav.resize(wav.size() + data);
  return wav;
}

struct BookAudio : GameTest {
  void openPlayer() {
    open("player");
    // A book that still needs fetching ends at the panel with Botao and a finished one goes to
    // PainelPastas, so waiting for either serves both.
    app.waitUntil("the download or the list", [] { return find("Botao") || find("PainelPastas"); });
    app.wait(1);
  }
  void tapRow(int index) {
    app.wait(0.1f);
    app.tap(Child::reachable("ItemLista")[index]);
  }
  int tracksFetched() { return fetchedFiles().count(); }
  // Takes the whole record but keeps the track requests alone, so the listing requests in it are
  // lost for a later bookAudioRequests.
  List<std::string> fetchedFiles() {
    List<std::string> files;
    for (std::string& target : app.school().takeRequests()) {
      if (target.starts_with("/vurizaduzaro/sounds/")) files.push_back(std::move(target));
    }
    return files;
  }
  /// Its listings and its tracks.
  List<std::string> bookAudioRequests() {
    List<std::string> requests;
    for (std::string& target : app.school().takeRequests()) {
      if (contains(target, "pega_pasta") || contains(target, "/sounds/")) requests.push_back(std::move(target));
    }
    return requests;
  }
  // The first two characters are the track's number: "05" of "05 Hello.ogg".
  static std::string playing() { return Session::textOf("TextoAudio").substr(0, 2); }
  static Ref<AudioSource> source() { return find<player>("ControlePlayer")->source; }
};

TEST_F(BookAudio, ResumesACutDownloadAndThenPlaysOffline) {
  app.school().goOffline();
  openPlayer();
  EXPECT_EQ(Session::textOf("TxtErro"), "Para executar pela primeira vez é necessário que haja internet.");

  app.school().goOnline();
  app.school().intercept([](const std::string& target) -> std::optional<school::Reply> {
    if (contains(target, "/07")) return school::Reply{.body = "OggS", .cutShort = true};
    return std::nullopt;
  });
  openPlayer();
  EXPECT_EQ(Session::textOf("TxtErro"), kFetchFailed);
  EXPECT_EQ(Session::textOf("Botao"), "OK");
  // Unit 2 has tracks 05 to 08 and 07 was cut, which leaves 3. The pass still went on to the end:
  // 12 requests, one for each track, with no second try for 07.
  EXPECT_THAT(AudioLibrary{kRombel1}.tracks("Unit 2"), SizeIs(3));
  EXPECT_EQ(tracksFetched(), 12);

  // Offline, it still leads to the tracks that came.
  app.school().goOffline();
  openPlayer();
  EXPECT_EQ(Session::textOf("TxtErro"), kFetchFailed);
  app.tap("Botao");
  app.wait(1);
  EXPECT_THAT(Child::reachable("ItemLista"), SizeIs(3));

  app.school().goOnline();
  app.school().intercept({});
  openPlayer();
  EXPECT_EQ(Session::textOf("TxtErro"), "");
  EXPECT_EQ(Session::textOf("Botao"), "OK");
  EXPECT_EQ(tracksFetched(), 1);

  app.school().goOffline();
  openPlayer();
  tapRow(1);
  tapRow(0);
  EXPECT_EQ(playing(), "05");
  // The list is a ring: back from its first track, 05, is its last, 08, and on from there is 05
  // again. When that has played out, 06 starts by itself.
  app.tap("btAnterior");
  EXPECT_EQ(playing(), "08");
  app.tap("btProxima");
  app.wait(source()->clip.length);
  EXPECT_EQ(playing(), "06");

  // With repeat on, the last hundredth of 06 ends within the wait and the track starts over;
  // without it the player would have moved on to another. The position is then about a second in.
  app.tap("btRep");
  app.tap(tapArea(*find("SliderTempo")).at({0.99f, 0.5f}));
  app.wait(1.5f);
  EXPECT_EQ(playing(), "06");
  EXPECT_EQ(Session::textOf("Position"), "00:01");
  app.tap("btPlay");
  EXPECT_FALSE(source()->isPlaying());
  app.tap("btPlay");
  EXPECT_GT(source()->time(), 1);

  for (int screens = 0; screens < 3; ++screens) app.tap("BT_Voltar");
  EXPECT_THAT(scenes().names(), ElementsAre("menuLogado", "Modulos"));
}

TEST_F(BookAudio, EndsThePassWhereTheSchoolNoLongerAnswers) {
  app.school().intercept([](const std::string& target) -> std::optional<school::Reply> {
    // Hanging up without an answer ends the pass, unlike the cut track above, after which the next
    // ones were still asked for. Track 05 came before it, so Unit 2 is stored in part and Unit 3
    // is not begun.
    if (contains(target, "/06")) return school::Reply{.hangUp = true};
    return std::nullopt;
  });
  openPlayer();
  EXPECT_EQ(Session::textOf("TxtErro"), kFetchFailed);
  EXPECT_EQ(Session::textOf("Botao"), "OK");
  const List<std::string> fetched = fetchedFiles();
  EXPECT_TRUE(std::ranges::none_of(fetched, [](const std::string& target) { return contains(target, "/07"); }));
  EXPECT_THAT(AudioLibrary{kRombel1}.folders(), ElementsAre("Unit 1", "Unit 2"));
}

TEST_F(BookAudio, RefusesNamesThatLeadOutOfTheBooksFolderOrThatNoFileCanHaveAndStoresTheRest) {
  // 256 bytes, one more than the 255 that common file systems allow in a name.
  const std::string tooLong = std::string(252, 'x') + ".ogg";
  app.school().intercept([&](const std::string& target) -> std::optional<school::Reply> {
    if (!contains(target, "dir=")) return school::Reply{.body = bytesOf(schoolTrack("Unit 1", "01 Find it.ogg"))};
    // A folder may have the name of the file that a track is written to before it is whole.
    const std::string names =
        contains(target, "dir=S") ? "..*A*.partial" : "../../b.ogg*/tmp/b.ogg*..\\b.ogg*a.ogg*" + tooLong;
    return school::Reply{.body = fmt::format("<span id=\"Label1\">{}</span>", names)};
  });
  open("player");
  app.wait(1);
  // Of the three folders, ".." is refused. The two others list five files apiece, of which a.ogg
  // alone is accepted: 1 + 2 * 4 = 9 errors, and 2 tracks fetched.
  EXPECT_THAT(app.takeErrors(), SizeIs(9));
  EXPECT_EQ(tracksFetched(), 2);
  EXPECT_EQ(find<player>("ControlePlayer")->barra->scale.x, 1);
  EXPECT_EQ(Session::textOf("Botao"), "OK");
  const AudioLibrary library{kRombel1};
  EXPECT_THAT(library.folders(), ElementsAre(".partial", "A"));
  for (const auto& folder : library.folders()) EXPECT_THAT(library.tracks(folder), ElementsAre("a.ogg"));
}

TEST_F(BookAudio, KeepsALongTrackAndCompletesTheBookWithoutOneThatDoesNotPlay) {
  const std::string longTrack = wavOf(200);
  std::string listing;
  for (const auto& entry : std::filesystem::directory_iterator{schoolTrack("Unit 1", "")}) {
    listing += entry.path().filename().string() + "*";
  }
  // The long track is listed after the school's own and yet becomes the first row below, since the
  // player shows the tracks in name order.
  listing += "00 Long story.wav*13 Song.m4a";
  app.school().intercept([&](const std::string& target) -> std::optional<school::Reply> {
    if (target.ends_with("Unit%201&dir=N")) return school::Reply{.body = "<span id=\"Label1\">" + listing + "</span>"};
    if (target.ends_with(".wav")) return school::Reply{.body = longTrack};
    if (target.ends_with(".m4a")) return school::Reply{.body = std::string{kM4a}};
    return std::nullopt;
  });
  DebugLines debug{app};
  openPlayer();
  EXPECT_EQ(Session::textOf("Botao"), "OK");
  EXPECT_THAT(debug.takeStarting("Arquivo"),
              ElementsAre("Arquivo fora da lista, Unit 1/13 Song.m4a: não é Ogg, MP3 nem WAV"));
  const List<std::string> fetched = bookAudioRequests();
  for (const auto& [track, count] : {std::pair{".wav", 1}, {".m4a", 0}}) {
    EXPECT_EQ(std::ranges::count_if(fetched, [&](const std::string& target) { return target.ends_with(track); }),
              count);
  }

  // A finished book opens straight on the folders and asks the school for nothing, not even a
  // listing. The five rows are Unit 1's four tracks and the long one, whose 200 seconds show as
  // 03:20.
  for (int opening = 0; opening < 2; ++opening) {
    openPlayer();
    EXPECT_TRUE(find("PainelPastas"));
    tapRow(0);
    EXPECT_THAT(find<player>("ControlePlayer")->ListaScroll->content->children(), SizeIs(5));
    tapRow(0);
    app.wait(1);
    EXPECT_EQ(Session::textOf("TextoAudio"), "00 Long story.wav");
    EXPECT_TRUE(source()->isPlaying());
    EXPECT_EQ(Session::textOf("Length"), "03:20");
    EXPECT_THAT(bookAudioRequests(), IsEmpty());
  }
}

TEST(BookAudioAnswer, IsAPageAndNoTrackOnlyWhenItIsEmptyOrBeginsAsText) {
  using namespace std::string_view_literals;
  for (const std::string_view page : {""sv, "<html><body>Log in to this"sv, "\xef\xbb\xbf<!DOCTYPE html>"sv,
                                      "Página não encontrada"sv, "xxxxxxxxxxxxxxxx"sv, "OK\r\n"sv}) {
    EXPECT_FALSE(AudioLibrary::mayBeATrack(page)) << page;
  }
  // An MP3 may begin with silence of nothing but zeros, and a JPEG is the platform's file too.
  for (const std::string_view file :
       {"OggS\0\x02\0\0"sv, "ID3\x04\0\0"sv, "\xff\xfb\x90\x64"sv, "RIFF$\x80\x1c\x02WAVEfmt "sv,
        "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"sv, kM4a, "\xff\xd8\xff\xe0\0\x10JFIF"sv}) {
    // This check is a coarse one: it lets through bytes that are no playable sound, such as kM4a
    // and the JPEG, so passing it does not mean that a file plays.
    EXPECT_TRUE(AudioLibrary::mayBeATrack(file)) << file;
  }
}

TEST(BookAudioName, IsATrackForTheSoundsThatThePlayerOpensAlone) {
  // The last extension decides, in capitals or not, and needs a name before it: a.b.ogg passes,
  // while 01 Hello.ogg.txt and .ogg do not.
  for (const char* track : {"01 Hello.ogg", "02 SONG.MP3", "03 Long story.Wav", "a.b.ogg"}) {
    EXPECT_TRUE(AudioLibrary::isTrackName(track)) << track;
  }
  for (const char* other : {"readme.txt", "lyrics.txt", "Unit 2.m3u", "01 Hello.lrc", "CD.cue", "13 Song.m4a",
                            "01 Hello.ogg.txt", "ogg", ".ogg"}) {
    EXPECT_FALSE(AudioLibrary::isTrackName(other)) << other;
  }
}

/// What a school that gives no track sends for every one, and what the panel then says.
struct BadSchool {
  std::string label;
  school::Reply reply;
  std::string message;
};

void PrintTo(const BadSchool& school, std::ostream* out) { *out << school.label; }

struct BookAudioFromABadSchool : BookAudio, testing::WithParamInterface<BadSchool> {};

TEST_P(BookAudioFromABadSchool, StoresNoTrackThatIsNoSoundAndFetchesItAtTheNextOpening) {
  app.school().intercept([reply = GetParam().reply](const std::string& target) -> std::optional<school::Reply> {
    if (target.ends_with(".ogg")) return reply;
    return std::nullopt;
  });
  openPlayer();
  // With no track of the book on the device, there is no list to go to.
  EXPECT_EQ(Session::textOf("TxtErro"), GetParam().message);
  EXPECT_EQ(Session::textOf("Botao"), "Voltar");
  EXPECT_NE(keys::baixado(kRombel1).get(), 1);
  const AudioLibrary library{kRombel1};
  EXPECT_THAT(library.folders(), IsEmpty());
  EXPECT_FALSE(exists(library.draft()));

  // One track stored spoiled, as a download that kept whatever came would leave it, and one whole.
  create_directories(library.pathOf("Unit 1"));
  // The Ogg mark in front lets the spoiled file pass a look at its first bytes. The unnamed stream
  // closes at the end of the statement, so the file is written out before the next opening.
  std::ofstream{library.pathOf("Unit 1", "01 Find it.ogg")} << "OggS" << GetParam().reply.body;
  copy_file(schoolTrack("Unit 1", "02 My pets.ogg"), library.pathOf("Unit 1", "02 My pets.ogg"));
  app.school().intercept({});
  // Empties the record of the first opening, so that the 11 below belong to the second alone: 12
  // tracks less the whole one, with the spoiled one fetched again.
  app.school().takeRequests();
  openPlayer();
  EXPECT_EQ(Session::textOf("Botao"), "OK");
  EXPECT_EQ(keys::baixado(kRombel1).get(), 1);
  EXPECT_EQ(tracksFetched(), 11);
  for (const std::string& folder : library.folders()) {
    for (const std::string& track : library.tracks(folder)) {
      EXPECT_EQ(bytesOf(library.pathOf(folder, track)), bytesOf(schoolTrack(folder, track))) << track;
    }
  }
}

// A page in place of a sound asks the pupil to try again, while an empty or unplayable file is
// reported as missing at the school. LongPage repeats 65536 bytes 4800 times, which makes
// 314572800 bytes of plain text.
INSTANTIATE_TEST_SUITE_P(
    , BookAudioFromABadSchool,
    testing::Values(BadSchool{"Page", {200, "<html><body>Page not found</body></html>"}, kFetchFailed},
                    BadSchool{"Empty", {200, ""}, kNotAtSchool},
                    // A public network's way to its log-in page.
                    BadSchool{"Redirect", {302, "<html>Log in to this network</html>"}, kFetchFailed},
                    BadSchool{"LongPage", {.body = std::string(size_t{1} << 16, 'x'), .repeats = 4800}, kFetchFailed},
                    // Each comes whole and does not play: the book has no track, and is not done.
                    BadSchool{"NoneOpens", {.body = std::string{kM4a}}, kNotAtSchool}),
    [](const auto& info) { return info.param.label; });

/// A file beside the good tracks of Unit 2 that does not come as one. The school answers `reply` for each file whose
/// request holds `answered`: one listed among them, or each of them.
struct OddFile {
  std::string label;
  std::string listed;  ///< Listed after the folder's first track; empty for none.
  std::string answered;
  school::Reply reply;
  std::string why;      ///< Of each such track, in the debug log; empty for a file that is no track.
  std::string message;  ///< Of the panel, while it is missing.
};

void PrintTo(const OddFile& odd, std::ostream* out) { *out << odd.label; }

struct BookAudioBesideAnOddFile : BookAudio, testing::WithParamInterface<OddFile> {};

TEST_P(BookAudioBesideAnOddFile, OpensOnEveryGoodTrackAndNextFetchesWhatWasMissingAlone) {
  const OddFile& odd = GetParam();
  const List<std::string> schools = schoolFiles("Unit 2");
  List<std::string> listed = schools;
  // Second place keeps the listing in name order, as "05b" sorts behind "05 ". The last check of
  // the test relies on this when it compares the stored tracks with the listed ones.
  if (!odd.listed.empty()) listed.insert(listed.begin() + 1, odd.listed);
  // The interception reads this at each request for an odd file, so setting it changes the answer
  // without a new interception.
  std::atomic<bool> isMended = false;
  const std::string mended = bytesOf(schoolTrack("Unit 2", schools[0]));
  app.school().intercept([&](const std::string& target) -> std::optional<school::Reply> {
    if (target.ends_with("Unit%202&dir=N")) return school::Reply{.body = listingOf(listed)};
    // Requests outside Unit 2, and those for its good tracks, go on to the school's usual answer.
    // With an empty `answered`, none of the folder's files gets that.
    if (!target.starts_with(targetOf("Unit 2", "")) || !contains(target, odd.answered)) return std::nullopt;
    // Put right at the school: a track that plays.
    if (isMended) return school::Reply{.body = mended};
    return odd.reply;
  });
  List<std::string> tracks;
  List<std::string> missing;
  List<std::string> kept;
  for (const std::string& file : listed) {
    if (!AudioLibrary::isTrackName(file)) continue;
    tracks.push_back(file);
    (contains(targetOf("Unit 2", file), odd.answered) ? missing : kept).push_back(file);
  }
  const auto targetsOf = [](const List<std::string>& files) {
    List<std::string> targets;
    for (const std::string& file : files) targets.push_back(targetOf("Unit 2", file));
    return targets;
  };

  DebugLines debug{app};
  openPlayer();
  EXPECT_EQ(Session::textOf("TxtErro"), missing.empty() ? "" : odd.message);
  EXPECT_EQ(Session::textOf("Botao"), "OK");
  EXPECT_EQ(keys::baixado(kRombel1).get(), missing.empty() ? 1 : 0);
  List<std::string> lines;
  for (const std::string& file : missing) lines.push_back(fmt::format("Faixa que falta, Unit 2/{}: {}", file, odd.why));
  EXPECT_EQ(debug.takeStarting("Faixa que falta"), lines);
  // The folder goes on past it, and so does the book; a file that is no track is never asked for.
  List<std::string> fetched = fetchedFiles();
  // Units 1 and 3 hold 12 - 4 = 8 tracks. Once they are taken out, the rest must match the listing
  // in order, with the odd track asked for once.
  const auto others = std::erase_if(fetched, [](const std::string& target) { return !contains(target, "Unit%202/"); });
  EXPECT_EQ(others, 8u);
  EXPECT_EQ(fetched, targetsOf(tracks));

  app.tap("Botao");
  app.wait(1);
  const AudioLibrary library{kRombel1};
  List<std::string> rows;
  for (const auto& row : Child::reachable("ItemLista")) rows.push_back(row->name());
  List<std::string> folders{"ItemLista Unit 1", "ItemLista Unit 2", "ItemLista Unit 3"};
  // A folder without a stored track gets no row, which happens here when nothing in Unit 2 plays.
  if (kept.empty()) folders.erase(folders.begin() + 1);
  EXPECT_EQ(rows, folders);
  EXPECT_EQ(library.tracks("Unit 2"), kept);

  isMended = true;
  openPlayer();
  EXPECT_EQ(fetchedFiles(), targetsOf(missing));
  EXPECT_EQ(keys::baixado(kRombel1).get(), 1);
  EXPECT_EQ(Session::textOf("TxtErro"), "");
  EXPECT_EQ(library.tracks("Unit 2"), tracks);
}

// OverTheBound repeats 65536 bytes 16385 times, which makes 1073807360, one block above the bound
// of 1073741824. Page is the one case here that asks for another try; the two files that are no
// tracks expect neither a message nor a log line.
INSTANTIATE_TEST_SUITE_P(
    , BookAudioBesideAnOddFile,
    testing::Values(
        OddFile{"Answered404", "05b Lost.ogg", "Lost", {404, "Not Found"}, "a escola respondeu 404", kNotAtSchool},
        OddFile{"ZeroBytes", "05b Empty.ogg", "Empty", {200, ""}, "arquivo vazio", kNotAtSchool},
        // Told by the length that the school announces: no byte of it is taken.
        OddFile{"OverTheBound",
                "05b Huge.wav",
                "Huge",
                {.body = "OggS" + std::string((size_t{1} << 16) - 4, '\0'), .repeats = (size_t{1} << 14) + 1},
                "passa de 1073741824 bytes",
                kNotAtSchool},
        OddFile{"TeachersNotes", "readme.txt", "readme", {200, "Play track 5 twice.\n"}, "", ""},
        OddFile{"Playlist", "Unit 2.m3u", "m3u", {200, "#EXTM3U\n05 Hello.ogg\n"}, "", ""},
        OddFile{"Page",
                "05b Page.ogg",
                "Page",
                {200, "<html><body>Log in to this network</body></html>"},
                "veio uma página, não um som",
                kFetchFailed},
        OddFile{
            "NoTrackPlays", "", "", {.body = std::string{kM4a}}, "é MP4 ou M4A, que o player não abre", kNotAtSchool}),
    [](const auto& info) { return info.param.label; });
TEST_F(BookAudio, OpenedOverAMapSilencesItAndLeadsBackToIt) {
  open("Adventure");
  app.wait(2);
  // A looping voice is taken for the map's music; a sound that plays once does not count.
  const auto musicPlays = [] { return std::ranges::any_of(mixer().voices(), &Voice::loops); };
  for (const char* button : {"BtnMenu", "btnAudioPlayer"}) {
    EXPECT_TRUE(musicPlays());
    app.tap(button);
    app.wait(1);
  }
  EXPECT_FALSE(musicPlays());
  app.tap(Child::reachable("BT_Voltar")[0]);
  app.wait(1);
  EXPECT_TRUE(isOnMap() && musicPlays());
}

}  // namespace
}  // namespace moxa
