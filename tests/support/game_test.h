#pragma once

#include <gmock/gmock.h>

#include <future>

#include "core/results.h"
#include "frontend/webservice/platform.h"
#include "playtest/child.h"
#include "playtest/routes.h"

namespace moxa {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

inline void PrintTo(const ResultRecord& record, std::ostream* out) { *out << record.text(); }

/// Awaits the call and leaves its answer there.
Sequence keep(Task<web::Answer> call, std::optional<web::Answer>* answer);

/// While it lasts, the school keeps every request waiting and the clock does not wait for them. Once it is released,
/// or goes, each is answered with `reply`, or by the school itself if there is none.
class HeldSchool {
 public:
  HeldSchool(Session& app, std::optional<school::Reply> reply);
  HeldSchool(const HeldSchool&) = delete;
  HeldSchool& operator=(const HeldSchool&) = delete;
  ~HeldSchool() { release(); }

  void release();

 private:
  Session& app_;
  std::promise<void> gate_;
  bool released_ = false;
};

/// One of the two requests that upload a result: its points, or its work report, which names no book.
struct Upload {
  bool isPoints = false;
  LessonKind kind = LessonKind::CHALLENGE;
  int student = 0;
  int book = 0;  ///< 0 for a report.
  int lesson = 0;
};
/// Reads a command, or a whole request from its "?comando=" on; nothing if it uploads no result.
std::optional<Upload> uploadIn(const std::string& request);

/// Keeps the debug lines that the app writes while it lasts, also after a restart.
class DebugLines {
 public:
  explicit DebugLines(Session& app);
  DebugLines(const DebugLines&) = delete;
  DebugLines& operator=(const DebugLines&) = delete;
  ~DebugLines();

  /// The lines written since the last call.
  List<std::string> take() { return std::exchange(lines_, {}); }
  /// Those of them that `keeps` accepts.
  List<std::string> take(const std::function<bool(const std::string&)>& keeps);
  /// Those of them that begin with `prefix`.
  List<std::string> takeStarting(const std::string& prefix);
  /// Takes the lines up to the first that reads `first`, and returns that one and up to `count` - 1 after it.
  /// Takes nothing if no line reads `first`.
  List<std::string> from(const std::string& first, int count);

 private:
  Session& app_;
  List<std::string> lines_;
};

/// A running app with no scene loaded. A logged error that the test does not take fails it.
class GameTest : public testing::Test {
 protected:
  ~GameTest() override;

  /// Builds a scene of the test's own on top of the stack and runs its first frame.
  void stage(const Catalogue::SceneBuilder& build, const std::string& name = "Stage");
  /// The same for a scene that is one canvas.
  void stageCanvas(const std::function<void(Ref<Object>)>& build);
  void open(const std::string& scene) { openScene(app, scene); }
  /// The commands that the school got since the last call, each from its name on.
  List<std::string> commands();
  /// The same, of the result uploads only: "points 3" and "report 3" for lesson 3.
  List<std::string> uploads();
  /// Sends a command to the school and waits for the answer.
  web::Answer ask(Task<web::Answer> call);

  Session app;
};

}  // namespace moxa
