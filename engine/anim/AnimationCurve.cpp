/*
 * Evaluates keyframe curves: a time outside the keys is first wrapped into their range, then
 * interpolated between its two neighbours. Evaluate hands EvaluateSorted keys in time order, which
 * its range and binary search depend on.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/content/StructBuilder.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  // A non-finite slope would spoil the blend, so the segment holds the earlier key's value. The
  // later key's own time is never asked here, as upper_bound has moved past it by then.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. Halfway
  // between values 0 and 10 with flat tangents, h01 is -0.25 + 0.75 = 0.5, which gives 5.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

/// Brings a time outside [first, last] inside by the wrap mode.
float Wrap(float time, float first, float last, WrapMode mode) {
  const float span = last - first;
  switch (mode) {
    // With keys from 1 to 3, time 3.5 becomes 1.5 under Loop and 2.5 under PingPong.
    case WrapMode::Loop: return first + Mathf::Repeat(time - first, span);
    case WrapMode::PingPong: return first + Mathf::PingPong(time - first, span);
    case WrapMode::Clamp: break;
  }
  return std::clamp(time, first, last);
}

float EvaluateSorted(const std::vector<Keyframe>& keys, float time, WrapMode pre, WrapMode post) {
  if (keys.empty()) return 0.0f;
  const float first = keys.front().time;
  const float last = keys.back().time;
  // One key, or keys that share one time, leave no span to wrap or divide by.
  if (keys.size() == 1 || !(last > first)) return time <= first ? keys.front().value : keys.back().value;
  // NaN fails the comparison and gets the last value, as positive infinity does.
  if (!std::isfinite(time)) return time < 0 ? keys.front().value : keys.back().value;
  if (time < first) time = Wrap(time, first, last, pre);
  else if (time > last) time = Wrap(time, first, last, post);
  // The first key after the time; the segment is the one before it.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  return Hermite(*(next - 1), *next, time);
}

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

void AnimationCurve::Describe(StructBuilder<AnimationCurve>& s) {
  s.Field("keys", &AnimationCurve::keys)
      .Field("preWrapMode", &AnimationCurve::preWrapMode)
      .Field("postWrapMode", &AnimationCurve::postWrapMode);
}

float AnimationCurve::Evaluate(float time) const {
  if (std::is_sorted(keys.begin(), keys.end(), ByTime)) return EvaluateSorted(keys, time, preWrapMode, postWrapMode);
  // Sorting a copy leaves the public keys as they are; the stable sort keeps keys of equal time in
  // their listed order.
  std::vector<Keyframe> sorted = keys;
  std::stable_sort(sorted.begin(), sorted.end(), ByTime);
  return EvaluateSorted(sorted, time, preWrapMode, postWrapMode);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  if (std::any_of(keys.begin(), keys.end(), [&](const Keyframe& k) { return k.time == key.time; })) return -1;
  // The search relies on keys being in time order already.
  auto at = std::upper_bound(keys.begin(), keys.end(), key, ByTime);
  at = keys.insert(at, key);
  return static_cast<int>(at - keys.begin());
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
  // Used as the slope at both facing ends, this turns the cubic into a straight line; from (0, 0)
  // to (2, 6) it is 3. Equal times returned above, so the divisor is not zero.
  const float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({Keyframe(t0, v0, 0.0f, slope), Keyframe(t1, v1, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
  return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({Keyframe(t0, value), Keyframe(t1, value)});
}

}  // namespace engine
