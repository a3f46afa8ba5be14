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
enum Sign : char { lessonFinished = 'f', secondPartFinished = 's', killMe = 'k', pointsSent = 'p', reportSent = 'r' };

/// The moment from which the process has at most two milliseconds left. Writes are rare, so most kills are aimed at
/// them. In the second part of a lesson, play is counted from the end of the first, over the hand-over between them.
enum class Cue { midPlay, lessonEnds, lessonCloses, pointsArrive, reportArrives };

/// The scenes of a lesson, in the order in which they are played.
List<std::string> partsOf(const Lesson& lesson) {
  if (!lesson.hasPartB) return {lesson.scene};
  return {lesson.scene, lesson.scene + "B"};
}

/// Which of the two requests of a result this is, if it uploads one of the lesson's.
std::optional<Sign> uploadOf(const Lesson& lesson, const std::string& request) {
  const auto upload = uploadIn(request);
  if (!upload || upload->kind != lesson.kind || upload->lesson != lesson.number) return std::nullopt;
  if (!upload->isPoints) return reportSent;
  if (upload->student != kDemoPupil || upload->book != lesson.book.id) return std::nullopt;
  return pointsSent;
}

bool hasFinished(const std::string& scene) {
  return std::ranges::any_of(findAll<LessonVisit>(),
                             [&](auto& visit) { return visit->finished && visit->scene().name() == scene; });
}

/// Runs in a process of its own, the game and the school both, until it is killed.
class Victim {
 public:
  Victim(const Session::Options& options, int pipe) : app_(options), pipe_(pipe) {}

  /// Aims at the cue in one part of the lesson: 0 for its first scene, 1 for its second part.
  void play(const Lesson& lesson, Cue cue, int part, int frames) {
    watchUploads(lesson, std::nullopt);
    const List<std::string> parts = partsOf(lesson);
    app_.afterFrame += [=, this, seen = std::array<bool, 2>{}, endedAt = std::array<int64_t, 2>{-1, -1}]() mutable {
      for (const int i : numbers(parts.count())) {
        const bool isOpen = scenes().isLoaded(parts[i]);
        const bool closed = std::exchange(seen[i], seen[i] || isOpen) && !isOpen;
        if (endedAt[i] >= 0 || !(closed || hasFinished(parts[i]))) continue;
        endedAt[i] = gameClock().frame;
        tell(i == 0 ? lessonFinished : secondPartFinished);
      }
      // This one comes in the middle of the frame, just before it is saved.
      if (cue == Cue::lessonCloses && isOpenWithoutWatch(parts[part])) {
        const auto& stack = scenes().stack();
        const auto watched =
            std::ranges::find_if(stack, [&](const auto& scene) { return scene->name() == parts[part]; });
        (*watched)->add("Watch")->add<Watch>()->victim = this;
      }
      const int64_t playFrom = part == 0 ? 0 : endedAt[0];
      if (cue == Cue::midPlay ? playFrom >= 0 && gameClock().frame == playFrom + frames
                              : cue == Cue::lessonEnds && endedAt[part] >= 0) {
        tell(killMe);
      }
    };
    openScene(app_, lesson.scene);
    app_.afterFrame();  // The first part's watch is in place before it plays.
    Child{app_}.solve();
  }

  void upload(const Lesson& lesson, Cue cue) {
    watchUploads(lesson, cue == Cue::pointsArrive ? pointsSent : reportSent);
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

  /// Tells of each request that uploads a result of the lesson as it arrives, and asks to die at the first of `killAt`.
  void watchUploads(const Lesson& lesson, std::optional<Sign> killAt) {
    app_.school().intercept([=, this](const std::string& request) {
      const std::optional<Sign> sent = uploadOf(lesson, request);
      if (sent) tell(*sent);
      if (sent && sent == killAt) tell(killMe);
      return std::nullopt;
    });
  }

 private:
  struct Watch final : Behaviour {
    Victim* victim = nullptr;
    void onDestroy() override { victim->tell(killMe); }
  };

  bool isOpenWithoutWatch(const std::string& scene) {
    if (!scenes().isLoaded(scene) || watched_.contains(scene)) return false;
    watched_.push_back(scene);
    return true;
  }

  Session app_;
  int pipe_;
  List<std::string> watched_;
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
    int visits = 0;  ///< Told apart by their times: queued, reported, or both while the upload is cut.
    /// In the third book, the sticker of a lesson played and the bonus keys of its second part.
    bool stickered = false;
    bool bonusNext = false;
  };

  /// The requests of one lesson's results that reached the school, and how many of them a kill may have cut short:
  /// the last one before each kill, which may have been answered without the game knowing it.
  struct Sends {
    int points = 0;
    int reports = 0;
    int pointsCut = 0;
    int reportsCut = 0;

    void add(std::string signs) {
      std::erase_if(signs, [](char sign) { return sign != pointsSent && sign != reportSent; });
      points += static_cast<int>(std::ranges::count(signs, pointsSent));
      reports += static_cast<int>(std::ranges::count(signs, reportSent));
      if (!signs.empty()) ++(signs.back() == pointsSent ? pointsCut : reportsCut);
    }
  };

