#pragma once
#include <cstdint>
#include <random>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

/// The game's one random source (main thread only). A seed fixes the whole sequence on every
/// platform and standard library: the generator is mt19937 and every distribution is computed
/// here rather than by the library. Unseeded, it starts from mt19937's default seed.
class Random {
 public:
  static void Seed(std::uint32_t seed) { engine_.seed(seed); }
  /// A seed from the system's entropy source, so each install draws a sequence of its own.
  static std::uint32_t EntropySeed();
  /// Uniform in [min, maxExclusive), without modulo bias; `min` when maxExclusive <= min.
  static int Range(int min, int maxExclusive);
  /// Uniform in [min, max], both ends included (the bounds may come in either order).
  static float Range(float min, float max);
  /// Uniform in [0, 1], both ends included.
  static float value();
  /// A point inside (or on) the unit circle, uniform over its area.
  static Vector2 insideUnitCircle();
  /// A point inside (or on) the unit sphere, uniform over its volume.
  static Vector3 insideUnitSphere();
  /// A direction of unit length, uniform over the sphere.
  static Vector3 onUnitSphere();

 private:
  static inline std::mt19937 engine_{};
};

}  // namespace engine
