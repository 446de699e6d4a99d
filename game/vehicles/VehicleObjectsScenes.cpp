/*
 * Registers the per-vehicle texts as a component and binds them under the same six field names as
 * the catalogue.
 */
#include "game/vehicles/VehicleObjectsScenes.h"

#include "game/core/ClaimInstance.h"

namespace game {

TARMAC_REGISTER_COMPONENT(VehicleObjectsScenes, engine::Component)

void VehicleObjectsScenes::Describe(engine::ClassBuilder<VehicleObjectsScenes>& c) {
  c.Field("trucks", &VehicleObjectsScenes::trucks)
      .Field("atvs", &VehicleObjectsScenes::atvs)
      .Field("sxs", &VehicleObjectsScenes::sxs)
      .Field("crawlers", &VehicleObjectsScenes::crawlers)
      .Field("muscle", &VehicleObjectsScenes::muscle)
      .Field("semitruck", &VehicleObjectsScenes::semitruck);
}

void VehicleObjectsScenes::OnCreate() {
  // `instance` is this class's own static, so claiming it leaves the catalogue's `instance` alone.
  ClaimInstance(instance, *this);
}

}  // namespace game
