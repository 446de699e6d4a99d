/*
 * Registers the catalogue component, binds its six lists to named content fields, and maps a
 * vehicle type to the list that an owned record's position indexes.
 */
#include "game/vehicles/VehicleObjects.h"

#include "game/core/ClaimInstance.h"

namespace game {

TARMAC_REGISTER_COMPONENT(VehicleObjects, engine::Component)

void VehicleObjects::Describe(engine::ClassBuilder<VehicleObjects>& c) {
  c.Field("trucks", &VehicleObjects::trucks)
      .Field("atvs", &VehicleObjects::atvs)
      .Field("sxs", &VehicleObjects::sxs)
      .Field("crawlers", &VehicleObjects::crawlers)
      .Field("muscle", &VehicleObjects::muscle)
      .Field("semitruck", &VehicleObjects::semitruck);
}

void VehicleObjects::OnCreate() {
  ClaimInstance(instance, *this);
}

const VehicleObjects::Templates* VehicleObjects::TemplatesOf(VehicleType type) const {
  switch (type) {
    case VehicleType::Truck: return &trucks;
    case VehicleType::ATV: return &atvs;
    case VehicleType::SxS: return &sxs;
    case VehicleType::Crawler: return &crawlers;
    case VehicleType::Muscle: return &muscle;
    case VehicleType::SemiTruck: return &semitruck;
  }
  // Reached only by a value cast from outside the enum. The switch has no default label, so a
  // compiler can warn when a newly added type lacks a case.
  return nullptr;
}

}  // namespace game
