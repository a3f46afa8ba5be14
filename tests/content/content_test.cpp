#include <fstream>
#include <set>

#include "support/game_test.h"
#include "support/shell.h"

namespace moxa {
namespace {

TEST(Words, FillSentenceFramesInCorrectEnglish) {
  const std::array<const char*, 3> cases[] = {
      {"apple", "{This} {is} {a}.", "This is an apple."},
      {"pants", "Where {is} {the}? {It} {is} here.", "Where are the pants? They are here."},
      {"milk", "I like {a}.", "I like milk."},
      {"unicorn", "{A}!", "A unicorn!"},
      {"strawberry", "two {plural}", "two strawberries"},
      {"sheep", "two {plural}", "two sheep"},
      {"running", "I can {base}.", "I can run."}};
  for (const auto& [id, frame, sentence] : cases) EXPECT_EQ(bakedAssets().course->word(id).in(frame), sentence);
}

TEST(Words, AreAtLeastFiveHundredEachWithItsPictureAndVoiceBaked) {
  Session app;
  EXPECT_GE(course().words().count(), 500);
  for (const Word& word : course().words()) {
    EXPECT_TRUE(std::filesystem::exists(word.picture().source().file)) << word.id;
    EXPECT_GT(word.clip().length, 0.2f) << word.id;
  }
}

/// The ids of the words that some lesson plays, not only shows beside them.
std::set<std::string> wordsTaught(const Course& course) {
  std::set<std::string> taught;
  for (const Lesson& lesson : course.lessons()) {
    for (const Word& word : lesson.words) taught.insert(word.id);
  }
  return taught;
}

TEST(Course, HasItsLessonsNoTwoAlikeAndTeachesEveryWord) {
  const Course& course = *bakedAssets().course;
  std::map<std::pair<std::string, std::set<std::string>>, std::string> sceneByGameAndWords;
  for (const Lesson& lesson : course.lessons()) {
    std::set<std::string> words;
    for (const Word& word : lesson.words) words.insert(word.id);
    if (words.empty()) continue;  // Its game has keys of its own for them.
    EXPECT_EQ(sceneByGameAndWords.try_emplace({lesson.game, words}, lesson.scene).first->second, lesson.scene);
  }
  EXPECT_EQ(std::ranges::count(course.lessons(), false, &Lesson::isPartB), 208);
  const std::set<std::string> taught = wordsTaught(course);
  for (const Word& word : course.words()) EXPECT_TRUE(taught.contains(word.id)) << word.id;
}

// A word of the list counts once the course has it, with its picture and voice, and a lesson plays it: a word
// dropped from the last lesson that played it, or from the word list, fails here.
TEST(Course, TeachesTheFirstWordsThatChildrenMeet) {
  const Course& course = *bakedAssets().course;
  const std::set<std::string> taught = wordsTaught(course);
  const List<Entry> topics = course.table("first-words").items();
  EXPECT_FALSE(topics.empty());
  for (const Entry& topic : topics) {
    for (const Entry& id : topic.items()) {
      EXPECT_NO_THROW(course.word(id.text())) << id.place();
      EXPECT_TRUE(taught.contains(id.text())) << id.place() << ": " << id.text();
    }
  }
}

/// Bakes a copy of the content with one more file in it, or one file in place of its own.
ShellResult bakeWithFile(const std::string& file, const std::string& text) {
  const ScratchFolder folder;
  std::filesystem::copy(MOXA_SOURCE_DIR "/content", folder.path() / "content",
                        std::filesystem::copy_options::recursive);
  std::ofstream{folder.path() / "content" / file} << text;
  return shell(fmt::format(
      "cd {0} && ln -s {1}/../packages . && {2}/survey content wanted.tsv && {3}/tools/bake/bake.py content .",
      folder.path().string(), std::filesystem::canonical(programFolder() / "assets").string(), programFolder().string(),
      MOXA_SOURCE_DIR));
}

ShellResult bakeWith(const std::string& file, const std::string& text) {
  return bakeWithFile(file, "# The fault is on line 2.\n" + text);
}

TEST(Bake, RefusesFaultyContentWithItsFileAndLine) {
  const std::string book = "books/rombel1/new.yaml";
  const std::string lesson = "- {dictation: 99, game: dic_didaticoqz1g3, title: Fruit, backdrop: farm, ask: '{word}', ";
  const std::array<std::string, 3> cases[] = {
      {book, lesson + "words: [cow, pig]}", "needs 3 to 12 words"},
      {book, lesson + "words: [cow, pig, hen], colour: red}", "unknown key \"colour\""},
      {book, lesson + "words: [cow, pig, gnu]}", "no \"gnu\""},
      {book, lesson + "words: [cow, mouse, mouth]}", "sound too alike"},
      {"words/new.yaml", "- {word: gnu}", "\"picture\" is missing"},
      {"words/new.yaml", "- {word: gnu, picture: words/gnu}", "no picture \"words/gnu\""},
      {"words/new.yaml", "- {word: gnu, picture: noto/cow, alone: \"the gnu is\"}", "in brackets"},
      {"words/new.yaml", "- {word: gnu, picture: noto/cow, alone: \"the [cow] is\"}", "in brackets"},
      {"words/new.yaml", "- {word: gnu, picture: noto/cow, alone: \"[gnu] [gnu]\"}", "in brackets"},
      {"words/new.yaml", "- {word: gnu, picture: noto/cow, length: 3}", "from 0.8 to 2"},
  };
  for (const auto& [file, text, complaint] : cases) {
    const ShellResult result = bakeWith(file, text);
    EXPECT_NE(result.status, 0);
    EXPECT_THAT(result.output, testing::AllOf(HasSubstr(file + ":2: "), HasSubstr(complaint)));
  }
}

// The child has just tapped the khaki pants: the pants that the child then wears are khaki too.
TEST(Bake, RefusesAWornLayerInColorsThatItsCardDoesNotShow) {
  const std::string layer = "pictures/dressing/pants.svg";
  const std::string bluePants = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 360 540">
  <path d="M122 326H238L236 466H184L180 388 176 466H124Z" fill="#4a63a8"/>
</svg>)";
  const ShellResult result = bakeWithFile(layer, bluePants);
  EXPECT_NE(result.status, 0);
  EXPECT_THAT(result.output, testing::AllOf(HasSubstr(layer + ": "), HasSubstr("#4a63a8"), HasSubstr("words/pants")));
}

}  // namespace
}  // namespace moxa
