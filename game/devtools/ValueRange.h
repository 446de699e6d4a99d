#pragma once
#include <string>

#include "game/devtools/ValueRangeCompareMethod.h"

namespace engine {
template <class S>
class StructBuilder;
}  // namespace engine

namespace game {

/// A range of values with the test it makes: inside, outside or exactly a value. The limits and
/// the group flag are for editing the range only.
struct ValueRange {
  std::string Name = "Value Range";
  float MinValue = -45.0f;
  float MaxValue = 45.0f;
  /// Editing limits; no test reads them.
  float MinLimit = -90.0f;
  float MaxLimit = 90.0f;
  /// The value the exact test wants.
  float ExactValue = 45.0f;
  ValueRangeCompareMethod CompareMethod = ValueRangeCompareMethod::ValueInsideRange;
  /// Editing display flag; no test reads it.
  bool ShowGroup = true;

  static void Describe(engine::StructBuilder<ValueRange>& s);

  /// Inside: MinValue <= value <= MaxValue; outside: below MinValue or above MaxValue; exact:
  /// value == ExactValue.
  bool IsValid(float value) const;
  /// The same for an angle in degrees: the inside and outside tests first bring it to the
  /// signed angle from 0 (-180 to 180); the exact test takes it unchanged.
  bool IsValidAngle(float value) const;
};

}  // namespace game
