/*
 * Plays dictation lessons, or puts their results straight into the queue, and checks what then
 * reaches the school, the map and the next start of the game. A result waits as a ResultQueue
 * record in the preferences; a pass sends its points and then its report, and the record leaves
 * once both are properly answered or one is refused. Here a pass follows when an activity closes
 * or the map is opened again. uploads() and commands() give what has come since they were last
 * read, so several tests read them once beforehand just to empty them.
 */
#include <atomic>
#include <set>

#include "activities/framework/recorder.h"
#include "core/shared_state.h"
#include "frontend/sync/sync.h"
#include "support/game_test.h"

namespace moxa {
namespace {

constexpr LessonKind kDictation = LessonKind::DICTATION;

struct Results : GameTest {
  // Callers read the reports or reopen the map straight afterwards, so the second at the end is
  // the time that the upload gets.
  void finish(const std::string& lesson) {
    open(lesson);
    Child{app}.solve();
    app.wait(1);
  }

  void chooseRombel1() {
    Child child{app};
    child.tapWhenReady("Livro47");
    child.tapWhenReady("BotaoAventura");
    app.waitUntil("the map", isOnMap);
    app.wait(1);
  }

  // The log-in comes before the boot, because chooseRombel1 looks for a book on the shelf and does
  // not fill in the log-in panel.
  void reopenMap() {
    logInDemoPupil();
    app.boot();
    chooseRombel1();
  }

  // One line for each report, such as "Rombel 1, Lesson 3, 100%". Nothing is sorted or merged, so
  // an ElementsAre on the result also fails on a report filed twice.
  List<std::string> reports() {
    List<std::string> lines;
    for (const auto& report : app.school().workReports(kDemoPupil)) {
      lines.push_back(fmt::format("{}, {}, {}", report.book, report.lesson, report.score));
    }
    return lines;
  }

  /// Stands in for a lesson that opens and closes.
  void closeAnActivity() {
    // Each value gets a frame of its own. Without the step in between, the flag would be back at
    // false before any frame could see it raised.
    for (const bool isOpen : {true, false}) {
      flags().EmDidatico = isOpen;
      app.step();
    }
  }

