/*
 * Tests a number against the range by the chosen CompareMethod; IsValidAngle wraps the angle where
 * needed and then relies on IsValid.
 */
#include "game/devtools/ValueRange.h"

#include "engine/content/StructBuilder.h"
#include "engine/core/Mathf.h"

namespace game {

void ValueRange::Describe(engine::StructBuilder<ValueRange>& s) {
  s.Field("Name", &ValueRange::Name)
      .Field("MinValue", &ValueRange::MinValue)
      .Field("MaxValue", &ValueRange::MaxValue)
      .Field("MinLimit", &ValueRange::MinLimit)
      .Field("MaxLimit", &ValueRange::MaxLimit)
      .Field("ExactValue", &ValueRange::ExactValue)
      .Field("CompareMethod", &ValueRange::CompareMethod)
      .Field("ShowGroup", &ValueRange::ShowGroup);
}

bool ValueRange::IsValid(float value) const {
  switch (CompareMethod) {
    case ValueRangeCompareMethod::ValueInsideRange:
      // Both ends count as inside, so with the default range -45 and 45 pass here and fail the
      // outside test.
      return MinValue <= value && value <= MaxValue;
    case ValueRangeCompareMethod::ValueOutsideRange:
      return value < MinValue || value > MaxValue;
    case ValueRangeCompareMethod::ExactValue:
      return value == ExactValue;
  }
  // Reached only when CompareMethod holds a number that is none of the enumerators.
  return false;
}

bool ValueRange::IsValidAngle(float value) const {
  if (CompareMethod == ValueRangeCompareMethod::ExactValue) return IsValid(value);
  // With the default range, 350 degrees becomes -10 and passes; unwrapped it would lie above 45
  // and fail.
  return IsValid(engine::Mathf::DeltaAngle(0.0f, value));
}

}  // namespace game
