/*
 * Reads the course's YAML files into words, lessons, texts and tables, and answers lookups in
 * them. The words are read first, because the sound groups, drawings and lessons that follow are
 * checked against them, and the look-alike check runs last, over the whole course. Words and
 * lessons sit in lists, and maps lead from a word's id or picture to its index. A content mistake
 * stops the load with a failure at the entry concerned.
 */
#include "content/course.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "content/look_alikes.h"

namespace moxa {
namespace {

struct CourseInUse {
  std::shared_ptr<const Course> course;
};

List<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
  List<std::filesystem::path> files;
  // With an error code the iterator does not throw for an absent folder, which thus counts as
  // empty.
  std::error_code absent;
  for (const auto& file : std::filesystem::directory_iterator{folder, absent}) {
    if (file.path().extension() == ".yaml") files.push_back(file.path());
  }
  // A folder is listed in no fixed order; sorting makes the load order the same on every device.
  std::ranges::sort(files);
  return files;
}

/// The pictures that a drawing of ours places inside it, and those that they place in turn.
void collectPlaced(const std::filesystem::path& drawings, const std::string& name, std::set<std::string>& placed) {
  // The name ends at a quote or a '#', so "picture:props/hat#outline" gives "props/hat".
  static const std::regex kPlaced{R"(href="picture:([^"#]+))"};
  std::ifstream file{drawings / (name + ".svg")};
  std::ostringstream text;
  text << file.rdbuf();
  const std::string svg = text.str();
  for (auto match = std::sregex_iterator{svg.begin(), svg.end(), kPlaced}; match != std::sregex_iterator{}; ++match) {
    const std::string inside = (*match)[1];
    // Only a name that is new to the set is followed, so drawings that place each other do not
    // recurse forever.
    if (placed.insert(inside).second && !inside.starts_with("noto/")) collectPlaced(drawings, inside, placed);
  }
}

}  // namespace

const List<Word>& Lesson::needWords(int fewest, int most) const {
  if (words.count() < fewest || words.count() > most) {
    const std::string wanted = fewest == most ? std::to_string(most) : fmt::format("{} to {}", fewest, most);
    entry.fail(fmt::format("{} needs {} words, and this lesson has {}", game, wanted, words.count()));
  }
  return words;
}

Course::Course(const std::filesystem::path& folder) {
  readWords(folder / "words");
  for (const Entry& group : Entry::load(folder / "sounds" / "sound-alikes.yaml").items()) {
    // Called only for its check: an unknown id fails here, at its own entry.
    for (const Entry& id : group.items()) wordOf(id);
    soundAlikes_.push_back(group.texts());
  }
  // The first word of a group is drawn so that it shows, or looks like, each of the others.
  for (const Entry& group : Entry::load(folder / "sounds" / "look-alikes.yaml").items()) {
    const List<Entry> ids = group.items();
    for (const Entry& id : ids) wordOf(id);
    // Only pairs with the first word are kept: a group of a, b and c gives a-b and a-c, but not
    // b-c.
    for (const int i : numbers(ids.count() - 1, 1)) lookAlikes_.emplace(ids[0].text(), ids[i].text());
  }
  // Only the bake has the drawings; it has read them by the time the game runs.
  if (std::filesystem::is_directory(folder / "pictures")) readDrawings(folder / "pictures");
  for (const auto& file : filesIn(folder / "texts")) {
    const Entry texts = Entry::load(file);
    for (const std::string& english : texts.keys()) {
      const auto others = texts[english].texts();
      if (others.count() != 2) texts[english].fail("[Portuguese, Spanish] is needed here");
      // The file has Portuguese and Spanish under the English text, and English goes between them
      // here. A text that comes again in a later file replaces the earlier one.
      texts_[english] = {others[0], english, others[1]};
    }
  }
  for (const auto& file : filesIn(folder / "tables")) tables_.emplace(file.stem(), Entry::load(file));
  for (const Book& book : kBooks) {
    const auto first = lessons_.count();
    for (const auto& file : filesIn(folder / "books" / book.folder)) {
      for (const Entry& entry : Entry::load(file).items()) readLesson(book, entry);
    }
    // Sorts only the lessons of this book, so the books keep their own order. A part B has the
    // same kind and number as its main part and was added right after it, and the stable sort
    // keeps it there: 3, 1, 1B becomes 1, 1B, 3.
    std::stable_sort(lessons_.begin() + first, lessons_.end(), [](const Lesson& a, const Lesson& b) {
      return std::pair{a.kind, a.number} < std::pair{b.kind, b.number};
    });
  }
  for (const Lesson& lesson : lessons_) refuseLookAlikes(*this, lesson);
}

void Course::readWords(const std::filesystem::path& folder) {
  for (const auto& file : filesIn(folder)) {
    for (const Entry& entry : Entry::load(file).items()) {
      const Word word = Word::read(entry, file.stem());
      // The count is the index that the word gets when it is added below. Indexes stay right while
      // the list grows.
      if (!wordById_.emplace(word.id, words_.count()).second) entry.fail("\"" + word.id + "\" is in the list already");
      if (!wordByPicture_.emplace(word.pictureName, words_.count()).second) entry.fail("another word has this picture");
      words_.push_back(word);
    }
  }
}

void Course::readDrawings(const std::filesystem::path& drawings) {
  for (const Word& word : words_) {
    // Pictures under "noto/" are not searched for others inside them.
    if (word.pictureName.starts_with("noto/")) continue;
    std::set<std::string> placed;
    collectPlaced(drawings, word.pictureName, placed);
    for (const std::string& name : placed) {
      // A placed picture matters only if it is some word's own picture; the rest are passed over.
      if (const auto held = wordByPicture_.find(name); held != wordByPicture_.end()) {
        held_.emplace(word.id, words_[held->second].id);
      }
    }
  }
}

void Course::readLesson(const Book& book, const Entry& entry) {
  const LessonKind kind = entry.has("dictation") ? LessonKind::DICTATION : LessonKind::CHALLENGE;
  // The key that tells the kind also holds the number, as in "dictation: 5".
  const int number = entry[toLower(nameOf(kind))].number();
  Lesson lesson{.scene = lessonSceneName(book.id, kind, number),
                .book = book,
                .kind = kind,
                .number = number,
                .game = entry["game"].text(),
                .title = entry["title"].text(),
                .backdrop = entry["backdrop"].text(),
                .hasPartB = entry.has("partB"),
                .entry = entry};
  addLesson(lesson);
  // The main part is stored with its flag by now. Clearing it here keeps the part B made from the
  // same object from announcing another part.
  if (!std::exchange(lesson.hasPartB, false)) return;

  lesson.isPartB = true;
  lesson.scene += "B";
  // From here "words" and other entries are read from the part's own section, while the game,
  // title and number stay those of the main part.
  lesson.entry = entry["partB"];
  lesson.backdrop = lesson.entry.textOr("backdrop", lesson.backdrop);
  addLesson(lesson);
}

void Course::addLesson(Lesson lesson) {
  if (this->lesson(lesson.scene)) lesson.entry.fail("the book has this lesson already");
  if (lesson.entry.has("words")) lesson.words = wordsOf(lesson.entry["words"]);
  for (const Word& one : lesson.words) {
    // The list is compared with itself, which works because soundAlike is false for a word and
    // itself.
    for (const Word& other : lesson.words) {
      if (soundAlike(one, other)) lesson.entry.fail(fmt::format("\"{}\" and \"{}\" sound too alike", one.id, other.id));
    }
  }
  lessons_.push_back(std::move(lesson));
}

const Word& Course::word(const std::string& id) const {
  const Word* found = findWord(id);
  if (!found) throw ContentError{"the word list has no \"" + id + "\""};
  return *found;
}

const Word* Course::findWord(const std::string& id) const {
  const auto found = wordById_.find(id);
  return found == wordById_.end() ? nullptr : &words_[found->second];
}

// Like word(), but an unknown id is reported at the entry that names it.
const Word& Course::wordOf(const Entry& id) const {
  if (!wordById_.contains(id.text())) id.fail("the word list has no \"" + id.text() + "\"");
  return word(id.text());
}

List<Word> Course::wordsOf(const Entry& ids) const {
  List<Word> words;
  for (const Entry& id : ids.items()) words.push_back(wordOf(id));
  return words;
}

const Word* Course::wordShownBy(const Picture& picture) const {
  // A variant counts as its base picture: "props/hat#outline" is looked up as "props/hat".
  const auto found = wordByPicture_.find(split(picture.name(), '#')[0]);
  return found == wordByPicture_.end() ? nullptr : &words_[found->second];
}

bool Course::soundAlike(const Word& one, const Word& other) const {
  const auto holdsBoth = [&](const auto& group) { return group.contains(one.id) && group.contains(other.id); };
  // Two different words with the same text sound alike even when no group lists them.
  return one != other && (one.text == other.text || std::ranges::any_of(soundAlikes_, holdsBoth));
}

bool Course::lookAlike(const Word& one, const Word& other) const {
  // Pairs are stored in one direction only, so both are tried.
  return lookAlikes_.contains({one.id, other.id}) || lookAlikes_.contains({other.id, one.id});
}

// Here the order counts: it asks whether the first word's drawing has the other's picture inside
// it.
bool Course::holds(const Word& drawing, const Word& other) const { return held_.contains({drawing.id, other.id}); }

// Null for an unknown scene, which is how addLesson tells that a lesson is new.
const Lesson* Course::lesson(const std::string& scene) const {
  const auto found = std::ranges::find(lessons_, scene, &Lesson::scene);
  return found == lessons_.end() ? nullptr : &*found;
}

const Entry& Course::table(const std::string& name) const {
  if (!tables_.contains(name)) throw ContentError{"content/tables has no " + name + ".yaml"};
  return tables_.at(name);
}

Translated Course::translate(const std::string& english) const {
  if (!texts_.contains(english)) throw ContentError{"content/texts has no translation of \"" + english + "\""};
  return texts_.at(english);
}

std::string lessonSceneName(int book, LessonKind kind, int number) {
  // A book of the pellow series puts the lesson first: lesson 3 of book 7 would be "atv3_livro7".
  // The "B" of a second part is added by readLesson.
  if (isOfSeries(book, Series::pellow)) return fmt::format("atv{}_livro{}", number, book);
  return fmt::format("{}_{}_{}", nameOf(kind), book, number);
}

// Needs a course set by useCourse first; startApp does this before it returns.
const Course& course() { return *shared<CourseInUse>().course; }

void useCourse(std::shared_ptr<const Course> course) { shared<CourseInUse>().course = std::move(course); }

}  // namespace moxa
