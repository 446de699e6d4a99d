#include "engine/core/Random.h"

#include <cstdint>

namespace engine {

std::uint32_t Random::EntropySeed() {
  std::random_device entropy;
  return static_cast<std::uint32_t>(entropy());
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Draws at or above the largest multiple of span are redrawn so every result is equally likely.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::value() {
  // 24 bits convert to float exactly; dividing by 2^24 - 1 makes both 0 and 1 reachable.
  return static_cast<float>(engine_() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  const float t = value();
  // Weighted sum rather than min + (max - min) * t: no overflow for ranges wider than a float.
  const float result = min * (1.0f - t) + max * t;
  const float lo = Mathf::Min(min, max);
  const float hi = Mathf::Max(min, max);
  return Mathf::Clamp(result, lo, hi);
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::insideUnitSphere() {
  for (;;) {
    const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::onUnitSphere() {
  for (;;) {
    const Vector3 p = insideUnitSphere();
    // Points near the centre have no reliable direction.
    if (p.sqrMagnitude() > 1e-4f) return p.normalized();
  }
}

}  // namespace engine
