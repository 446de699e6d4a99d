#pragma once
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/core/Time.h"

namespace engine {

/// Single-precision scalar helpers used by gameplay code. Angles are in degrees unless a name
/// says otherwise. Clamp, Min, Max and Abs stay in `int` when every argument is an integer and
/// work in `float` otherwise, so `Clamp(speed, 0, 100)` needs no casts.
class Mathf {
 public:
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  /// The smallest positive float (a denormal), not the machine epsilon.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  template <typename A, typename B, typename C>
    requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B> && std::is_arithmetic_v<C>
  static constexpr auto Clamp(A value, B min, C max) {
    if constexpr (std::is_integral_v<A> && std::is_integral_v<B> && std::is_integral_v<C>) {
      return ClampOf<int>(static_cast<int>(value), static_cast<int>(min), static_cast<int>(max));
    } else {
      return ClampOf<float>(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
    }
  }
  static constexpr float Clamp01(float value) { return ClampOf<float>(value, 0.0f, 1.0f); }

  template <typename A, typename B>
    requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
  static constexpr auto Min(A a, B b) {
    if constexpr (std::is_integral_v<A> && std::is_integral_v<B>) {
      return static_cast<int>(a) < static_cast<int>(b) ? static_cast<int>(a) : static_cast<int>(b);
    } else {
      return static_cast<float>(a) < static_cast<float>(b) ? static_cast<float>(a) : static_cast<float>(b);
    }
  }
  template <typename A, typename B>
    requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
  static constexpr auto Max(A a, B b) {
    if constexpr (std::is_integral_v<A> && std::is_integral_v<B>) {
      return static_cast<int>(a) > static_cast<int>(b) ? static_cast<int>(a) : static_cast<int>(b);
    } else {
      return static_cast<float>(a) > static_cast<float>(b) ? static_cast<float>(a) : static_cast<float>(b);
    }
  }
  /// The int form wraps for the smallest int instead of overflowing.
  template <typename A>
    requires std::is_arithmetic_v<A>
  static constexpr auto Abs(A value) {
    if constexpr (std::is_integral_v<A>) {
      const int v = static_cast<int>(value);
      return v < 0 ? static_cast<int>(0u - static_cast<unsigned>(v)) : v;
    } else {
      return std::fabs(static_cast<float>(value));
    }
  }

  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  /// Where `value` lies between a and b as 0..1; 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  /// Steps toward target by at most maxDelta without passing it (a negative maxDelta moves away).
  static float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  /// Wraps t into [0, length).
  static float Repeat(float t, float length) {
    // From +0 up to twice a finite positive length the quotient's floor is 0 or 1, and t - 0 or
    // t - length is exact (length <= t < 2 * length), so those two are the very bits of the
    // division's way without its latency; -0, NaN and the rest take the division.
    // The length or +0 is taken off by a mask of its bits, without a branch: a wheel's angle
    // passes a turn about every other frame, which a branch would guess wrong.
    if (!std::signbit(t) && t < length + length && length > 0.0f && length < Infinity) {
      const std::uint32_t past = 0u - static_cast<std::uint32_t>(t >= length);
      return t - std::bit_cast<float>(std::bit_cast<std::uint32_t>(length) & past);
    }
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
  }
  /// Goes 0..length..0 as t grows.
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
  }
  /// Shortest signed difference from current to target, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
  }
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
  /// MoveTowards along the shorter way round the circle.
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
  }
  /// Hermite ease between from and to (t clamped).
  static constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }

  /// Critically damped approach to target that reaches it in about smoothTime seconds and never
  /// overshoots it; `velocity` carries the state between calls. A zero deltaTime changes nothing.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                          float maxSpeed = Infinity, float deltaTime = Time::deltaTime()) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float goal = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((goal - current > 0.0f) == (output > goal)) {
      output = goal;
      velocity = 0.0f;
    }
    return output;
  }
  /// SmoothDamp along the shorter way round the circle.
  static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                               float maxSpeed = Infinity, float deltaTime = Time::deltaTime()) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
  }

  /// Equal within a relative tolerance of one millionth (or a few denormals near zero).
  static bool Approximately(float a, float b) {
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
  }
  /// 1 for zero and positive values, -1 for negative ones.
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  /// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
  static float Round(float f) {
    const float down = std::floor(f);
    const float rest = f - down;
    if (rest > 0.5f) return down + 1.0f;
    if (rest < 0.5f) return down;
    return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
  }
  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  /// The int conversions saturate at the int range; NaN gives 0.
  static int RoundToInt(float f) { return ToInt(Round(f)); }
  static int FloorToInt(float f) { return ToInt(std::floor(f)); }
  static int CeilToInt(float f) { return ToInt(std::ceil(f)); }

  static float Sqrt(float f) { return std::sqrt(f); }
  static float Sin(float radians) { return std::sin(radians); }
  static float Cos(float radians) { return std::cos(radians); }
  static float Tan(float radians) { return std::tan(radians); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Exp(float f) { return std::exp(f); }
  static float Log(float f) { return std::log(f); }

  /// A whole float as an int, held at the int range (NaN gives 0): never an undefined cast.
  static int ToInt(float whole) {
    if (std::isnan(whole)) return 0;
    if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (whole <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
  }

 private:
  template <typename T>
  static constexpr T ClampOf(T value, T min, T max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
};

}  // namespace engine
