/*
 * Keeps a flag for whether the matching sensor is inside the zone, using the collider's tag as the
 * test on both entry and exit.
 */
#include "game/driving/ParkingZone.h"

#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/core/EventManager.h"

namespace game {

TARMAC_REGISTER_COMPONENT(ParkingZone, engine::Component)

void ParkingZone::Describe(engine::ClassBuilder<ParkingZone>& c) { c.Field("_type", &ParkingZone::_type); }

bool ParkingZone::Counts(const engine::Collider& other) const {
  const auto& names = engine::EnumText<ParkingZoneType>::names;
  const auto type = static_cast<std::size_t>(_type);
  // The cast makes a negative type a huge number, so this one range check covers both ends before
  // the name is looked up.
  return type < names.size() && other.CompareTag(names[type]);
}

void ParkingZone::OnTriggerEnter(engine::Collider& other) {
  engine::Log::Debug("Entered: " + other.tag());
  if (Counts(other)) _isEntered = true;
}

void ParkingZone::OnTriggerExit(engine::Collider& other) {
  if (!Counts(other)) return;
  _isEntered = false;
  EventManager::Trigger("OutOfWaitPoint");
}

}  // namespace game
