/*
 * Runs each kind of ValueRange query once at start, on values and ranges that Describe exposes as
 * fields. Angles go through IsValidAngle and the speed through IsValid; the results are dropped,
 * so the component changes no state.
 */
#include "game/devtools/ValueRangeExamples.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(ValueRangeExamples, engine::Component)

void ValueRangeExamples::Describe(engine::ClassBuilder<ValueRangeExamples>& c) {
  c.Field("currentViewAngleOffset", &ValueRangeExamples::currentViewAngleOffset)
      .Field("VisibilityZone", &ValueRangeExamples::VisibilityZone)
      .Field("currentTargetAngleOffset", &ValueRangeExamples::currentTargetAngleOffset)
      .Field("ValidAttackAngles", &ValueRangeExamples::ValidAttackAngles)
      .Field("currentSpeed", &ValueRangeExamples::currentSpeed)
      .Field("GearChangeThresholds", &ValueRangeExamples::GearChangeThresholds);
}

void ValueRangeExamples::OnStart() {
  // An example of use only: the answers are not kept.
  [[maybe_unused]] const bool visible = VisibilityZone.IsValidAngle(currentViewAngleOffset);
  // One matching range is enough: any_of stops at the first match, and an empty list gives false.
  [[maybe_unused]] const bool canAttack = std::any_of(ValidAttackAngles.begin(), ValidAttackAngles.end(),
                                                      [&](const ValueRange& r) { return r.IsValidAngle(currentTargetAngleOffset); });
  // Speed uses the plain test because wrapping would spoil it: as an angle, 200 would turn into
  // -160 and miss a range of 150 to 250.
  [[maybe_unused]] const bool gearFound = std::any_of(GearChangeThresholds.begin(), GearChangeThresholds.end(),
                                                      [&](const ValueRange& r) { return r.IsValid(currentSpeed); });
}

}  // namespace game
