#include "game/core/DefaultSelection.h"

#include "game/core/Data.h"
#include "game/core/SaveSystem.h"

namespace game {

TARMAC_REGISTER_COMPONENT(DefaultSelection, engine::Component)

// After Data has cleared the selection and FirstStart has given the first run's vehicles.
void DefaultSelection::Describe(engine::ClassBuilder<DefaultSelection>& c) { c.Order(-70); }

void DefaultSelection::OnStart() {
  const int owned = SaveSystem::GetOwnedVehiclesNumber();
  if (Data::selectedVehicle >= 0 || owned <= 0) return;
  const int last = SaveSystem::GetSelectedVehicle();
  Data::selectedVehicle = last >= 0 && last < owned ? last : 0;
}

}  // namespace game
