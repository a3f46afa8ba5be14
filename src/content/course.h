#pragma once

#include <map>
#include <set>

#include "content/word.h"
#include "core/books.h"
#include "core/language.h"

namespace moxa {

/// What one lesson scene teaches, from its book's files in content/books.
struct Lesson {
  std::string scene;
  Book book;
  LessonKind kind;
  int number;
  std::string game;
  std::string title;  ///< In English.
  std::string backdrop;
  List<Word> words;
  bool hasPartB = false;
  bool isPartB = false;  ///< The second scene of a lesson: it has the first one's name and a "B".
  Entry entry;           ///< For the keys of its own that a game reads.

  /// The lesson's words; the bake fails unless there are that many.
  const List<Word>& needWords(int fewest, int most) const;
  const List<Word>& needWords(int count) const { return needWords(count, count); }
};

/// The words, lessons and interface texts.
class Course {
 public:
  /// Throws a ContentError for the first fault.
  explicit Course(const std::filesystem::path& folder);

  const List<Word>& words() const { return words_; }
  const Word& word(const std::string& id) const;
  /// Null when the list has no such word.
  const Word* findWord(const std::string& id) const;
  /// The word, or the list of words, that an entry names by id.
  const Word& wordOf(const Entry& id) const;
  List<Word> wordsOf(const Entry& ids) const;
  /// The word that a picture, or one cut from it, shows; null for any other picture.
  const Word* wordShownBy(const Picture& picture) const;
  bool soundAlike(const Word& one, const Word& other) const;
  /// The one's picture shows the other, or looks like it.
  bool lookAlike(const Word& one, const Word& other) const;
  /// The drawing's picture places the other's inside it, or places a drawing that does. Known only where the course
  /// is read with its pictures, as the bake reads it.
  bool holds(const Word& drawing, const Word& other) const;

  /// With the second parts, in the order of book, kind and number.
  const List<Lesson>& lessons() const { return lessons_; }
  /// Null when the scene is no lesson.
  const Lesson* lesson(const std::string& scene) const;

  /// A file of content/tables, by its name without ".yaml": what belongs to no one lesson.
  const Entry& table(const std::string& name) const;
  const std::map<std::string, Entry>& tables() const { return tables_; }

  /// An interface text of ours, looked up by its English.
  Translated translate(const std::string& english) const;

 private:
  void readWords(const std::filesystem::path& folder);
  void readDrawings(const std::filesystem::path& drawings);
  void readLesson(const Book& book, const Entry& entry);
  void addLesson(Lesson lesson);

  List<Word> words_;
  std::map<std::string, int> wordById_;
  std::map<std::string, int> wordByPicture_;
  List<List<std::string>> soundAlikes_;
  std::set<std::pair<std::string, std::string>> lookAlikes_;
  std::set<std::pair<std::string, std::string>> held_;
  List<Lesson> lessons_;
  std::map<std::string, Translated> texts_;
  std::map<std::string, Entry> tables_;
};

/// The scene of a lesson: "DICTATION_47_3", or "atv7_livro69" in the Pellow books.
std::string lessonSceneName(int book, LessonKind kind, int number);

/// The course of the running app.
const Course& course();
void useCourse(std::shared_ptr<const Course> course);

}  // namespace moxa
