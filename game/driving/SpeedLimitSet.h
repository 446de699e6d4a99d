#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// The speed-limit HUD: shows the limit the last sign put in force and counts a mistake for each
/// speed poll that found the vehicle over it ("SpeedLimitWarning").
class SpeedLimitSet : public engine::Component {
  TARMAC_COMPONENT(SpeedLimitSet)
 public:
  /// Points passed with the over-limit message.
  static constexpr int minusPoints = 0;

  /// The HUD text showing the limit; may be absent.
  engine::Ref<engine::Text> speedText;

  static void Describe(engine::ClassBuilder<SpeedLimitSet>& c);
  void OnEnable() override;
  void OnDisable() override;
  /// Hides the limit sign outside a career lesson, where no limit applies.
  void OnStart() override;

  /// A sign put `speed` in force.
  void SetSpeedLimit(int speed);
  /// A poll found the vehicle over the limit: one mistake.
  void SpeedLimitWarning();
};

}  // namespace game