  static Marks marksOf(Session& app, const Lesson& lesson) {
    keys::livroEscolhido.set(lesson.book.id);
    Marks marks{isLessonDone(lesson.kind, lesson.number), StageLesson{lesson.kind, lesson.number}.isDone()};
    std::set<std::pair<std::string, std::string>> times;
    for (const ResultRecord& record : ResultQueue{lesson.kind}.records()) {
      if (record.lesson != lesson.number) continue;
      ++marks.queued;
      times.emplace(record.start, record.end);
    }
    for (const auto& report : app.school().workReports(kDemoPupil)) {
      if (report.book != lesson.book.title || report.lesson != fmt::format("Lesson {}", lesson.number) ||
          !contains(toUpper(report.work), nameOf(lesson.kind))) {
        continue;
      }
      ++marks.reported;
      times.emplace(report.start, report.end);
    }
    marks.visits = static_cast<int>(times.size());
    marks.stickered = keys::dictationPlayed(lesson.number).get() == "S";
    marks.bonusNext = keys::EhBonus.get() == "S" && keys::rewardLesson(kRombel3).get() == lesson.number;
    return marks;
  }
};

TEST_F(Kills, LoseNoFinishedLessonAndLeaveNoneHalfRecorded) {
  // A lesson in two parts is launched from its first, and each part records a visit.
  List<Lesson> lessons;
  List<Lesson> twoParts;
  for (const Lesson& lesson : bakedAssets().course->lessons()) {
    if (!lesson.isPartB) (lesson.hasPartB ? twoParts : lessons).push_back(lesson);
  }
  random.shuffle(lessons);
  random.shuffle(twoParts);
  // They are few, and every third lesson is one of them, so that a run meets most of them.
  for (const int i : numbers(twoParts.count())) lessons.insert(lessons.begin() + 3 * i + 1, twoParts[i]);
  Session{options}.failOnErrors();

  // Each lesson is played until it is finished, and then uploaded until it has left the queue.
  int finished = 0;
  bool isQueued = false;
  std::map<std::string, int> visitsOf;  // Of each finished lesson, as they were recorded when it finished.
  std::map<std::string, Sends> sendsOf;
  for (int kills = 0; kills < kKills && !HasFailure(); ++kills) {
    const Lesson& lesson = lessons[finished - isQueued];
    const int parts = partsOf(lesson).count();
    const Cue cue = isQueued ? random.pick<Cue>({Cue::pointsArrive, Cue::reportArrives})
                             : random.pick<Cue>({Cue::midPlay, Cue::midPlay, Cue::lessonEnds, Cue::lessonCloses});
    const int part = random.draw(0, parts);
    const int frames = random.draw(1, 900);
    SCOPED_TRACE(fmt::format("kill {}, in {}, at cue {} of part {}", kills, lesson.scene, static_cast<int>(cue), part));
    const std::string signs = liveAndDie(
        [&](Victim& victim) { isQueued ? victim.upload(lesson, cue) : victim.play(lesson, cue, part, frames); });

    Session app{options};
    EXPECT_THAT(app.takeErrors(), IsEmpty());
    const Marks marks = marksOf(app, lesson);
    const auto wasTold = [&](Sign sign) { return contains(signs, std::string{sign}); };
    EXPECT_TRUE(marks.done || (!isQueued && !wasTold(lessonFinished))) << "a lesson is lost";
    EXPECT_TRUE(marks.visits == parts || isQueued || !wasTold(secondPartFinished)) << "a second part is lost";
    EXPECT_EQ(marks.visits > 0, marks.done);
    EXPECT_EQ(marks.tickedOnStage, marks.done && lesson.book.series == Series::kettlor);
    EXPECT_LE(marks.visits, parts);
    EXPECT_LE(std::max(marks.queued, marks.reported), marks.visits);
    if (lesson.book.id == kRombel3 && lesson.kind == LessonKind::DICTATION) {
      EXPECT_EQ(marks.stickered, marks.done);
      // The first part's end writes these keys, and the second part's end writes them again.
      if (marks.done) EXPECT_EQ(marks.bonusNext, marks.visits == 2);
    }
    if (isQueued) EXPECT_EQ(marks.visits, visitsOf[lesson.scene]) << "the upload has lost or made a visit";
    // Each visit's points and report go once, and again only if a kill may have cut them short.
    Sends& sends = sendsOf[lesson.scene];
    sends.add(signs);
    EXPECT_LE(sends.points, marks.visits + sends.pointsCut) << "points that the school had answered went again";
    EXPECT_LE(sends.reports, marks.visits + sends.reportsCut) << "a report that the school had answered went again";
    if (marks.done && !isQueued) visitsOf[lesson.scene] = marks.visits;
    finished += marks.done && !isQueued;
    isQueued = marks.queued > 0;
  }

  Session app{options};
  EXPECT_GT(finished, 0);
  for (const int i : numbers(finished - isQueued)) {
    const Marks marks = marksOf(app, lessons[i]);
    EXPECT_TRUE(marks.done && marks.queued == 0 && marks.reported == visitsOf[lessons[i].scene]) << lessons[i].scene;
  }
  RecordProperty("lessons_finished", finished);
  RecordProperty(
      "lessons_in_two_parts_finished",
      static_cast<int>(std::count_if(lessons.begin(), lessons.begin() + finished, std::mem_fn(&Lesson::hasPartB))));
}

}  // namespace
}  // namespace moxa
