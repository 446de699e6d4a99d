#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/devtools/ValueRange.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// Shows how ValueRange is used: before its first frame it tests a view angle, an attack angle
/// and a speed against its ranges and keeps no result.
class ValueRangeExamples : public engine::Component {
  TARMAC_COMPONENT(ValueRangeExamples)
 public:
  float currentViewAngleOffset = 0.0f;
  ValueRange VisibilityZone;
  float currentTargetAngleOffset = 0.0f;
  std::vector<ValueRange> ValidAttackAngles;
  float currentSpeed = 120.0f;
  std::vector<ValueRange> GearChangeThresholds;

  static void Describe(engine::ClassBuilder<ValueRangeExamples>& c);
  void OnStart() override;
};

}  // namespace game
