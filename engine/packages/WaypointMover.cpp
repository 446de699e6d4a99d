#include "engine/packages/WaypointMover.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// Whether `from + delta * along` is finite and has no -0 component for every `along` from +0 to
/// 1. Per component: |delta * along| rounds to at most |delta|, so the sum's exact value is at
/// most |from| + |delta| and rounds to a finite float when that is at most the largest float;
/// and a sum is -0 only when both terms are, so a `from` without -0 gives none.
bool UnmovedAlong(const Vector3& from, const Vector3& delta) {
  auto holds = [](float f, float d) {
    return std::isfinite(f) && std::isfinite(d) && std::bit_cast<std::uint32_t>(f) != 0x80000000u &&
           static_cast<double>(std::fabs(f)) + static_cast<double>(std::fabs(d)) <= static_cast<double>(FLT_MAX);
  };
  return holds(from.x, delta.x) && holds(from.y, delta.y) && holds(from.z, delta.z);
}

}  // namespace

TARMAC_REGISTER_COMPONENT(WaypointMover, Component)

WaypointMover::WaypointMover(const WaypointMover& other)
    : Component(other),
      speed(other.speed),
      repeat(other.repeat),
      orientToPath(other.orientToPath),
      onStart(other.onStart),
      startPoint(other.startPoint),
      pathContainer(other.pathContainer) {}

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
  legs_.clear();
  legKept_ = false;
  leg_.quick = false;
  lapLength_ = 0.0f;
  finiteLap_ = true;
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
  }
  finiteLap_ = std::isfinite(lapLength_);
  for (std::size_t i = 0; i + 1 < lap_.size(); ++i) {
    Leg leg;
    leg.from = lap_[i];
    leg.delta = lap_[i + 1] - lap_[i];
    leg.start = cumulative_[i];
    leg.end = cumulative_[i + 1];
    leg.length = leg.end - leg.start;
    leg.facing = Quaternion::LookRotation(leg.delta);
    leg.turns = leg.delta.sqrMagnitude() > 1e-8f;
    leg.unmoved = UnmovedAlong(leg.from, leg.delta);
    leg.first = i == 0;
    leg.last = i + 2 == lap_.size();
    legs_.push_back(leg);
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
  distance_ += speed * Time::deltaTime();
  if (!(distance_ < lapLength_)) return WrapAndPlace();
  ApplyPose();
}

void WaypointMover::Advance(float metres) {
  distance_ += metres;
  if (!(distance_ < lapLength_)) Wrap();
}

void WaypointMover::Wrap() {
  if (repeat && lapLength_ > 0.0f) {
    distance_ = std::fmod(distance_, lapLength_);
  } else {
    distance_ = lapLength_;
    playing_ = false;
  }
}

[[gnu::noinline]] void WaypointMover::WrapAndPlace() {
  Wrap();
  ApplyPose();
}

void WaypointMover::ApplyPose() {
  // Inside the kept leg's start and end (which hold it for the first and the last leg too), its
  // point unmoved below plain parents: placed in line, with no call on the way (and so no
  // registers saved). Anything else takes the whole way, which tells the same again.
  const float distance = distance_;
  if (!(leg_.quick && leg_.start <= distance && distance < leg_.end)) return PlaceFindingTheLeg();
  Transform& t = transform();
  const float along = (distance - leg_.start) / leg_.length;
  // From +0 to 1 (bits at most those of 1; -0 and NaN are above): what the clamp leaves as it is,
  // and the point is unmoved.
  if (!(std::bit_cast<std::uint32_t>(along) <= 0x3f800000u && t.SetsUnmovedAsIs())) return Place(Mathf::Clamp01(along));
  t.SetUnmovedPositionAsIs(leg_.from + leg_.delta * along);
  if (orientToPath && leg_.turns) t.SetRotation(leg_.facing);
}

[[gnu::noinline]] void WaypointMover::PlaceFindingTheLeg() {
  // The leg the distance falls in: the last one whose start is at or before it. A finite lap's
  // starts climb, so the leg placed on last or the one after it answers without a search.
  if (!(legKept_ && finiteLap_ && Holds(leg_))) {
    // A lap of one point has no legs; one of two or more points has one fewer legs than points.
    if (legs_.empty()) {
      if (!lap_.empty()) transform().SetPosition(lap_.front());
      return;
    }
    const std::size_t last = legs_.size() - 1;
    std::size_t i = std::min(segment_, last);
    if (!finiteLap_ || !Holds(legs_[i])) {
      if (finiteLap_ && i < last && Holds(legs_[i + 1])) {
        ++i;
      } else {
        const auto after = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance_);
        i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, (after - cumulative_.begin()) - 1));
        i = std::min(i, last);
      }
    }
    segment_ = i;
    leg_ = legs_[i];
    leg_.quick = finiteLap_ && leg_.unmoved && leg_.length > 0.0f;
    legKept_ = true;
  }
  Place(Along());
}

[[gnu::noinline]] void WaypointMover::Place(float along) {
  Transform& t = transform();
  const Leg& leg = leg_;
  t.SetPosition(leg.from + leg.delta * along);
  if (orientToPath && leg.turns) t.SetRotation(leg.facing);
}

}  // namespace engine
