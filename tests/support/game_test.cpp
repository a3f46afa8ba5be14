/*
 * Gives tests control over a running app. `HeldSchool` blocks the school's answers behind a gate,
 * `DebugLines` collects log lines through a callback, and `uploadIn` turns request text into an
 * `Upload`. `GameTest` stages scenes built by the test and reads back what the school received:
 * `uploads` filters `commands`, which drains the school's list of requests. `ask` stages a script
 * of its own to run the coroutine `keep`, then waits until the answer is in.
 */
#include "support/game_test.h"

#include <regex>

namespace moxa {

// The coroutine's frame owns `call` while it is suspended, but `answer` is only a pointer, so its
// target must outlive the wait.
Sequence keep(Task<web::Answer> call, std::optional<web::Answer>* answer) { *answer = co_await call; }

HeldSchool::HeldSchool(Session& app, std::optional<school::Reply> reply) : app_(app) {
  // The handler holds a shared future and not `this`, so any number of requests can wait on it,
  // and later ones pass at once after the release.
  app.school().intercept([held = gate_.get_future().share(), reply = std::move(reply)](const std::string&) {
    held.wait();
    return reply;
  });
  app.waitsForNetwork = false;
}

void HeldSchool::release() {
  // The destructor calls this again after an explicit release, and a second `set_value` would
  // throw.
  if (std::exchange(released_, true)) return;
  gate_.set_value();
  app_.waitsForNetwork = true;
}

std::optional<Upload> uploadIn(const std::string& request) {
  // Both patterns accept a bare command or a whole request. For example,
  // "gravaDados&vlr=cha_5000_47_3&x" gives a challenge of student 5000, book 47, lesson 3.
  static const std::regex points{R"((?:^|\?comando=)gravaDados&vlr=(cha|dic)_(\d+)_(\d+)_(\d+)&.*)"};
  static const std::regex report{
      R"((?:^|\?comando=)trabalho_aluno&id_aluno=(\d+)&trabalho=Virel%20(Challenge|Dictation)&.*&nivel=Lesson%20(\d+)$)"};
  const auto kindOf = [](const std::string& name) {
    return name == "cha" || name == "Challenge" ? LessonKind::CHALLENGE : LessonKind::DICTATION;
  };
  std::smatch field;
  if (std::regex_search(request, field, points)) {
    return Upload{true, kindOf(field[1]), std::stoi(field[2]), std::stoi(field[3]), std::stoi(field[4])};
  }
  if (std::regex_search(request, field, report)) {
    return Upload{false, kindOf(field[2]), std::stoi(field[1]), 0, std::stoi(field[3])};
  }
  return std::nullopt;
}

DebugLines::DebugLines(Session& app) : app_(app) {
  app.nextSettings().debugLog = Log::instance().showsDebug = true;
  Log::instance().onDebug = [this](const std::string& line) { lines_.push_back(line); };
}

DebugLines::~DebugLines() {
  app_.nextSettings().debugLog = Log::instance().showsDebug = false;
  // The callback captures `this`, so it must not outlive the object.
  Log::instance().onDebug = {};
}

List<std::string> DebugLines::take(const std::function<bool(const std::string&)>& keeps) {
  List<std::string> kept;
  // This empties `lines_`, so the lines that `keeps` turns down are gone too.
  for (std::string& line : take()) {
    if (keeps(line)) kept.push_back(std::move(line));
  }
  return kept;
}

List<std::string> DebugLines::takeStarting(const std::string& prefix) {
  return take([&](const std::string& line) { return line.starts_with(prefix); });
}

List<std::string> DebugLines::from(const std::string& first, int count) {
  const auto start = std::ranges::find(lines_, first);
  if (start == lines_.end()) return {};
  // Cuts `count` to the lines there are. With a, b, c, d held, `from("b", 2)` returns b and c,
  // drops a, and leaves d.
  const auto end = start + std::min<long>(count, lines_.end() - start);
  List<std::string> found(start, end);
  lines_.erase(lines_.begin(), end);
  return found;
}

GameTest::~GameTest() { EXPECT_THAT(app.takeErrors(), IsEmpty()); }

void GameTest::stage(const Catalogue::SceneBuilder& build, const std::string& name) {
  scenes().catalogue().scenes[name] = build;
  scenes().load(name);
  app.step();
}

void GameTest::stageCanvas(const std::function<void(Ref<Object>)>& build) {
  stage([build](Scene& scene) { build(scene.addCanvas()); });
}

List<std::string> GameTest::commands() {
  const std::string marker = "?comando=";
  List<std::string> found;
  for (const std::string& request : app.school().takeRequests()) {
    if (contains(request, marker)) found.push_back(request.substr(request.find(marker) + marker.size()));
  }
  return found;
}

// Since `commands` takes all requests, the commands that are no uploads are lost to a later call.
List<std::string> GameTest::uploads() {
  List<std::string> found;
  for (const std::string& command : commands()) {
    if (const auto upload = uploadIn(command)) {
      found.push_back(fmt::format("{} {}", upload->isPoints ? "points" : "report", upload->lesson));
    }
  }
  return found;
}

web::Answer GameTest::ask(Task<web::Answer> call) {
  std::optional<web::Answer> answer;
  // The scene is staged once and reused by later calls while its object can still be found.
  if (!find("Caller")) stage([](Scene& scene) { scene.add("Caller")->add<Script>(); });
  find<Script>("Caller")->run(keep(std::move(call), &answer));
  app.waitUntil("the answer", [&] { return answer.has_value(); });
  return *answer;
}

}  // namespace moxa
