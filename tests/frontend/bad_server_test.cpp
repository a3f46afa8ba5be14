/*
 * Checks that menus, sync and lessons go on, and that results are kept, when the school server
 * answers badly, endlessly or not at all. A test replaces or holds the replies, walks the menus,
 * solves a lesson and mostly opens the sync scene as well. An unsent result waits in the
 * ResultQueue, and expectTheResultToArriveOnce then restores normal replies and follows it to the
 * server. The last test uses a bare socket instead, to fail a request before its handshake.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/results.h"
#include "core/shared_state.h"
#include "support/game_test.h"

namespace moxa {
namespace {

constexpr LessonKind kDictation = LessonKind::DICTATION;

struct BadServer : GameTest {
  void expectTheMenusToStayOpenToTaps() {
    open(kShelfScene);
    app.wait(2.5f);
    for (const char* button : {"BtnMenu", "BtnRank"}) {
      app.tap(button);
      app.wait(1);
    }
    // Either screen still showing after the waits would mean that a failed request has left the
    // player stuck behind it.
    EXPECT_FALSE(find("TelaLoading") || find("loadInternet"));
  }

  // Needs lesson 3 solved and its result still queued.
  void expectTheResultToArriveOnce() {
    EXPECT_THAT(ResultQueue{kDictation}.records(), SizeIs(1));
    app.school().intercept({});
    // Empties the list of uploads noted so far, so that the comparison below holds just what is
    // sent from here on.
    uploads();
    open("Sincronia");
    app.waitForScene("Adventure");
    EXPECT_TRUE(isLessonDone(kDictation, 3));
    // A second lesson causes another upload. Were lesson 3 still queued, it would appear twice in
    // the list.
    open("DICTATION_47_12");
    app.wait(1);
    app.tap("BT_Voltar");
    app.wait(1);
    EXPECT_THAT(uploads(), ElementsAre("points 3", "report 3", "points 12", "report 12"));
    EXPECT_THAT(ResultQueue{kDictation}.records(), IsEmpty());
  }
};

struct BadAnswers : BadServer, testing::WithParamInterface<school::Reply> {};

TEST_P(BadAnswers, StopNeitherTheMenusNorTheSyncNorALessonAndLoseNoResult) {
  app.school().intercept([reply = GetParam()](const std::string&) { return reply; });
  expectTheMenusToStayOpenToTaps();

  open("DICTATION_47_3");
  Child{app}.solve();
  open("Sincronia");
  app.waitForScene("Adventure");
  expectTheResultToArriveOnce();
}

TEST_F(BadServer, ThatRefusesEverythingStopsNoLessonAndIsNotAskedAgain) {
  // A 400 counts as a refusal, so the result leaves the queue and the later sync does not send it
  // again. The replies of BadAnswers keep it queued.
  app.school().intercept([](const std::string&) { return school::Reply{400, ""}; });
  expectTheMenusToStayOpenToTaps();

  uploads();
  open("DICTATION_47_3");
  Child{app}.solve();
  app.wait(1);
  open("Sincronia");
  app.waitForScene("Adventure");
  // Refused points leave with no report.
  EXPECT_THAT(uploads(), ElementsAre("points 3"));
  EXPECT_THAT(ResultQueue{kDictation}.records(), IsEmpty());
}

// The first reply has a readable body under a failing status, so the status has to decide. The
// fourth gives its length of 7 because it holds a null byte, and the last breaks off without the
// closing mark.
INSTANTIATE_TEST_SUITE_P(, BadAnswers,
                         testing::Values(school::Reply{503, "\"Label1\">1<"},
                                         school::Reply{302, "<html>Log in to this network</html>"},
                                         school::Reply{200, ""}, school::Reply{200, {"\xff\0*|,<\xe2", 7}},
                                         school::Reply{200, "\"Label1\">0,0,0,0,", true}));

struct OverlongAnswers : BadServer, testing::WithParamInterface<school::Reply> {};

TEST_P(OverlongAnswers, FailAsOfflineOnceTheyPassWhatACommandNeeds) {
  app.school().intercept([reply = GetParam()](const std::string&) { return reply; });
  const web::Answer answer = ask(web::pega_avatar("1234"));
  EXPECT_TRUE(answer.failed());
  // Even the endless 400 is no refusal: a reply that is too long counts as a lost connection,
  // whatever its status.
  EXPECT_FALSE(answer.refused());
  EXPECT_FALSE(answer.payload);
  expectTheMenusToStayOpenToTaps();
}

// A page that would read as an avatar, over and over.
std::string avatarPage() {
  std::string page = "<span id=\"Label1\">7|Pipoca|2|0</span>";
  // Padding to 65536 bytes puts the readable avatar at the very start, so a reader that gave out
  // what came before the limit would return a payload. Repeated 32 times the page makes 2 MiB.
  page.resize(size_t{1} << 16, ' ');
  return page;
}

INSTANTIATE_TEST_SUITE_P(, OverlongAnswers,
                         testing::Values(school::Reply{.body = avatarPage(), .repeats = 32},
                                         school::Reply{.body = avatarPage(), .endless = true},
                                         school::Reply{.status = 400, .body = avatarPage(), .endless = true}));

TEST_F(BadServer, ThatHangsStopsNoLessonAndLosesNoResult) {
  {
    const HeldSchool held{app, school::Reply{503, ""}};
    open("DICTATION_47_3");
    Child{app}.solve();
    app.wait(1);
    EXPECT_TRUE(https().isBusy());
    EXPECT_TRUE(Session::isReachable(find("BtnMenu")));
    // The request is still open at this restart, so the result must already be in the queue to be
    // found afterwards.
    app.restart();
  }
  expectTheResultToArriveOnce();
}

TEST_F(BadServer, ThatTakesRequestsAndNeverAnswersHoldsNoScreenAndLosesNoResult) {
  // Set before the restart-like boot below, so that an unanswered request ends after a second
  // instead of holding up each step.
  app.stallLimit = std::chrono::seconds{1};
  {
    const HeldSchool held{app, school::Reply{503, ""}};
    // Each step waits for the requests in flight, which the stall limit then ends.
    app.waitsForNetwork = true;
    app.boot();
    app.wait(6);
    app.tap("TxtEmail");
    app.type("aluno1");
    app.key(Key::tab);
    app.type("moxa1234");
    app.tap("BtnEntrar");
    app.wait(0.2f);
    // Else every later step would wait for it.
    ASSERT_EQ(Session::textOf("Alerta"), "Sem conexão com a internet.");

    expectTheMenusToStayOpenToTaps();

    open("Sincronia");
    app.waitForScene("Adventure", 10);
    open("DICTATION_47_3");
    Child{app}.solve();
    app.wait(1);
    // Unlike in the test before, the stall limit has ended the requests by now.
    EXPECT_FALSE(https().isBusy());
    app.restart();
  }
  expectTheResultToArriveOnce();
}

// Carries the answer out of the sequence. The pointer is written when the call ends, so its target
// has to live until then.
Sequence keep(Task<Response> call, std::optional<Response>* response) { *response = co_await call; }

TEST_F(BadServer, ThatOnlyListensFailsARequestThatCannotBeginItsHandshake) {
  // The system completes connections to a listening socket by itself, but nothing here accepts or
  // answers them, so the TLS handshake gets no reply. Port 0 asks for any free port, which
  // getsockname then reads back for the address.
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
  ASSERT_EQ(listen(listener, 1), 0);
  ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);

  https().stallLimit = std::chrono::seconds{1};
  std::optional<Response> response;
  stage([](Scene& scene) { scene.add("Caller")->add<Script>(); });
  find<Script>("Caller")->run(keep(
      fetch(fmt::format("https://127.0.0.1:{}/", ntohs(address.sin_port)), web::kLargestCommandAnswer), &response));
  // Each step waits for the request, but only for so long.
  for (int steps = 0; steps < 3 && !response; ++steps) app.step();
  close(listener);
  ASSERT_TRUE(response);
  EXPECT_TRUE(response->failed());
}

}  // namespace
}  // namespace moxa
