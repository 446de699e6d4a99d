#pragma once

namespace engine {

template <class S>
class StructBuilder;

/// A point of an AnimationCurve: a value at a time with the slopes going in and coming out.
/// An infinite slope makes the curve step (it holds the key's value up to the next key).
/// Content: { "time": 0, "value": 1, "inTangent": 0, "outTangent": 0 }.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  Keyframe() = default;
  Keyframe(float time, float value) : time(time), value(value) {}
  Keyframe(float time, float value, float inTangent, float outTangent)
      : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

  static void Describe(StructBuilder<Keyframe>& s);
};

}  // namespace engine
