/*
 * Holds the fixed table of books, looked up by id, and the kinds of lesson with the names that
 * keys and scenes use. The table is built at compile time, and lookups hand out pointers into it,
 * so nobody frees them.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace moxa {

enum class Series { rombel, kettlor, pellow };

struct Book {
  int id;
  Series series;
  std::string_view title;
  std::string_view folder;  ///< Under content/books.
};

inline constexpr int kRombel1 = 47;
inline constexpr int kRombel2 = 48;
inline constexpr int kRombel3 = 49;
inline constexpr int kPellowYellow = 69;
inline constexpr int kPellowBlue = 71;

/// In shelf order, youngest readers first.
inline constexpr std::array<Book, 9> kBooks{{
    {kPellowYellow, Series::pellow, "Pellow Yellow Book", "pellow-yellow"},
    {kPellowBlue, Series::pellow, "Pellow Blue Book", "pellow-blue"},
    {kRombel1, Series::rombel, "Rombel 1", "rombel1"},
    {kRombel2, Series::rombel, "Rombel 2", "rombel2"},
    {kRombel3, Series::rombel, "Rombel 3", "rombel3"},
    {51, Series::kettlor, "Kettlor 1", "kettlor1"},
    {52, Series::kettlor, "Kettlor 2", "kettlor2"},
    {4, Series::kettlor, "Kettlor 3", "kettlor3"},
    {5, Series::kettlor, "Kettlor 4", "kettlor4"},
}};

/// Null for an id that names no book.
constexpr const Book* findBook(int id) {
  // The ids do not follow the shelf order (4 comes after 52), so the search goes through the whole
  // table.
  for (const Book& book : kBooks) {
    if (book.id == id) return &book;
  }
  return nullptr;
}

// An id that names no book, such as 50, gives false for every series.
constexpr bool isOfSeries(int bookId, Series series) { return findBook(bookId) && findBook(bookId)->series == series; }

// A new kind must also be added to kLessonKinds and nameOf, which calls whatever is not CHALLENGE
// "DICTATION".
enum class LessonKind { CHALLENGE, DICTATION };
inline constexpr std::array kLessonKinds{LessonKind::CHALLENGE, LessonKind::DICTATION};

/// As it stands in keys and scene names.
inline std::string nameOf(LessonKind kind) { return kind == LessonKind::CHALLENGE ? "CHALLENGE" : "DICTATION"; }

}  // namespace moxa
