/*
 * Drives the app frame by frame against a school server that the session owns. Input goes in as
 * posted events, each followed by a step, and a step settles the network and videos before it runs
 * a frame. Waits are built from steps, and waitUntil turns errors that the log hook collected into
 * failures. Objects are found by name, and the points to tap come from the current layout, so that
 * a covered object is not mistaken for a reachable one.
 */
#include "playtest/session.h"

#include "engine/render/renderer.h"
#include "engine/video/video_player.h"

namespace moxa {
namespace {

constexpr std::chrono::seconds kLongestRequest{10};

// Looks for a spot where the object itself would be hit. Its area is first cut to the screen, then
// up to 49 points are tried, beginning with the middle and going through x shares in the outer
// loop. An object that shows only between those points counts as covered.
std::optional<Vec2> openPoint(const Ref<Object>& object, const std::vector<Placed>& placed) {
  const Rect area = tapArea(*object).within(kScreenRect);
  if (area.size().x <= 0 || area.size().y <= 0) return std::nullopt;
  constexpr float kShares[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.07f, 0.93f};
  for (const float x : kShares) {
    for (const float y : kShares) {
      if (objectAt(area.at({x, y}), placed) == object) return area.at({x, y});
    }
  }
  return std::nullopt;
}

}  // namespace

const Assets& bakedAssets() {
  static const Assets assets = Assets::load();
  return assets;
}

Session::Session(Options options) : options_(std::move(options)) {
  if (options_.data.empty()) options_.data = scratch_.path();
  const auto& assets = bakedAssets().resources->folder();
  school_ = std::make_unique<school::Server>(school::Options{.data = options_.data / "school",
                                                             .demo = assets / "content" / "school",
                                                             .files = assets / "school",
                                                             .quickHashes = true});
  settings_ = options_.settings;
  // The server has to be running by now, since its port and certificate go into the settings that
  // each start uses.
  settings_.platformHost = settings_.syncHost = fmt::format("https://127.0.0.1:{}", school_->port());
  settings_.reachabilityUrl = settings_.shelfReachabilityUrl = "";
  settings_.extraCertificate = school_->certificate();
  settings_.handheld = options_.handheld;
  // Hooked up before the first start, so that errors logged while the app starts are collected
  // too.
  Log::instance().onError = [this](const std::string& line) { errors_.push_back(line); };
  restart();
}

Session::~Session() {
  // The app goes first, while its errors can still be collected. The hook is then cleared because
  // it holds a pointer to this session.
  app_.reset();
  Log::instance().onError = {};
}

school::Server& Session::school() { return *school_; }

void Session::restart() {
  // Without this, the assignment below would start the new app while the old one was still alive.
  app_.reset();
  // Each start gets a seed of its own, yet a run can be repeated: seed 1 gives 1, 1001, 2001 and
  // so on. The folder depends on the device number, which is why a restart finds the same saved
  // keys.
  app_ = startApp({.assets = bakedAssets(),
                   .settings = settings_,
                   .dataFolder = options_.data / fmt::format("device{}", device_),
                   .seed = options_.seed + 1000 * static_cast<uint64_t>(starts_++)});
  mixer().clipStarted += [this](const Clip& clip) { heard.push_back(clip); };
  if (stallLimit) https().stallLimit = *stallLimit;
}

void Session::boot() {
  restart();
  scenes().loadAlone(0);
  step();
}

void Session::switchDevice() {
  ++device_;
  restart();
}

void Session::step() {
  if (waitsForNetwork) {
    https().settle(kLongestRequest);
    settleVideos(kLongestRequest);
  }
  app_->runFrame(kFrame);
  afterFrame();
}

void Session::wait(float seconds) {
  // Rounded to whole frames: 1 second is 60 steps, and less than half a frame is none.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) step();
}

void Session::waitUntil(const std::string& what, const std::function<bool()>& condition, float limit) {
  // A condition that already holds costs no frame. Errors are looked at before the deadline, so a
  // logged error is reported rather than the timeout it may have led to.
  for (const double deadline = gameClock().now + limit; !condition(); step()) {
    failOnErrors();
    if (gameClock().now > deadline) {
      throw Failure{fmt::format("waited {} s for {} (scenes: {})", limit, what, join(scenes().names(), " "))};
    }
  }
}

void Session::waitForScene(const std::string& name, float limit) {
  waitUntil(
      "the scene " + name, [&] { return !scenes().isChanging() && scenes().nameAt(scenes().count() - 1) == name; },
      limit);
}

void Session::failOnErrors() {
  // Takes all the collected errors but reports the first, so the next call looks only at newer
  // ones.
  if (!errors_.empty()) throw Failure{takeErrors().front()};
}

void Session::press(Vec2 at, int finger) {
  input().post(PointerInput{PointerInput::press, at, finger});
  step();
}

void Session::moveTo(Vec2 at, int finger) {
  input().post(PointerInput{PointerInput::move, at, finger});
  step();
}

void Session::release(Vec2 at, int finger) {
  input().post(PointerInput{PointerInput::release, at, finger});
  step();
}

// Press and release fall in separate frames, and a third frame follows the release.
void Session::tap(Vec2 at) {
  press(at);
  release(at);
  step();
}

void Session::drag(Vec2 from, Vec2 to) {
  constexpr int kMoves = 12;
  press(from);
  // Twelve even moves, the last exactly on the target: from x 100 to 220 the finger passes 110,
  // 120 and so on up to 220.
  for (int move = 1; move <= kMoves; ++move) moveTo(glm::mix(from, to, static_cast<float>(move) / kMoves));
  release(to);
  wait(3 * kPhysicsStep);
}

void Session::type(const std::string& text) {
  for (const std::string& character : characters(text)) {
    input().post(TextInput{character});
    step();
  }
}

void Session::key(Key key) {
  for (const bool down : {true, false}) {
    input().post(KeyInput{key, down});
    step();
  }
}

Ref<Object> Session::object(const std::string& name) {
  if (Ref<Object> found = find(name)) return found;
  throw Failure{"no active object is named \"" + name + "\""};
}

std::string Session::textOf(const std::string& name) {
  const Ref<Object> found = find(name);
  if (!found) return "";
  if (const auto field = found->get<InputField>()) return field->label->text;
  const Ref<Text> text = found->firstInside<Text>();
  return text ? text->text : "";
}

Vec2 Session::pointOn(const Ref<Object>& object) {
  // The fallback uses the area before it is cut to the screen, so for an object outside the screen
  // the point lies outside too.
  return openPoint(object, placeObjects()).value_or(tapArea(*object).center());
}

bool Session::isReachable(const Ref<Object>& object) {
  return object && wantsPointer(*object) && openPoint(object, placeObjects());
}

List<Ref<Object>> Session::targets() {
  List<Ref<Object>> found;
  // Laid out once for the whole loop, so every object is judged against the same layout.
  const auto placed = placeObjects();
  for (const Placed& at : placed) {
    if (wantsPointer(*at.object) && openPoint(at.object, placed)) found.emplace_back(at.object);
  }
  return found;
}

void Session::shot(const std::filesystem::path& file, int width, int height) const {
  Renderer renderer{width, height, resources().folder()};
  renderer.draw(DrawList::ofScreen());
  // A bare file name has no parent folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!renderer.snapshot().savePng(file)) throw Failure{"cannot write " + file.string()};
}

}  // namespace moxa
