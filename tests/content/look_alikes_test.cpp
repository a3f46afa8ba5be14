#include <fstream>
#include <map>

#include "support/game_test.h"

namespace moxa {
namespace {

/// Reads a copy of the course with one more lesson file, line 2 holding the lesson, and with the given drawings as
/// its only pictures, if any.
void readCourseWith(const std::string& file, const std::string& lesson,
                    const std::map<std::string, std::string>& drawings = {}) {
  const ScratchFolder folder;
  for (const char* part : {"words", "sounds", "texts", "tables", "books"}) {
    std::filesystem::copy(std::filesystem::path{MOXA_SOURCE_DIR "/content"} / part, folder.path() / part,
                          std::filesystem::copy_options::recursive);
  }
  std::ofstream{folder.path() / file} << "# The lesson is on line 2.\n" << lesson;
  for (const auto& [name, svg] : drawings) {
    const std::filesystem::path path = folder.path() / "pictures" / (name + ".svg");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream{path} << svg;
  }
  const Course course{folder.path()};
}

/// What the course refuses in the lesson, or nothing.
std::string faultIn(const std::string& file, const std::string& lesson,
                    const std::map<std::string, std::string>& drawings = {}) {
  try {
    readCourseWith(file, lesson, drawings);
    return "";
  } catch (const ContentError& fault) {
    return fault.what();
  }
}

TEST(LookAlikes, NoScreenShowsTwoPicturesOfOneThing) {
  const std::string kettlor = "books/kettlor1/new.yaml";
  const std::string rombel = "books/rombel3/new.yaml";
  const std::string dictation = "- {dictation: 99, game: AbstrataDictation, title: Body, backdrop: clinic, ";
  const std::string chain = "- {challenge: 99, game: chain, title: Food, backdrop: kitchen, words: [cup, pot, pan], ";
  const std::string dots = "- {challenge: 99, game: cha11, title: Jobs, backdrop: city, ";
  const std::string pairs =
      "- {dictation: 99, game: Game9Dic, title: Party, backdrop: party, words: [cake, balloon, "
      "present, lollipop, clown], ";
  const std::array<std::string, 3> refused[] = {
      // A typed dictation's round: the face smiles.
      {kettlor, dictation + "words: [face, smile, eye, ear, arm, leg]}", "\"face\" and \"smile\""},
      // A dictation deals its choices from the whole lesson.
      {rombel,
       "- {dictation: 99, game: dic_didaticoqz3, title: Wash, backdrop: garden, words: [tie, jacket, "
       "socks, sweater], partB: {words: [cup, pot, pan]}}",
       "\"jacket\" and \"sweater\""},
      // A part's own words share its screen, as do its right and wrong areas.
      {kettlor, chain + "parts: [{part: Game6_pt10, words: [milk, juice, breakfast, egg]}]}",
       "\"breakfast\" and \"egg\""},
      {kettlor,
       chain + "parts: [{part: Game5_part7, words: [pot, pan, jar, bowl], others: [soup, fork, spoon, "
               "sink]}]}",
       "\"bowl\" and \"soup\""},
      // A round of two pictures: the word and its other.
      {rombel, pairs + "others: [candle, cupcake, mask, party hat, confetti]}", "\"cake\" and \"candle\""},
      // The singer's own microphone is fine; another's is not.
      {rombel, dots + "words: [pilot, cook, singer, builder], partners: [microphone, pan, plane, hammer]}",
       "\"microphone\" and \"singer\""},
  };
  for (const auto& [file, lesson, pair] : refused) {
    EXPECT_THAT(faultIn(file, lesson), testing::AllOf(HasSubstr(file + ":2: "), HasSubstr(pair + " look too alike")));
  }

  const std::string accepted[] = {
      dictation + "words: [face, eye, ear, smile, arm, leg]}",
      dots + "words: [pilot, cook, singer, builder], partners: [plane, pan, microphone, hammer]}",
      pairs + "others: [party hat, cupcake, mask, candle, confetti]}",
  };
  for (const std::string& lesson : accepted) EXPECT_NO_THROW(readCourseWith(kettlor, lesson)) << lesson;
}

// A toy robot whose panel, a drawing of its own, places a starfish and the package's shell.
TEST(LookAlikes, ADrawingShowsTheWordsWhosePicturesItHolds) {
  const std::map<std::string, std::string> drawings{
      {"words/robot", R"(<svg><image href="picture:parts/panel" width="128" height="128"/></svg>)"},
      {"parts/panel",
       R"(<svg><image href="picture:words/starfish" x="18" y="88"/>
              <image href="picture:noto/spiral-shell#size-40" x="88" y="92"/></svg>)"},
  };
  const std::string beach = "- {challenge: 99, game: chain, title: Beach, backdrop: beach, words: ";
  const std::string file = "books/rombel1/new.yaml";
  const std::array<std::string, 2> refused[] = {
      {"[crab, robot, starfish]}", "\"robot\" holds \"starfish\""},
      {"[crab, shell, robot]}", "\"robot\" holds \"shell\""},
  };
  for (const auto& [words, complaint] : refused) {
    EXPECT_THAT(faultIn(file, beach + words, drawings), testing::AllOf(HasSubstr(file + ":2: "), HasSubstr(complaint)));
  }
  // The drawing holds nothing else; and without the drawings, as the game reads the course, there is nothing to read.
  EXPECT_EQ(faultIn(file, beach + "[crab, robot, octopus]}", drawings), "");
  EXPECT_EQ(faultIn(file, beach + "[crab, robot, starfish]}"), "");
}

}  // namespace
}  // namespace moxa
