/*
 * Pins the vehicle given to Setup with the inherited Pin, and does nothing while none is set.
 */
#include "game/garage/FreezePositionManual.h"

#include "engine/core/Log.h"

namespace game {

TARMAC_REGISTER_COMPONENT(FreezePositionManual, FreezePosition)

void FreezePositionManual::Describe(engine::ClassBuilder<FreezePositionManual>& c) {
  c.Field("vehicle", &FreezePositionManual::vehicle);
}

// The inherited OnStart would record this object's own pose and turn both flags on, overwriting
// what Setup stored.
void FreezePositionManual::OnStart() {}

void FreezePositionManual::OnFrame() {
  if (vehicle) Pin(*vehicle);
}

void FreezePositionManual::Setup(engine::Transform* v, bool freezeAll) {
  if (!v) {
    engine::Log::Warning("FreezePositionManual: no vehicle to pin");
    return;
  }
  vehicle = v;
  startPosition = v->position();
  startRotation = v->rotation();
  if (freezeAll) {
    freezePositionX = true;
    freezeRotationY = true;
  }
}

}  // namespace game
