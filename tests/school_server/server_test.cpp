/*
 * Checks the server around its commands: certificate, file permissions, port, intercepted
 * requests, parallel clients and a faulty demo. Most tests put the server of the fixture into an
 * unusual state, look at it through a client, and then check that ordinary commands work or that
 * nothing was stored. The last one tests the request log alone, without a server.
 */
#include <thread>

#include "school_server/http/request_log.h"
#include "tests/school_server/school_fixture.h"

namespace school {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using SchoolServer = SchoolTest;

TEST_F(SchoolServer, AnswersOnlyClientsThatTrustItsOwnCertificate) {
  Options other = options;
  other.data = folder / "other";
  // The client calls the fixture's server but trusts the certificate of another, made in its own
  // data folder, so the transfer fails and the status stays 0.
  EXPECT_EQ(TestClient(server->port(), Server(other).certificate()).get("/vurizaduzaro/").status, 0);
  EXPECT_EQ(client->get("/vurizaduzaro/").status, 200);
  using std::filesystem::perms;
  EXPECT_EQ(status(options.data / "key.pem").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(SchoolServer, KeepsItsDataFromTheMachinesOtherUsers) {
  using std::filesystem::perms;
  const auto expectPrivate = [&] {
    // A write comes first, so that the store's `-wal` and `-shm` files exist when their
    // permissions are read.
    EXPECT_EQ(upload("dic_1234_47_3", 90), "1");
    for (const char* name : {"key.pem", "school.db", "school.db-wal", "school.db-shm"}) {
      EXPECT_EQ(status(options.data / name).permissions(), perms::owner_read | perms::owner_write) << name;
    }
  };
  expectPrivate();

  // As an older server left it.
  server.reset();
  permissions(options.data / "school.db", perms::group_read | perms::others_read, std::filesystem::perm_options::add);
  restart();
  expectPrivate();
}

TEST_F(SchoolServer, OfflineItDropsConnectionsButKeepsItsPort) {
  Options rival = options;
  rival.port = server->port();
  const auto startRival = [&] { const Server second(rival); };
  EXPECT_THAT(startRival, ThrowsMessage<std::runtime_error>(HasSubstr("is taken")));

  // The second round shows that the server can go offline again after it has come back.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(ask("existe&usuario=aluno1"), "1");
    server->goOffline();
    EXPECT_EQ(ask("existe&usuario=aluno1"), "HTTP 0");
    // The port stays taken while connections are dropped, so no other server can slip in before
    // `goOnline`.
    EXPECT_THAT(startRival, ThrowsMessage<std::runtime_error>(HasSubstr("is taken")));
    server->goOnline();
  }
  // One request for each round: those sent while offline are not recorded.
  EXPECT_EQ(server->takeRequests().size(), 2U);
}

TEST_F(SchoolServer, AnInterceptedRequestIsNotCarriedOut) {
  // A returned reply is sent in place of the server's own; `nullopt` lets the request go its usual
  // way.
  server->intercept([](const std::string& target) -> std::optional<Reply> {
    if (target.find("gravaDados") != std::string::npos) return Reply{.status = 503, .body = "busy"};
    if (target.ends_with("/")) return Reply{.status = 200, .body = "half", .cutShort = true};
    return std::nullopt;
  });
  EXPECT_EQ(upload("cha_1234_47_1", 100), "HTTP 503");
  const Fetched cut = client->get("/vurizaduzaro/");
  EXPECT_EQ(cut.status, 0);
  // The body keeps the part that arrived, although the transfer counts as failed.
  EXPECT_EQ(cut.body, "half");
  EXPECT_EQ(ask("pega_rank&id_avatar=1"), "0|0|0");
  server->intercept({});
  EXPECT_EQ(upload("cha_1234_47_1", 100), "1");
}

TEST_F(SchoolServer, UploadsFromManyDevicesAllArrive) {
  std::vector<std::jthread> devices;
  for (int lesson = 0; lesson < 20; ++lesson) {
    devices.emplace_back([this, lesson] {
      // Each thread has its own client, because a libcurl handle must not be used by two threads
      // at once.
      TestClient(server->port(), server->certificate())
          .get(kCommand + ("gravaDados&texto_gravar=S&pontosRankCha=5&vlr=cha_1234_47_" + std::to_string(lesson)));
    });
  }
  // Destroying a `jthread` joins it, so all uploads have ended before the ranking is read: 20
  // lessons * 5 points = 100.
  devices.clear();
  EXPECT_EQ(ask("pega_rank&id_avatar=1"), "100|0|100");
}

TEST_F(SchoolServer, ABrokenDemoIsReportedAndLeavesNoHalfSchool) {
  Options broken{.data = folder / "fresh", .demo = folder, .files = {}};
  writeFile(folder / "demo.yaml", "schools:\n  - {id: 1, name: A, category: 1}\n  - {id: 2, name: A|B, category: 1}\n");
  EXPECT_THAT([&] { const Server second(broken); },
              ThrowsMessage<std::runtime_error>(HasSubstr("demo.yaml:3: 'name'")));
  // The same data folder is used again with the good demo; a school left half filled by the failed
  // start would lack this account.
  options.data = broken.data;
  restart();
  EXPECT_EQ(ask("existe&usuario=aluno1"), "1");
}

TEST(SchoolRequestLog, ForgetsTheOldestWhenNobodyTakesThem) {
  RequestLog log;
  // The loop adds one more than fits, "/0" up to the capacity itself, so exactly "/0" has to go.
  for (std::size_t count = 0; count <= RequestLog::kCapacity; ++count) log.add("/" + std::to_string(count));
  const auto kept = log.take();
  EXPECT_EQ(kept.size(), RequestLog::kCapacity);
  EXPECT_EQ(kept.front(), "/1");
}

}  // namespace
}  // namespace school
