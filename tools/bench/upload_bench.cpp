/*
 * Measures how fast the school's server takes results from many pupils at once, and checks that
 * none is lost. `benchUploads` writes demo data with extra pupils, then `uploadAllAtOnce` gives
 * each pupil a thread and a `Device` and times them together. `countLost` then asks a second
 * server, opened on the same data folder, for what was stored. Both sides compute the expected
 * points with `pointsOf`, so nothing has to be passed between them.
 */
#include "bench/upload_bench.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <latch>
#include <thread>

#include "playtest/scratch_folder.h"
#include "school_server/server.h"
#include "school_server/text.h"

namespace {

constexpr int kPupils = 200;
constexpr int kLessons = 12;
// The points and the work report, which `upload` sends one after the other.
constexpr int kRequestsPerResult = 2;
constexpr int kFirstPupil = 5000;

// `pointsOf` stays between this and 100: pupil 5000 in lesson 3 gets 70 + 5003 % 31 = 82.
constexpr int kPassMark = 70;

/// A pass, so that the school's completion list shows it: a result under the pass mark counts only in the rankings.
int pointsOf(int pupil, int lesson) { return kPassMark + (pupil + lesson) % (100 - kPassMark + 1); }

/// One pupil's device, with a connection of its own.
class Device {
 public:
  explicit Device(const school::Server& server) : port_(server.port()) {
    curl_easy_setopt(curl_.get(), CURLOPT_CAINFO, server.certificate().c_str());
    // Without a certificate directory, only the server's own certificate from the line above can
    // vouch for it. The empty proxy below also overrides proxies set in the environment.
    curl_easy_setopt(curl_.get(), CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(curl_.get(), CURLOPT_PROXY, "");
    // Keeps libcurl from using signals, which do not mix with the many threads here.
    curl_easy_setopt(curl_.get(), CURLOPT_NOSIGNAL, 1L);
    // The plus turns the lambda into a plain function pointer, which a variadic C function needs.
    // Returning anything but the size received would make libcurl abort the transfer.
    curl_easy_setopt(
        curl_.get(), CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* page) {
          static_cast<std::string*>(page)->append(data, size);
          return size;
        });
  }

  /// The answer's payload; empty after a failure, which is never retried.
  std::string send(const std::string& command) {
    constexpr std::string_view kMarker = "\"Label1\">";
    const std::string url = fmt::format("https://127.0.0.1:{}/vurizaduzaro/ws/executa.aspx?comando={}", port_, command);
    std::string page;
    curl_easy_setopt(curl_.get(), CURLOPT_URL, url.c_str());
    // `page` is local while the handle lives on, so the target has to be set anew for each
    // request.
    curl_easy_setopt(curl_.get(), CURLOPT_WRITEDATA, &page);
    if (curl_easy_perform(curl_.get()) != CURLE_OK || page.find(kMarker) == std::string::npos) return "";
    page.erase(0, page.find(kMarker) + kMarker.size());
    return page.substr(0, page.find('<'));
  }

 private:
  int port_;
  // One handle serves all requests of a device, which lets libcurl reuse the connection.
  std::unique_ptr<CURL, void (*)(CURL*)> curl_{curl_easy_init(), curl_easy_cleanup};
};

// Adds the pupils to the first school of the demo and writes the result to `folder`, leaving the
// source as it was. Doubled braces in the format stand for literal ones.
void writeCrowdedDemo(const std::filesystem::path& demo, const std::filesystem::path& folder) {
  YAML::Node root = YAML::LoadFile(demo / "demo.yaml");
  for (int pupil = kFirstPupil; pupil < kFirstPupil + kPupils; ++pupil) {
    root["schools"][0]["people"].push_back(
        YAML::Load(fmt::format("{{id: {0}, enrolment: bench{0}, name: Pupil {0}, email: p{0}@example.com,"
                               " account: {{user: pupil{0}, born: 01/01/2019, sex: girl, avatar: Avatar {0}}}}}",
                               pupil)));
  }
  std::ofstream(folder / "demo.yaml") << root;
}

// Answers are ignored here; a request that failed shows up later in `countLost`.
void upload(Device& device, int pupil) {
  for (int lesson = 1; lesson <= kLessons; ++lesson) {
    const int points = pointsOf(pupil, lesson);
    device.send(fmt::format("gravaDados&vlr=cha_{}_47_{}&texto_gravar=S&pontosRankCha={}", pupil, lesson, points));
    device.send(
        fmt::format("trabalho_aluno&id_aluno={}&trabalho=Virel%20Challenge&livro=Rombel%201&score={}%20%25"
                    "&hini=10:00:00&hfim=10:05:00&nivel=Lesson%20{}",
                    pupil, points, lesson));
  }
}

/// In seconds, handshakes included.
double uploadAllAtOnce(const school::Server& server) {
  // One place more than there are pupils, for the timing thread: no upload starts before that
  // thread arrives too, so starting threads and making devices stay out of the figure.
  std::latch ready(kPupils + 1);
  std::vector<std::jthread> pupils;
  pupils.reserve(kPupils);
  for (int pupil = kFirstPupil; pupil < kFirstPupil + kPupils; ++pupil) {
    pupils.emplace_back([&, pupil] {
      Device device(server);
      ready.arrive_and_wait();
      upload(device, pupil);
    });
  }
  const auto start = std::chrono::steady_clock::now();
  ready.arrive_and_wait();
  // Destroying the threads joins them, so the time runs until the last pupil is done.
  pupils.clear();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Results whose points or whose work report the server does not have.
int countLost(const school::Server& server) {
  Device device(server);
  int lost = 0;
  for (int pupil = kFirstPupil; pupil < kFirstPupil + kPupils; ++pupil) {
    const std::string list = device.send(fmt::format("pegaDados&vlr=47{}CHALLENGE_Comp", pupil));
    const auto items = school::split(list, ',');
    const auto reports = server.workReports(pupil);
    for (int lesson = 1; lesson <= kLessons; ++lesson) {
      // The item's index is the lesson number, so item 0 is never read. A list too short for a
      // lesson, as after a failed request, counts that lesson as lost.
      const bool scored = lesson < std::ssize(items) && school::toNumber(items[lesson]) == pointsOf(pupil, lesson);
      const bool reported = std::any_of(reports.begin(), reports.end(), [&](const school::WorkReport& report) {
        return report.lesson == fmt::format("Lesson {}", lesson);
      });
      if (!scored || !reported) ++lost;
    }
  }
  return lost;
}

}  // namespace

void benchUploads(const std::filesystem::path& demo) {
  // Not in memory: the figure is to include each commit's way to the disk.
  const moxa::ScratchFolder scratch{std::filesystem::temp_directory_path()};
  writeCrowdedDemo(demo, scratch.path());
  const school::Options options{
      .data = scratch.path() / "data", .demo = scratch.path(), .files = {}, .quickHashes = true};

  // The temporary server is destroyed at the end of this statement, before the next one opens the
  // same folder.
  const double seconds = uploadAllAtOnce(school::Server(options));
  const int lost = countLost(school::Server(options));  // Started anew: only what reached the disk counts.
  constexpr int kResults = kPupils * kLessons;
  // 200 pupils with 12 lessons make 2,400 results and 4,800 requests, so 4 seconds would print
  // 1200 per second. The line is printed before the check below, so the figures appear even when
  // results were lost.
  fmt::print("uploads: {} clients at once, {} results, {} lost, {:.0f} requests per second\n", kPupils, kResults, lost,
             kResults * kRequestsPerResult / seconds);
  if (lost > 0) throw std::runtime_error(fmt::format("{} uploaded results were lost", lost));
}
