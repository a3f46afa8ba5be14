#include <fstream>

#include "support/game_test.h"

namespace moxa {
namespace {

/// Reads a copy of the course with one more lesson file, line 2 holding the lesson.
void readCourseWith(const std::string& file, const std::string& lesson) {
  const ScratchFolder folder;
  for (const char* part : {"words", "sounds", "texts", "tables", "books"}) {
    std::filesystem::copy(std::filesystem::path{MOXA_SOURCE_DIR "/content"} / part, folder.path() / part,
                          std::filesystem::copy_options::recursive);
  }
  std::ofstream{folder.path() / file} << "# The lesson is on line 2.\n" << lesson;
  const Course course{folder.path()};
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
       chain + "parts: [{part: Game5_part7, words: [pot, pan, jar, bowl], others: [cupboard, fork, spoon, "
               "sink]}]}",
       "\"bowl\" and \"cupboard\""},
      // A round of two pictures: the word and its other.
      {rombel, pairs + "others: [candle, cupcake, mask, party hat, confetti]}", "\"cake\" and \"candle\""},
      // The singer's own microphone is fine; another's is not.
      {rombel, dots + "words: [pilot, cook, singer, builder], partners: [microphone, pan, plane, hammer]}",
       "\"microphone\" and \"singer\""},
  };
  for (const auto& [file, lesson, pair] : refused) {
    try {
      readCourseWith(file, lesson);
      ADD_FAILURE() << "refused nothing: " << lesson;
    } catch (const ContentError& fault) {
      EXPECT_THAT(fault.what(), testing::AllOf(HasSubstr(file + ":2: "), HasSubstr(pair + " look too alike")));
    }
  }

  const std::string accepted[] = {
      dictation + "words: [face, eye, ear, smile, arm, leg]}",
      dots + "words: [pilot, cook, singer, builder], partners: [plane, pan, microphone, hammer]}",
      pairs + "others: [party hat, cupcake, mask, candle, confetti]}",
  };
  for (const std::string& lesson : accepted) EXPECT_NO_THROW(readCourseWith(kettlor, lesson)) << lesson;
}

}  // namespace
}  // namespace moxa
