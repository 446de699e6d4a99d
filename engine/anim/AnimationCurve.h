#pragma once
#include <vector>

#include "engine/anim/Keyframe.h"
#include "engine/anim/WrapMode.h"

namespace engine {

template <class S>
class StructBuilder;

/// A value over time through keyframes, cubic Hermite between neighbouring keys (each key's
/// out-slope and the next key's in-slope). Outside the keys the wrap modes apply. No keys: 0;
/// one key: its value. Content: { "keys": [ {...}, ... ], "preWrapMode": "Clamp",
/// "postWrapMode": "Loop" }; keys are taken in time order.
class AnimationCurve {
 public:
  std::vector<Keyframe> keys;
  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {}

  static void Describe(StructBuilder<AnimationCurve>& s);

  float Evaluate(float time) const;
  /// Inserts a key in time order; -1 (and nothing added) when a key has that time already.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  int length() const { return static_cast<int>(keys.size()); }

  /// A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// From v0 to v1 with flat ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);
};

}  // namespace engine
