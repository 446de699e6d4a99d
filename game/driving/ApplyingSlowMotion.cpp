/*
 * Hands a scene object's authored slow-motion settings to SlowMotionController once, when the
 * component starts; nothing here follows the effect afterwards.
 */
#include "game/driving/ApplyingSlowMotion.h"

#include "engine/core/ClassBuilder.h"
#include "game/driving/SlowMotionController.h"

namespace game {

TARMAC_REGISTER_COMPONENT(ApplyingSlowMotion, engine::Component)

void ApplyingSlowMotion::Describe(engine::ClassBuilder<ApplyingSlowMotion>& c) {
  c.Field("identifier", &ApplyingSlowMotion::identifier)
      .Field("delay", &ApplyingSlowMotion::delay)
      .Field("desiredFreezeDuration", &ApplyingSlowMotion::desiredFreezeDuration)
      .Field("desiredTimeScale", &ApplyingSlowMotion::desiredTimeScale)
      .Field("desiredEndTimeScale", &ApplyingSlowMotion::desiredEndTimeScale);
}

void ApplyingSlowMotion::OnStart() {
  // The argument order is duration, scale, delay, unlike the field order; all three are floats, so
  // a swap would compile unnoticed.
  SlowMotionController::AddSlowMotion(desiredFreezeDuration, desiredTimeScale, delay);
}

}  // namespace game
