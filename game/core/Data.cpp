#include "game/core/Data.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Data, engine::Component)

// Starts first in the garage: the first-run defaults and the owned-vehicle list come after it.
void Data::Describe(engine::ClassBuilder<Data>& c) { c.Order(-100); }

void Data::OnStart() { selectedVehicle = -1; }

}  // namespace game