  // Skips the play and appends a record of book 47 as if a lesson had just ended. Date and times
  // are fixed, so two calls with the same lesson and points make records that read exactly the
  // same.
  static void queue(int lesson, int points = 100) {
    ResultQueue{kDictation}.append({47, lesson, points, "01/03/2026", "10:00:00", "10:05:00"});
  }
};

TEST_F(Results, ReachTheSchoolAndASecondDevice) {
  finish("DICTATION_47_3");
  EXPECT_THAT(reports(), ElementsAre("Rombel 1, Lesson 3, 100%"));
  EXPECT_TRUE(find("Check_DICTATION3"));
  EXPECT_TRUE(Session::isReachable(find("BtnMenu")));

  // From here on the tick of lesson 3 has to come from the school. Lesson 5, which nobody played,
  // shows that the map does not simply tick everything.
  app.switchDevice();
  reopenMap();
  EXPECT_THAT(scenes().names(), ElementsAre("menuLogado", "Adventure"));
  EXPECT_TRUE(find("Check_DICTATION3"));
  EXPECT_FALSE(find("Check_DICTATION5"));
}

TEST_F(Results, WaitOverARestartUntilTheSchoolIsBackAndThenArriveOnce) {
  app.school().goOffline();
  finish("DICTATION_47_3");
  reopenMap();
  EXPECT_TRUE(find("Check_DICTATION3"));

  app.school().goOnline();
  // The first reopening delivers the result. The second would send it again if the record had
  // stayed, and as uploads() is read only after both, that would show up as extra entries.
  reopenMap();
  reopenMap();
  EXPECT_THAT(uploads(), ElementsAre("points 3", "report 3"));
  EXPECT_THAT(reports(), ElementsAre("Rombel 1, Lesson 3, 100%"));
  EXPECT_EQ(prefs().get<std::string>("471234DICTATION_Rel"), "");
}

TEST_F(Results, AreRecordedOnceAndAsSoonAsAScoreIsShown) {
  open("DICTATION_51_1");
  int framesOnScore = 0;
  // Checks every frame that shows the score, the first one included, so a result recorded even one
  // frame after the panel appears fails. The count of frames keeps the test from passing when the
  // panel never came.
  app.afterFrame += [&] {
    if (!find("painelScore")) return;
    ++framesOnScore;
    EXPECT_TRUE(isLessonDone(kDictation, 1));
  };
  Child{app}.solve();
  app.wait(1);
  EXPECT_GT(framesOnScore, 0);
  EXPECT_THAT(reports(), ElementsAre("Kettlor 1, Lesson 1, 100%"));
}

TEST_F(Results, StayQueuedUnlessBothRequestsAreAnsweredAndDoNotHoldUpTheRest) {
  openBook(app, kRombel1);
  for (const int lesson : {1, 2, 3, 4}) queue(lesson);
  // A reply given here takes the place of the school's own, and nullopt lets the school answer.
  // Lesson 1 fails at its points, lessons 2 and 3 at their reports, the former although its status
  // is 200. The first pattern would match lessons 10 to 19 as well, so keep the queued numbers
  // below 10.
  app.school().intercept([](const std::string& request) -> std::optional<school::Reply> {
    if (contains(request, "dic_1234_47_1")) return school::Reply{500, ""};
    if (contains(request, "Lesson%202")) return school::Reply{200, "rubbish"};
    if (contains(request, "Lesson%203")) return school::Reply{200, "\"Label1\">", true};
    return std::nullopt;
  });
  closeAnActivity();
  app.wait(1);
  EXPECT_THAT(reports(), ElementsAre(HasSubstr("Lesson 4")));
  // Four were queued and only lesson 4 got through, which leaves three.
  EXPECT_THAT(ResultQueue{kDictation}.records(), SizeIs(3));
}

TEST_F(Results, AppendedDuringAPassAreKeptAndNoneIsSentTwice) {
  openBook(app, kRombel1);
  queue(1);
  uploads();
  // While the answers are held, the pass for lesson 1 cannot end. Lesson 2 is thus queued in the
  // middle of it, and the second closing must not start another pass that sends lesson 1 again.
  HeldSchool held{app, std::nullopt};
  closeAnActivity();
  queue(2);
  closeAnActivity();
  // No activity closes after this, so lesson 2 has to go out on the strength of the closing that
  // came while the pass was still waiting.
  held.release();
  app.wait(1);
  EXPECT_THAT(uploads(), ElementsAre("points 1", "report 1", "points 2", "report 2"));
  EXPECT_THAT(reports(), ElementsAre(HasSubstr("Lesson 1"), HasSubstr("Lesson 2")));
}

TEST_F(Results, SendAgainOnlyWhatThePlatformHasNotAnsweredEvenAfterARestart) {
  openBook(app, kRombel1);
  // Two visits that read the same are two visits.
  for (const int lesson : {1, 1, 2}) queue(lesson);
  // Only the reports fail; the points are answered as usual. Each record is therefore left half
  // sent.
  app.school().intercept([](const std::string& request) -> std::optional<school::Reply> {
    if (contains(request, "trabalho_aluno")) return school::Reply{503, ""};
    return std::nullopt;
  });
  uploads();
  closeAnActivity();
  app.wait(1);
  // The second copy of lesson 1 counts on the points of the first: the platform has had one of each.
  EXPECT_THAT(uploads(), ElementsAre("points 1", "report 1", "report 1", "points 2", "report 2"));

  app.school().intercept({});
  app.restart();
  openBook(app, kRombel1);
  closeAnActivity();
  app.wait(1);
  // The first copy of lesson 1 lacks only its report, since its points were answered before the
  // restart. Once it has left, those points are used up, so the second copy sends points of its
  // own and then its report. Lesson 2 again needs just the report.
  EXPECT_THAT(uploads(), ElementsAre("report 1", "points 1", "report 1", "report 2"));
  EXPECT_THAT(ResultQueue{kDictation}.records(), IsEmpty());
}

TEST_F(Results, ThatThePlatformRefusesAreSentOnceAndLeaveTheQueueAndRefusedPointsAreNeverReported) {
  // `sent` covers both closings together, and an empty `reportReply` leaves the report to the
  // school. With 5000 points the refusal comes at the points, so no report may follow; with 100 it
  // comes at the report.
  struct Case {
    int points;
    std::optional<school::Reply> reportReply;
    List<std::string> sent;
    std::string debugLine;
  };
  // The school itself refuses more than 100 points; a report is refused here in its place.
  const Case cases[] = {
      {5000, std::nullopt, {"points 1"}, "Pontos recusados pela plataforma: *47|1|5000|"},
      {100, school::Reply{400, ""}, {"points 1", "report 1"}, "Trabalho recusado pela plataforma: *47|1|100|"},
  };
  for (const Case& test : cases) {
    DebugLines debug{app};
    openBook(app, kRombel1);
    queue(1, test.points);
    app.school().intercept([reply = test.reportReply](const std::string& request) {
      return contains(request, "trabalho_aluno") ? reply : std::nullopt;
    });
    uploads();
    // The first closing sends and gets the refusal. The second would send again if the refused
    // record were still queued.
    for (int closings = 0; closings < 2; ++closings) {
      closeAnActivity();
      app.wait(1);
    }
    EXPECT_THAT(uploads(), testing::ElementsAreArray(test.sent)) << test.points;
    EXPECT_THAT(ResultQueue{kDictation}.records(), IsEmpty()) << test.points;
    EXPECT_THAT(debug.take([](const std::string& line) { return contains(line, "recusado"); }),
                ElementsAre(testing::StartsWith(test.debugLine)));
    // Nothing for the teacher to see.
    EXPECT_THAT(reports(), IsEmpty()) << test.points;
  }
}

TEST_F(Results, ArriveOnceInAPassAlsoWhenTheSchoolDropsTheConnectionBeforeItAnswers) {
  // `dropped` is a piece of the request whose connection is cut, and `passes` lists the uploads
  // expected after each closing in turn.
  struct Case {
    std::string dropped;
    int lesson;
    List<List<std::string>> passes;
  };
  // The connection of the request before, the shelf's or the upload's own, is kept alive and taken again.
  const Case cases[] = {
      {"comando=trabalho_aluno", 1, {{"points 1", "report 1"}, {"report 1"}}},
      {"comando=gravaDados&vlr=dic_", 2, {{"points 2"}, {"points 2", "report 2"}}},
  };
  // Atomic, so that the interceptor may count it down from another thread than the test's.
  std::atomic<int> drops = 0;
  for (const Case& test : cases) {
    openBook(app, kRombel1);
    queue(test.lesson);
    drops = 1;
    // As a school does with a kept-alive connection that it lets go just as a request comes.
    app.school().intercept(
        [&drops, dropped = test.dropped](const std::string& request) -> std::optional<school::Reply> {
          // Cuts exactly one request: the first match finds 1 and hangs up, the next finds 0 and
          // goes through. Requests that do not match leave the count alone, because && stops
          // before the decrement.
          if (contains(request, dropped) && drops-- > 0) return school::Reply{.hangUp = true};
          return std::nullopt;
        });
    uploads();
    // A lost report costs only a second report, as its points were already answered. Lost points
    // hold back the report in that pass, so the next pass sends both.
    for (const List<std::string>& pass : test.passes) {
      closeAnActivity();
      app.wait(1);
      EXPECT_THAT(uploads(), testing::ElementsAreArray(pass)) << test.dropped;
    }
    EXPECT_THAT(ResultQueue{kDictation}.records(), IsEmpty()) << test.dropped;
    // Taken away before the next case opens its book and sets the count anew, and before `drops`,
    // which the interceptor holds by reference, goes out of scope.
    app.school().intercept({});
  }
  EXPECT_THAT(reports(), ElementsAre(HasSubstr("Lesson 1"), HasSubstr("Lesson 2")));
}

TEST_F(Results, AllArriveAndOnceAPassWhenTheSchoolClosesEveryReusedConnection) {
  struct Case {
    school::OnReuse drop;
    List<int> lessons;
    bool isFiledOnce;  ///< Else a request filed but not answered is filed again at the next pass.
  };
  // As a proxy may do that keeps no connection alive: the upload's first request always goes on the one that the game
  // has just used.
  const Case cases[] = {{school::OnReuse::dropUnfiled, {1, 2, 3}, true},
                        {school::OnReuse::dropFiled, {4, 5, 6}, false}};
  for (const Case& test : cases) {
    openBook(app, kRombel1);
    // Each lesson gets a score of its own, 92 for lesson 2 for example, so that reports and saved
    // progress can be matched to their lessons.
    for (const int lesson : test.lessons) queue(lesson, 90 + lesson);
    uploads();
    app.school().onReusedConnection(test.drop);
    int passes = 0;
    // The limit of 8 turns a queue that never empties into a failed check below instead of an
    // endless loop.
    for (; passes < 8 && !ResultQueue{kDictation}.records().empty(); ++passes) {
      closeAnActivity();
      app.wait(1);
      const List<std::string> sent = uploads();
      // A set drops duplicates, so equal sizes mean that no request went twice within this pass.
      EXPECT_THAT(std::set<std::string>(sent.begin(), sent.end()), SizeIs(sent.size())) << "pass " << passes;
    }
    app.school().onReusedConnection(school::OnReuse::answer);
    EXPECT_THAT(ResultQueue{kDictation}.records(), IsEmpty()) << "after " << passes << " passes";
    // Only a request that died takes a connection of its own: the others take the open one, and some die there.
    EXPECT_GT(passes, 1);
    const List<std::string> filed = reports();
    for (const int lesson : test.lessons) {
      const auto times = std::ranges::count(filed, fmt::format("Rombel 1, Lesson {}, {}%", lesson, 90 + lesson));
      EXPECT_GE(times, 1) << "lesson " << lesson;
      if (test.isFiledOnce) EXPECT_EQ(times, 1) << "lesson " << lesson;
    }
  }
  // Position 0 belongs to no lesson; the scores of lessons 1 to 6 from both cases follow it.
  EXPECT_EQ(ask(web::pegaDados("471234DICTATION_Comp", false)).payload, "0,91,92,93,94,95,96,");
}

TEST_F(Results, ThePlatformsProgressWinsExceptForALessonStillQueued) {
  // The platform's text starts with position 0, so "0,0,0,7," says 0 for lessons 1 and 2 and 7 for
  // lesson 3. Lesson 2 keeps its local 100 because it is queued, and lesson 4 because the text
  // ends before it. One unreadable value, the "x", makes the sync leave all the local values as
  // they are.
  const std::pair<std::string, List<int>> cases[] = {
      {"0,0,0,7,", {0, 100, 7, 100}}, {"0,0,x,7,", {100, 100, 100, 100}}, {"", {100, 100, 100, 100}}};
  for (const auto& test : cases) {
    openBook(app, kRombel1);
    completaJogos::completarJogos();
    for (const int lesson : numbers(4, 1)) keys::completion(kDictation, lesson).set(100);
    queue(2);
    app.school().intercept([&](const std::string&) { return school::Reply{200, "\"Label1\">" + test.first + "<"}; });
    scenes().load("Sincronia");
    app.waitForScene("Adventure");
    for (const int i : numbers(4)) EXPECT_EQ(keys::completion(kDictation, i + 1).get(), test.second[i]) << test.first;
  }
}

TEST_F(Results, TheSyncOpensTheFirstStageWhenTheSavedOneDoesNotExist) {
  openBook(app, bookOf(Series::kettlor));
  keys::faseAtual().set(14);
  scenes().load("Sincronia");
  app.waitForScene("advKtlFase1");
}

TEST_F(Results, APushSendsThirtyThreeValues) {
  openBook(app, kRombel1);
  keys::completion(LessonKind::CHALLENGE, 1).set(10);
  commands();
  stage([](Scene& scene) { scene.add("Push")->add<SincronizaBanco>()->Inicio = false; });
  app.wait(0.1f);
  // Position 0, then the 10 of lesson 1, then 31 zeros: 33 values in all.
  EXPECT_THAT(commands(), ElementsAre("gravaDados&vlr=471234CHALLENGE_Comp&texto_gravar=0,10," +
                                      join(List<std::string>(31, "0,"), "")));
}

TEST_F(Results, ALessonLeftEarlyOrQuitIsRecordedWithNoPoints) {
  // Offline, both records stay in the queue, where their text can be read.
  app.school().goOffline();
  open("DICTATION_47_3");
  app.wait(2);
  app.tap("BT_Voltar");
  EXPECT_TRUE(isOnMap());
  open("DICTATION_47_12");
  app.restart();
  // A record is a star and then book, lesson, points, date, start and end. The tail of the pattern
  // leaves the second record's times open but allows no further star, so a third record would
  // fail.
  EXPECT_THAT(prefs().get<std::string>("471234DICTATION_Rel"),
              testing::MatchesRegex(R"(\*47\|3\|0\|0./03/2026\|..:..:02\|..:..:06\*47\|12\|0\|[^*]*)"));
  EXPECT_FALSE(isLessonDone(kDictation, 3) || isLessonDone(kDictation, 12));
}

/// Lesson 12 of Rombel 1 ends at its sixth miss, with the rounds won by then.
struct End {
  std::string name;
  std::string answers;  ///< Through taps: "r" for the right card, "w" for a wrong one.
  int points;
  bool done;
};

struct LimitedLesson : Results, testing::WithParamInterface<End> {
  void play(const std::string& answers) {
    open("DICTATION_47_12");
    Child child{app};
    child.lookAtTopScene();
    child.tapWhenReady("btnInicio");
    const auto cards = [] { return Child::reachable("alternativa"); };
    for (const char answer : answers) {
      // A failed ASSERT leaves only play(), not the test that called it, so the checks after
      // play() still run and may fail as well.
      ASSERT_TRUE(child.awaitTurn(cards));
      const Ref<Object> right = child.byEar(cards());
      app.tap(answer == 'r' ? right : Child::otherThan(right, cards()));
    }
    app.waitForScene("DICTATION_47_SCORE", 10);
    app.wait(6);
  }

