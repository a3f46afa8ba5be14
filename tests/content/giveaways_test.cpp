#include "content/giveaways.h"

#include <fstream>

#include "support/game_test.h"
#include "support/shell.h"

namespace moxa {
namespace {

/// From ids separated by commas.
List<Word> wordsOf(const std::string& ids) {
  List<Word> words;
  if (ids.empty()) return words;
  for (const std::string& id : split(ids, ',')) words.push_back(course().word(id));
  return words;
}

TEST(Sentences, GiveAwayAnotherAnswerOnlyWhereAChildCanReadIt) {
  const Session app;
  struct Case {
    const char* shown;
    const char* own;
    const char* asked;
    const char* readIn;  ///< Empty when the sentence gives nothing away.
  };
  const Case cases[] = {
      // A typed dictation blanks its own word, and every answer of the lesson counts, that one too.
      {"The cups are in the ________.", "", "cupboard,cup,bowl", "cup"},
      {"The ___ is in the cupboard.", "", "cupboard,cup", "cupboard"},
      {"The jam is in the ________.", "", "cupboard,cup", ""},
      {"Put __________ on the brush.", "", "toothpaste,toothbrush", "toothbrush"},
      {"I like mint toothpaste.", "", "toothbrush", "toothbrush"},
      {"Stop when the _______ _____ is red.", "", "traffic light,bus stop", "bus stop"},
      {"A yellow ____ stopped here.", "", "taxi,bus stop", "bus stop"},
      {"Put on your sun ___.", "", "hat,sun", "sun"},
      {"Wear a warm _____ when it snows.", "", "scarf,snow", "snow"},
      {"The ____ fell on the snowman.", "", "snow", "snow"},
      {"Mom has a red handbag.", "", "bag", "bag"},
      {"We run to the ____.", "", "park,running", "running"},
      {"Grandma sings to me.", "", "grandmother", "grandmother"},
      {"Open your ____.", "", "pen,book", ""},
      {"Don't lose your _____.", "", "shorts,T-shirt", ""},
      {"My mother is a woman.", "", "man,grandfather", ""},
      // "-y" forms, on either side: a three-letter stem only with its last letter doubled, and some words only end
      // like one.
      {"Wear a _____ when it is snowy.", "", "scarf,snow", "snow"},
      {"It is a sunny day at the _____.", "", "beach,sun", "sun"},
      {"The sun is hot.", "", "beach,sunny", "sunny"},
      {"The ____ is busy today.", "", "taxi,bus stop", ""},
      {"I carry my ___.", "", "bag,car", ""},
      {"My belly is full.", "", "bell", ""},
      // What a child calls a person, a pet or a thing.
      {"Mom reads me a ____.", "", "book,mother", "mother"},
      {"Dad has a new ___.", "", "car,father", "father"},
      {"Look at my fluffy puppy!", "", "dog", "dog"},
      {"The bunny has long ears.", "", "rabbit", "rabbit"},
      {"We watch TV.", "", "television", "television"},
      {"Mom is in the _______.", "mother", "mother,kitchen", ""},
      // A sentence that names its own word on purpose: a title, a heading, a button.
      {"Mom is in the living room.", "living room", "living room,dining room", ""},
      {"I am drinking a milkshake.", "milkshake", "milk,milkshake", ""},
      {"I am drinking milk, not a milkshake.", "milk", "milk,milkshake", "milkshake"},
      {"The cat sits on a hat.", "cat", "cat,hat", "hat"},
  };
  for (const Case& sentence : cases) {
    const List<Word> asked = wordsOf(sentence.asked);
    const Word* read = answerReadIn(sentence.shown, wordsOf(sentence.own), asked);
    EXPECT_EQ(read ? read->id : "", sentence.readIn) << sentence.shown;
  }
}

/// The number of the line of content/FILE that holds the text.
int lineOf(const std::string& file, const std::string& text) {
  std::ifstream lines{MOXA_SOURCE_DIR "/content/" + file};
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    if (contains(line, text)) return number;
  }
  ADD_FAILURE() << file << " has no \"" << text << "\"";
  return 0;
}

/// Surveys a copy of the content in which a text of one file reads otherwise.
ShellResult surveyWith(const std::string& file, const std::string& text, const std::string& instead) {
  const ScratchFolder folder;
  std::filesystem::copy(MOXA_SOURCE_DIR "/content", folder.path() / "content",
                        std::filesystem::copy_options::recursive);
  const std::filesystem::path path = folder.path() / "content" / file;
  std::ostringstream original;
  original << std::ifstream{path}.rdbuf();
  std::ofstream{path} << replaceAll(original.str(), text, instead);
  return shell(fmt::format("cd {} && {}/survey content wanted.tsv", folder.path().string(), programFolder().string()));
}

TEST(Bake, RefusesASentenceThatGivesAwayAnotherAnswerOfItsLesson) {
  // A typed dictation, a typed sentence, a question on the buttons, a spoken heading, a heading for two words.
  const std::array<std::string, 3> cases[] = {
      {"books/kettlor2/dictations.yaml", "The cupboard door is open.", "The cups are in the cupboard."},
      {"books/rombel2/questions.yaml", "My [cup] is clean.", "My [cup] is in the pot."},
      {"books/rombel3/listen-and-choose.yaml", "I am drinking {a}.", "I am drinking {a} with milk."},
      {"books/rombel2/numbered.yaml", "Where {is} my {word}?", "Where {is} my {word} and my cap?"},
      {"books/rombel2/numbered.yaml", "These are in the kitchen.", "These ring in the kitchen, like a bell."},
      // A "-y" form, and a name that a child calls a word by.
      {"books/kettlor4/dictations.yaml", "Wear a warm scarf when it is cold.", "Wear a warm scarf when it is snowy."},
      {"books/kettlor2/dictations.yaml", "I play with my sister.", "I play with my sister and Mom."},
      // The title above a typed dictation, and above a chain of parts that show the words written.
      {"books/kettlor2/dictations.yaml", "title: Good morning!", "title: Breakfast"},
      {"books/kettlor3/challenges.yaml", "title: Tales of magic", "title: Magic and monsters"},
  };
  for (const auto& [file, text, instead] : cases) {
    const ShellResult result = surveyWith(file, text, instead);
    EXPECT_NE(result.status, 0);
    const std::string place = fmt::format("{}:{}: ", file, lineOf(file, text));
    EXPECT_THAT(result.output, testing::AllOf(HasSubstr(place), HasSubstr("a child can read it"))) << instead;
  }
}

}  // namespace
}  // namespace moxa
