#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/shared_state.h"
#include "maps/kettlor/progress.h"
#include "support/game_test.h"

namespace moxa {
namespace {

constexpr int kKills = MOXA_KILLS;
constexpr int kLongestDelayMicroseconds = 2000;

/// What the doomed process tells the test, one byte at a time.
enum Sign : char { lessonFinished = 'f', killMe = 'k' };

/// The moment from which the process has at most two milliseconds left. Writes are rare, so most kills are aimed at
/// them.
enum class Cue { midPlay, lessonEnds, lessonCloses, pointsArrive, reportArrives };

/// Runs in a process of its own, the game and the school both, until it is killed.
class Victim {
 public:
  Victim(const Session::Options& options, int pipe) : app_(options), pipe_(pipe) {}

  void play(const Lesson& lesson, Cue cue, int frames) {
    app_.afterFrame += [=, this, seen = false]() mutable {
      const bool isOpen = scenes().isLoaded(lesson.scene);
      const bool closed = std::exchange(seen, seen || isOpen) && !isOpen;
      const bool ended = closed || std::ranges::any_of(findAll<LessonVisit>(), [](auto& it) { return it->finished; });
      if (ended && !std::exchange(finished_, true)) tell(lessonFinished);
      if (cue == Cue::midPlay ? gameClock().frame == frames : cue == Cue::lessonEnds && ended) tell(killMe);
    };
    openScene(app_, lesson.scene);
    // This one comes in the middle of the frame, just before it is saved.
    if (cue == Cue::lessonCloses) scenes().stack().back()->add("Watch")->add<Watch>()->victim = this;
    Child{app_}.solve();
  }

  void upload(const Lesson& lesson, Cue cue) {
    app_.school().intercept([=, this](const std::string& request) {
      if (contains(request, cue == Cue::pointsArrive ? "gravaDados" : "trabalho_aluno")) tell(killMe);
      return std::nullopt;
    });
    openBook(app_, lesson.book.id);
    for (const bool activityIsOpen : {true, false}) {
      flags().EmDidatico = activityIsOpen;
      app_.step();
    }
    app_.wait(1);
  }

  void tell(Sign sign) const {
    if (write(pipe_, &sign, 1) != 1) _exit(1);
  }

 private:
  struct Watch final : Behaviour {
    Victim* victim = nullptr;
    void onDestroy() override { victim->tell(killMe); }
  };

  Session app_;
  int pipe_;
  bool finished_ = false;
};

struct Kills : testing::Test {
  ScratchFolder folder;
  Session::Options options{.data = folder.path()};
  Random random{1};

  /// Gives the signs that the process sent. The test has no threads at this point, so it may fork.
  std::string liveAndDie(const std::function<void(Victim&)>& live) {
    std::array<int, 2> ends{};
    EXPECT_EQ(pipe(ends.data()), 0);
    const pid_t doomed = fork();
    if (doomed == 0) {
      try {
        Victim victim{options, ends[1]};
        live(victim);
        victim.tell(killMe);
        pause();
      } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
      }
      _exit(1);
    }
    close(ends[1]);
    std::string signs;
    for (char sign = 0; read(ends[0], &sign, 1) == 1; signs += sign) {
      if (sign != killMe || signs.find(killMe) != std::string::npos) continue;
      usleep(random.draw(0, random.draw(0, kLongestDelayMicroseconds)));
      kill(doomed, SIGKILL);
    }
    close(ends[0]);
    int status = 0;
    waitpid(doomed, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the process ended by itself";
    return signs;
  }

  /// Every place in which a lesson leaves its mark.
  struct Marks {
    bool done = false;
    bool tickedOnStage = false;
    int queued = 0;
    int reported = 0;
  };

  static Marks marksOf(Session& app, const Lesson& lesson) {
    keys::livroEscolhido.set(lesson.book.id);
    Marks marks{isLessonDone(lesson.kind, lesson.number), StageLesson{lesson.kind, lesson.number}.isDone()};
    for (const ResultRecord& record : ResultQueue{lesson.kind}.records())
      marks.queued += record.lesson == lesson.number;
    for (const auto& report : app.school().workReports(kDemoPupil)) {
      marks.reported += report.book == lesson.book.title && report.lesson == fmt::format("Lesson {}", lesson.number) &&
                        contains(toUpper(report.work), nameOf(lesson.kind));
    }
    return marks;
  }
};

TEST_F(Kills, LoseNoFinishedLessonAndLeaveNoneHalfRecorded) {
  List<Lesson> lessons = bakedAssets().course->lessons();
  std::erase_if(lessons, [](const Lesson& lesson) { return lesson.hasPartB || lesson.isPartB; });
  random.shuffle(lessons);
  Session{options}.failOnErrors();

  // Each lesson is played until it is finished, and then uploaded until it has left the queue.
  int finished = 0;
  bool isQueued = false;
  for (int kills = 0; kills < kKills && !HasFailure(); ++kills) {
    const Lesson& lesson = lessons[finished - isQueued];
    const Cue cue = isQueued ? random.pick<Cue>({Cue::pointsArrive, Cue::reportArrives})
                             : random.pick<Cue>({Cue::midPlay, Cue::midPlay, Cue::lessonEnds, Cue::lessonCloses});
    const int frames = random.draw(1, 900);
    SCOPED_TRACE(fmt::format("kill {}, in {}, at cue {}", kills, lesson.scene, static_cast<int>(cue)));
    const std::string signs =
        liveAndDie([&](Victim& victim) { isQueued ? victim.upload(lesson, cue) : victim.play(lesson, cue, frames); });

    Session app{options};
    EXPECT_THAT(app.takeErrors(), IsEmpty());
    const Marks marks = marksOf(app, lesson);
    EXPECT_TRUE(marks.done || (!isQueued && signs.find(lessonFinished) == std::string::npos)) << "a lesson is lost";
    EXPECT_EQ(marks.queued + marks.reported > 0, marks.done);
    EXPECT_EQ(marks.tickedOnStage, marks.done && lesson.book.series == Series::kettlor);
    EXPECT_LE(std::max(marks.queued, marks.reported), 1);
    finished += marks.done && !isQueued;
    isQueued = marks.queued > 0;
  }

  Session app{options};
  EXPECT_GT(finished, 0);
  for (const int i : numbers(finished - isQueued)) {
    const Marks marks = marksOf(app, lessons[i]);
    EXPECT_TRUE(marks.done && marks.reported == 1) << lessons[i].scene;
  }
  RecordProperty("lessons_finished", finished);
}

}  // namespace
}  // namespace moxa
