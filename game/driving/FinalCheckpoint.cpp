#include "game/driving/FinalCheckpoint.h"

#include "engine/core/ClassBuilder.h"
#include "game/core/EventManager.h"
#include "game/driving/TPC_Bridge.h"

namespace game {

TARMAC_REGISTER_COMPONENT(FinalCheckpoint, engine::Component)

void FinalCheckpoint::Describe(engine::ClassBuilder<FinalCheckpoint>& c) {
  c.Field("_frontZone", &FinalCheckpoint::_frontZone).Field("_rearZone", &FinalCheckpoint::_rearZone);
}

void FinalCheckpoint::OnFrame() {
  // An empty car in the box passes nothing: the test waits until the player is back in.
  const bool occupied = _frontZone && _rearZone && _frontZone->GetState() && _rearZone->GetState() &&
                        !TPC_Bridge::PlayerOnFoot();
  if (!occupied) {
    _eventIsCalled = false;
    return;
  }
  if (_eventIsCalled) return;
  _eventIsCalled = true;
  EventManager::Trigger("CheckParking");
}

}  // namespace game
