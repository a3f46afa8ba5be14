/*
 * Moves objects along a line of points by reducing a position to one number, the distance from the
 * first point. An order turns the walker's place and the target into two such distances, and the
 * follower brings one to the other frame by frame. Progress goes into one shared state, not one
 * per walker, which the getters at the end read.
 */
#include "engine/animation/waypoints.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/run_state.h"
#include "engine/scene/scenes.h"

namespace moxa {
namespace {

struct WalkState {
  bool Fim = false;
  Vec2 ProxPos{};
};

class PathFollower final : public Behaviour {
 public:
  void walk(const Ref<WaypointPath>& path, Vec2 target, float speed) {
    path_ = path;
    at_ = path->distanceNearest(object()->worldPosition());
    goal_ = path->distanceNearest(target);
    speed_ = speed;
    walking_ = true;
  }

  void onFrame() override {
    if (!walking_) return;
    constexpr float kLookAhead = 0.5f;
    const float step = speed_ * gameClock().delta;
    auto& state = shared<WalkState>();

    // A walker that was put down beside the path first steps onto it.
    const Vec2 offPath = path_->pointAt(at_) - object()->worldPosition();
    // The test also keeps the zero vector of a walker that is already on the path away from
    // normalize.
    if (glm::length(offPath) > step) {
      state.ProxPos = path_->pointAt(at_);
      return object()->setWorldPosition(object()->worldPosition() + glm::normalize(offPath) * step);
    }
    // Clamping the goal to one step either side works in both directions and lands on it exactly:
    // from 3 towards 10 with a step of 0.5 gives 3.5, from 9.8 gives 10. The equality test below
    // relies on that.
    at_ = std::clamp(goal_, at_ - step, at_ + step);
    object()->setWorldPosition(path_->pointAt(at_));
    state.ProxPos = path_->pointAt(std::clamp(goal_, at_ - kLookAhead, at_ + kLookAhead));
    state.Fim = at_ == goal_;
    walking_ = !state.Fim;
  }

 private:
  Ref<WaypointPath> path_;
  float at_ = 0;
  float goal_ = 0;
  float speed_ = 0;
  bool walking_ = false;
};

}  // namespace

WaypointPath::WaypointPath(List<Vec2> points) : points_(std::move(points)), distances_{0} {
  // The points (0,0), (3,0) and (3,4) give the distances 0, 3 and 7.
  for (int i = 1; i < points_.count(); ++i) {
    distances_.push_back(distances_.back() + glm::distance(points_[i - 1], points_[i]));
  }
}

float WaypointPath::distanceNearest(Vec2 world) const {
  float best = 0;
  float bestGap = glm::distance(world, points_[0]);
  for (int i = 1; i < points_.count(); ++i) {
    const float span = distances_[i] - distances_[i - 1];
    // Two equal points in a row have no direction, and dividing by their span would give NaN.
    if (span == 0) continue;
    const Vec2 along = (points_[i] - points_[i - 1]) / span;
    const float reach = std::clamp(glm::dot(world - points_[i - 1], along), 0.f, span);
    const float gap = glm::distance(world, points_[i - 1] + along * reach);
    if (gap < bestGap) {
      bestGap = gap;
      best = distances_[i - 1] + reach;
    }
  }
  return best;
}

Vec2 WaypointPath::pointAt(float distance) const {
  // Finds the first distance beyond the wanted one, so the divisor below is above 0 even where
  // points repeat. With 0, 3, 7 and a distance of 5, next is 2 and share is 0.5.
  const int next = static_cast<int>(std::ranges::upper_bound(distances_, distance) - distances_.begin());
  if (next == 0) return points_.front();
  if (next == points_.count()) return points_.back();
  const float share = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
  return glm::mix(points_[next - 1], points_[next], share);
}

void followPathTo(const Ref<Object>& walker, const std::string& pathName, Vec2 target, float speed) {
  // Cleared before the new walk begins, so that the end of an earlier one is not taken for its
  // end.
  shared<WalkState>().Fim = false;
  const auto path = find<WaypointPath>(pathName);
  if (!path) return logError("there is no path \"{}\"", pathName);
  walker->getOrAdd<PathFollower>()->walk(path, target, speed);
}

void StopFollowing(const Ref<Object>& walker) {
  if (const auto follower = walker->get<PathFollower>()) follower->destroy();
}

bool VejaSeParou() { return shared<WalkState>().Fim; }

Vec2 PegaProxPos() { return shared<WalkState>().ProxPos; }

}  // namespace moxa
