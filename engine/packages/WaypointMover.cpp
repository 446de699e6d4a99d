#include "engine/packages/WaypointMover.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(WaypointMover, Component)

WaypointMover::WaypointMover(const WaypointMover& other)
    : Component(other),
      pathContainer(other.pathContainer),
      startPoint(other.startPoint),
      speed(other.speed),
      onStart(other.onStart),
      repeat(other.repeat),
      orientToPath(other.orientToPath) {}

void WaypointMover::Describe(ClassBuilder<WaypointMover>& c) {
  c.Field("pathContainer", &WaypointMover::pathContainer)
      .Field("startPoint", &WaypointMover::startPoint)
      .Field("speed", &WaypointMover::speed)
      .Field("onStart", &WaypointMover::onStart)
      .Field("repeat", &WaypointMover::repeat)
      .Field("orientToPath", &WaypointMover::orientToPath)
      .Method("StartMove", &WaypointMover::StartMove)
      .Method("Pause", &WaypointMover::Pause)
      .Method("Resume", &WaypointMover::Resume)
      .Method("ChangeSpeed", &WaypointMover::ChangeSpeed);
}

void WaypointMover::SetPath(WaypointPath* path) {
  pathContainer = path;
  if (!built_) return;
  const bool wasPlaying = playing_;
  built_ = false;
  BuildMotion();
  GotoTime(0.0f, wasPlaying);
}

void WaypointMover::StartMove() {
  built_ = false;
  BuildMotion();
  GotoTime(0.0f, true);
}

void WaypointMover::Pause() { playing_ = false; }

void WaypointMover::Resume() {
  BuildMotion();
  playing_ = true;
}

void WaypointMover::ChangeSpeed(float newSpeed) {
  if (!std::isfinite(newSpeed) || newSpeed < 0.0f) {
    Log::Warning("WaypointMover on " + name() + ": refused speed " + std::to_string(newSpeed) + ", keeping " +
                 std::to_string(speed));
    return;
  }
  speed = newSpeed;
}

void WaypointMover::BuildMotion() {
  if (built_) return;
  built_ = true;
  lap_.clear();
  cumulative_.clear();
  facing_.clear();
  lapLength_ = 0.0f;
  distance_ = 0.0f;
  WaypointPath* path = pathContainer.get();
  if (!path) {
    Log::Warning("WaypointMover on " + name() + ": no path to follow");
    return;
  }
  const std::vector<Vector3> points = path->WorldPoints();
  const int n = static_cast<int>(points.size());
  if (n == 0) {
    Log::Warning("WaypointMover on " + name() + ": path " + path->name() + " has no waypoints");
    return;
  }
  int start = startPoint;
  if (start < 0 || start >= n) {
    Log::Warning("WaypointMover on " + name() + ": start point " + std::to_string(startPoint) + " is not on path " +
                 path->name() + "; starting at 0");
    start = 0;
  }
  const int count = path->loop ? n + 1 : n - start;
  for (int i = 0; i < count; ++i) lap_.push_back(points[static_cast<std::size_t>((start + i) % n)]);
  cumulative_.push_back(0.0f);
  for (std::size_t i = 1; i < lap_.size(); ++i) {
    lapLength_ += Vector3::Distance(lap_[i - 1], lap_[i]);
    cumulative_.push_back(lapLength_);
    facing_.push_back(Quaternion::LookRotation(lap_[i] - lap_[i - 1]));
  }
}

float WaypointMover::duration() const { return speed > 0.0f ? lapLength_ / speed : 0.0f; }

float WaypointMover::elapsed() const { return speed > 0.0f ? distance_ / speed : 0.0f; }

void WaypointMover::GotoTime(float seconds, bool andPlay) {
  BuildMotion();
  if (speed > 0.0f && std::isfinite(seconds)) {
    distance_ = 0.0f;
    Advance(Mathf::Max(0.0f, seconds) * speed);
  }
  playing_ = andPlay;
  ApplyPose();
}

void WaypointMover::OnStart() {
  if (onStart && !built_) StartMove();
}

void WaypointMover::OnFrame() {
  if (!playing_ || !built_ || !(speed > 0.0f)) return;
  Advance(speed * Time::deltaTime());
  ApplyPose();
}

void WaypointMover::Advance(float metres) {
  distance_ += metres;
  if (distance_ < lapLength_) return;
  if (repeat && lapLength_ > 0.0f) {
    distance_ = std::fmod(distance_, lapLength_);
  } else {
    distance_ = lapLength_;
    playing_ = false;
  }
}

void WaypointMover::ApplyPose() {
  if (lap_.empty()) return;
  Vector3 position = lap_.front();
  Vector3 heading = Vector3::zero();
  std::size_t i = 0;
  if (lap_.size() > 1) {
    // The segment the distance falls in: the last one whose start is at or before it. A finite
    // lap's starts climb, so the last segment or the one after it answers without a search.
    const std::size_t last = lap_.size() - 2;
    auto holds = [&](std::size_t k) {
      return (k == 0 || cumulative_[k] <= distance_) && (k == last || distance_ < cumulative_[k + 1]);
    };
    i = std::min(segment_, last);
    if (!std::isfinite(lapLength_) || !holds(i)) {
      if (std::isfinite(lapLength_) && i < last && holds(i + 1)) {
        ++i;
      } else {
        const auto after = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance_);
        i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, (after - cumulative_.begin()) - 1));
        i = std::min(i, last);
      }
    }
    segment_ = i;
    const Vector3 segment = lap_[i + 1] - lap_[i];
    const float length = cumulative_[i + 1] - cumulative_[i];
    const float along = length > 0.0f ? Mathf::Clamp01((distance_ - cumulative_[i]) / length) : 0.0f;
    position = lap_[i] + segment * along;
    heading = segment;
  }
  Transform& t = transform();
  t.SetPosition(position);
  if (orientToPath && heading.sqrMagnitude() > 1e-8f) t.SetRotation(facing_[i]);
}

}  // namespace engine
