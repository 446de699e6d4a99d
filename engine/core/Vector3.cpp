/*
 * Bounds-checked component access, plus one step of a damped spring toward a goal; the caller
 * keeps the velocity between steps, as each step reads and rewrites it.
 */
#include "engine/core/Vector3.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

int CheckedIndex(int index) {
  if (index >= 0 && index <= 2) return index;
  Log::Error("Vector3 index " + std::to_string(index) + " is out of range 0..2; using z.");
  return 2;
}

}  // namespace

// A write through an out-of-range index changes z.
float& Vector3::operator[](int index) {
  switch (CheckedIndex(index)) {
    case 0: return x;
    case 1: return y;
    default: return z;
  }
}

float Vector3::operator[](int index) const {
  switch (CheckedIndex(index)) {
    case 0: return x;
    case 1: return y;
    default: return z;
  }
}

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  // Negated so that a NaN step also returns here, leaving velocity untouched.
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x): smoothTime 0.5 and deltaTime 0.1 give omega 4, x 0.4 and decay about
  // 0.67.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Kept for the overshoot test, since target is pulled closer to current when the speed cap
  // shortens change.
  const Vector3 goal = target;
  const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;
  const Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector3 output = target + (change + temp) * decay;
  // Past the goal (the step crossed it): stop there instead of swinging back.
  if (Dot(goal - current, output - goal) > 0.0f) {
    output = goal;
    velocity = zero();
  }
  return output;
}

}  // namespace engine
