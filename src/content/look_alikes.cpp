#include "content/look_alikes.h"

namespace moxa {
namespace {

constexpr int kDictationRow = 3;  // A typed dictation's round: three sentences dragged to three pictures.

/// Every word that an entry names, wherever it is, but for the keys that show no card of their own.
void collectWords(const Course& course, const Entry& entry, List<Word>& words) {
  if (entry.isText()) {
    if (const Word* word = course.findWord(entry.text()); word && !words.contains(*word)) words.push_back(*word);
    return;
  }
  if (entry.isList()) {
    for (const Entry& item : entry.items()) collectWords(course, item, words);
    return;
  }
  for (const std::string& key : entry.keys()) {
    // A backdrop and a layout are drawn behind the pictures; a second part is a lesson of its own.
    if (key != "backdrop" && key != "show" && key != "partB" && key != "parts") {
      collectWords(course, entry.peek(key), words);
    }
  }
}

List<Word> wordsOf(const Course& course, const Entry& entry) {
  List<Word> words;
  collectWords(course, entry, words);
  return words;
}

}  // namespace

List<List<Word>> screensOf(const Course& course, const Lesson& lesson) {
  const Entry& entry = lesson.entry;
  if (lesson.game == "AbstrataDictation") {
    List<List<Word>> rounds;
    for (const int i : numbers(lesson.words.count())) {
      if (i % kDictationRow == 0) rounds.emplace_back();
      rounds.back().push_back(lesson.words[i]);
    }
    return rounds;
  }
  // Each round shows two pictures: a word and the one at its place in `others`.
  if (lesson.game == "Game5Dic" || lesson.game == "Game9Dic") {
    const List<Word> others = course.wordsOf(entry.peek("others"));
    List<List<Word>> pairs;
    for (const int i : numbers(std::min(lesson.words.count(), others.count()))) {
      pairs.push_back({lesson.words[i], others[i]});
    }
    return pairs;
  }
  // The parts of a chain take the lesson's words in turn unless they have their own, so any of them may meet.
  List<List<Word>> screens{wordsOf(course, entry)};
  if (entry.has("parts")) {
    for (const Entry& part : entry.peek("parts").items()) screens.push_back(wordsOf(course, part));
  }
  // The family and the siblings are two pictures, one after the other.
  if (entry.has("siblings")) {
    screens = {lesson.words, course.wordsOf(entry.peek("siblings"))};
  }
  // Each person is joined to their own thing, which may well be in their picture; the others must not be.
  if (entry.has("partners")) {
    const List<Word> partners = course.wordsOf(entry.peek("partners"));
    screens = {lesson.words, partners};
    for (const int i : numbers(std::min(lesson.words.count(), partners.count()))) {
      List<Word> others = partners;
      others.erase(others.begin() + i);
      others.push_back(lesson.words[i]);
      screens.push_back(others);
    }
  }
  return screens;
}

void refuseLookAlikes(const Course& course, const Lesson& lesson) {
  for (const List<Word>& screen : screensOf(course, lesson)) {
    for (const Word& one : screen) {
      for (const Word& other : screen) {
        if (course.lookAlike(one, other)) {
          lesson.entry.fail(fmt::format("\"{}\" and \"{}\" look too alike to be on one screen", one.id, other.id));
        }
        if (course.holds(one, other)) {
          lesson.entry.fail(
              fmt::format("the picture of \"{}\" holds \"{}\", so they cannot be on one screen", one.id, other.id));
        }
      }
    }
  }
}

}  // namespace moxa
