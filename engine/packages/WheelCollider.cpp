/*
 * Registers the wheel component and ties each tunable field to the text name it is described
 * under; no wheel physics is computed here.
 */
#include "engine/packages/WheelCollider.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(WheelCollider, Component)

void WheelCollider::Describe(ClassBuilder<WheelCollider>& c) {
  c.Field("radius", &WheelCollider::radius)
      .Field("suspensionDistance", &WheelCollider::suspensionDistance)
      .Field("spring", &WheelCollider::spring)
      .Field("damper", &WheelCollider::damper)
      .Field("wheelModel", &WheelCollider::wheelModel);
}

}  // namespace engine
