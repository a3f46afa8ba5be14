/*
 * Plays one whole book for each parameter, then compares the school's records with the course.
 * Every lesson of the book must have one work report with a score above zero, and the points
 * stored for each kind must match the number of lessons played.
 */
#include "playtest/whole_book.h"

#include "support/game_test.h"

namespace moxa {
namespace {

struct WholeBook : GameTest, testing::WithParamInterface<Book> {};

TEST_P(WholeBook, IsPlayedFromTheLogInToTheFinaleAndTheSchoolHasExactlyItsResults) {
  const Book& book = GetParam();
  const List<const Lesson*> played = playWholeBook(app, book);

  List<std::string> expected;
  for (const Lesson& lesson : course().lessons()) {
    if (lesson.book.id != book.id) continue;
    const char* work = lesson.kind == LessonKind::CHALLENGE ? "Virel Challenge" : "Virel Dictation";
    expected.push_back(fmt::format("{}, {}, Lesson {}", work, book.title, lesson.number));
  }
  List<std::string> reported;
  for (const auto& report : app.school().workReports(kDemoPupil)) {
    reported.push_back(fmt::format("{}, {}, {}", report.work, report.book, report.lesson));
    EXPECT_GT(std::stoi(report.score), 0) << reported.back();
  }
  // Order does not matter here but number does, so a lesson reported twice fails as surely as one
  // left out.
  EXPECT_THAT(reported, testing::UnorderedElementsAreArray(expected));

  for (const LessonKind kind : kLessonKinds) {
    const auto points = ask(web::pegaDados(fmt::format("{}{}{}_Comp", book.id, kDemoPupil, nameOf(kind)))).fields(',');
    // For an empty field atoi gives 0, where stoi would throw, so a lesson without points is
    // simply not counted.
    const auto hasPoints = [](const std::string& value) { return std::atoi(value.c_str()) > 0; };
    const auto isOfKind = [&](const Lesson* lesson) { return lesson->kind == kind; };
    EXPECT_EQ(std::ranges::count_if(points, hasPoints), std::ranges::count_if(played, isOfKind)) << nameOf(kind);
  }
}

// GoogleTest allows no spaces in test names, so they are taken out of the titles.
INSTANTIATE_TEST_SUITE_P(Course, WholeBook, testing::ValuesIn(kBooks),
                         [](const auto& test) { return replaceAll(std::string{test.param.title}, " ", ""); });

}  // namespace
}  // namespace moxa
