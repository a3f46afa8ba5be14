/*
 * Plays one book from log-in to finale and collects its lessons in the order played. After the
 * log-in and the shelf, the series of the book decides how the map is crossed. Each crossing opens
 * a lesson on its map and hands it to playOpenLesson, which waits for the scene, solves it and
 * records it. Every step relies on the screen that the one before it left behind.
 */
#include "playtest/whole_book.h"

#include "maps/kettlor/progress.h"
#include "playtest/child.h"
#include "playtest/kettlor_stages.h"
#include "playtest/pellow_map.h"
#include "playtest/rombel_map.h"
#include "playtest/routes.h"

namespace moxa {
namespace {

class Reader {
 public:
  Reader(Session& session, const Book& book) : session_(session), book_(book) {}

  List<const Lesson*> read() {
    logIn();
    takeFromShelf();
    if (book_.series == Series::rombel) crossRombel();
    if (book_.series == Series::pellow) crossPellow();
    if (book_.series == Series::kettlor) crossKettlor();
    // Catches errors logged since the last wait, which nothing else would check.
    session_.failOnErrors();
    return played_;
  }

 private:
  static constexpr int kRombelLessonsOfAKind = 12;
  static constexpr int kPellowLessons = 20;

  void logIn() {
    session_.boot();
    session_.waitUntil("the log-in panel", [] { return Session::isReachable(find("TxtEmail")); });
    session_.wait(1);  // For it to come to rest.
    session_.tap("TxtEmail");
    session_.type("aluno1");
    session_.key(Key::tab);
    session_.type("moxa1234");
    session_.tap("BtnEntrar");
    session_.waitForScene("menuLogado");
  }

  void takeFromShelf() {
    Child child{session_};
    child.tapWhenReady(fmt::format("Livro{}", book_.id));
    child.tapWhenReady("BotaoAventura");
    session_.waitUntil("the map", isOnMap);
    session_.wait(1);
  }

  /// With a mistake in every other lesson.
  void playOpenLesson(LessonKind kind, int number) {
    const std::string scene = lessonSceneName(book_.id, kind, number);
    session_.waitForScene(scene);
    // The count is read before this lesson is added: the first lesson gets 0, the second 1, the
    // third 0 again.
    Child{session_, played_.count() % 2}.solve();
    played_.push_back(course().lesson(scene));
    session_.wait(1);
  }

  void crossRombel() {
    // The number is the outer loop, so lesson 1 of every kind is played before lesson 2 of any.
    for (const int number : numbers(kRombelLessonsOfAKind, 1)) {
      for (const LessonKind kind : kLessonKinds) {
        rombel_bot::openLesson(session_, kind, number);
        playOpenLesson(kind, number);
      }
    }
    rombel_bot::crossToTheEnd(session_);
    session_.waitForScene("menuLogado");  // After the film the game starts over.
  }

  void crossPellow() {
    for (const int number : numbers(kPellowLessons, 1)) {
      pellow::openSpot(session_, number);
      playOpenLesson(LessonKind::CHALLENGE, number);
    }
    pellow::crossToFinale(session_);
  }

  void crossKettlor() {
    // The last stage is left out: it is reached through the portal of the stage before it, and
    // finishBook takes over there.
    for (const int stage : numbers(kLastStage - 1, 1)) {
      for (const int marker : numbers(2)) {
        const StageLesson lesson = lessonsOfStage(stage)[marker];
        openMarker(session_, marker == 0 ? "MarkerA" : "MarkerB");
        playOpenLesson(lesson.kind, lesson.number);
      }
      // Tried only after both markers of the stage have been played.
      if (!goThroughPortal(session_)) throw Failure{fmt::format("the portal of stage {} stays shut", stage)};
    }
    finishBook(session_);
  }

  Session& session_;
  const Book& book_;
  List<const Lesson*> played_;
};

}  // namespace

List<const Lesson*> playWholeBook(Session& session, const Book& book) { return Reader{session, book}.read(); }

}  // namespace moxa