  // Empties app.heard as it reads. A clip is named by its words if it has any, else by its path,
  // which is why the test looks for "Great job!" but also for "Efeitos/fanfare".
  List<std::string> heard() {
    List<std::string> found;
    for (const Clip& clip : std::exchange(app.heard, {})) found.push_back(clip.words.empty() ? clip.path : clip.words);
    return found;
  }
};

TEST_P(LimitedLesson, IsRecordedTickedAndCelebratedOnlyAsFarAsItWasWon) {
  const End& end = GetParam();
  play(end.answers);
  const auto sounds = heard();
  EXPECT_EQ(sounds.contains("Efeitos/fanfare"), end.done);
  EXPECT_EQ(sounds.contains("Great job!"), end.done);
  EXPECT_EQ(sounds.contains("Good try! Let's play again."), !end.done);
  EXPECT_EQ(keys::purse(siglaOf(*findBook(kRombel1)), true).get(), end.done ? 1 : 0);
  EXPECT_EQ(Session::textOf("txtNotas"), end.done ? "1" : "0");

  commands();
  app.tap("BtnContinuar");
  app.waitUntil("the map", isOnMap);
  app.wait(1);
  // The points go to the platform whether or not the lesson was passed; only the tick, the purse
  // and the praise depend on `done`.
  EXPECT_THAT(commands(),
              Contains(fmt::format("gravaDados&vlr=dic_1234_47_12&texto_gravar=S&pontosRankDic={}", end.points)));
  EXPECT_THAT(reports(), ElementsAre(fmt::format("Rombel 1, Lesson 12, {}%", end.points)));
  EXPECT_EQ(static_cast<bool>(find("Check_DICTATION12")), end.done);

  // The platform now knows of the points of a lost lesson too, and these must not turn into a tick
  // on another device.
  app.switchDevice();
  reopenMap();
  EXPECT_EQ(static_cast<bool>(find("Check_DICTATION12")), end.done);
}

// Each round won is worth 10 points. "Lost" wins one round before its sixth miss, "Passed" wins
// seven, and "Won" gets all ten with two misses on the way, so it never reaches the limit.
INSTANTIATE_TEST_SUITE_P(Ends, LimitedLesson,
                         testing::Values(End{"Lost", "rwwwwww", 10, false}, End{"Passed", "rrrrrrrwwwwww", 70, true},
                                         End{"Won", "rwrwrrrrrrrr", 100, true}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Results, ALostLessonNeverUndoesAPassedOne) {
  app.school().goOffline();
  open("DICTATION_47_12");
  keys::completion(kDictation, 12).set(80);
  Child child{app};
  child.lookAtTopScene();
  child.tapWhenReady("btnInicio");
  // The 0 points expected below need all six taps to miss, so the test depends on alternativa1
  // never being the right card here.
  for (int miss = 0; miss < 6; ++miss) child.tapWhenReady("alternativa1");
  app.waitForScene("DICTATION_47_SCORE", 10);
  EXPECT_EQ(keys::completion(kDictation, 12).get(), 80);
  EXPECT_THAT(ResultQueue{kDictation}.records(), ElementsAre(testing::Field(&ResultRecord::points, 0)));
}

}  // namespace
}  // namespace moxa
