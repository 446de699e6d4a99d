/*
 * Moves owned vehicles between the numbered slots of the save store, the `vehicles` list and the
 * catalogue of templates. LoadAllVehicles builds the list through ConstructVehicle. BuyVehicle
 * fills the next free slot and leaves the list as it is, so a caller has to load again to see the
 * purchase. GetPrefab leads from a record to its template by type and position.
 */
#include "game/vehicles/OwnedVehicles.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/Data.h"
#include "game/core/SaveSystem.h"
#include "game/vehicles/VehicleObjects.h"

namespace game {

TARMAC_REGISTER_COMPONENT(OwnedVehicles, engine::Component)

// After Data (-100) and FirstStart, which writes the first run's records, and before the
// showroom, which lists them.
void OwnedVehicles::Describe(engine::ClassBuilder<OwnedVehicles>& c) { c.Order(-80); }

void OwnedVehicles::OnStart() { LoadAllVehicles(); }

void OwnedVehicles::LoadAllVehicles() {
  // Emptied first, so that a second load does not add the same records twice.
  vehicles = {};
  for (int n = 0; n < SaveSystem::GetOwnedVehiclesNumber(); ++n) {
    std::optional<VehicleObject> vehicle = ConstructVehicle(n);
    if (!vehicle) {
      engine::Log::Error("OwnedVehicles: owned vehicle " + std::to_string(n) + " has the type \"" +
                         SaveSystem::OwnedVehicleGetType(n) +
                         "\", which is no vehicle type; the owned vehicles from this one on are not loaded");
      // Skipping the slot instead would break position = slot: with slot 1 unreadable, slot 2
      // would land at position 1.
      return;
    }
    vehicles.push_back(std::move(*vehicle));
  }
}

std::optional<VehicleObject> OwnedVehicles::ConstructVehicle(int ownedVehicle) {
  VehicleObject vehicle;
  if (!TryParseVehicleType(SaveSystem::OwnedVehicleGetType(ownedVehicle), vehicle.type)) return std::nullopt;
  vehicle.index = SaveSystem::OwnedVehicleGetIndex(ownedVehicle);
  vehicle.name = SaveSystem::OwnedVehicleGetName(ownedVehicle);
  return vehicle;
}

void OwnedVehicles::BuyVehicle(int gameObjectIndex, VehicleType type, std::string_view name,
                               const DefaultData* defaultData, const engine::Transform* vehicle) {
  const std::string what = "OwnedVehicles: vehicle \"" + std::string(name) + "\" was not added: ";
  // Every check comes before the first write, so a refused purchase leaves the store as it was.
  if (!defaultData) return engine::Log::Error(what + "it has no DefaultData");
  if (!vehicle) return engine::Log::Error(what + "no vehicle object was given");
  const int typeNumber = static_cast<int>(type);
  // With six names the numbers 0 to 5 pass; a value cast to the enum from outside them is refused.
  if (typeNumber < 0 || typeNumber >= static_cast<int>(engine::EnumText<VehicleType>::names.size()))
    return engine::Log::Error(what + "vehicle type " + std::to_string(typeNumber) + " does not exist");

  // The three head writers append to the slot the count names, so the count goes up last.
  const int n = SaveSystem::GetOwnedVehiclesNumber();
  SaveSystem::OwnedVehicleSetIndex(gameObjectIndex);
  SaveSystem::OwnedVehicleSetName(name);
  SaveSystem::OwnedVehicleSetType(type);
  // From here on the slot is passed as n, the number read before the writes began, so the look
  // lands in the same slot as the head.
  SaveSystem::OwnedVehicleSetBodyColor(n, defaultData->defaultBodyColor);
  SaveSystem::OwnedVehicleCustomLightsColorSet(n, defaultData->defaultLightsColor);
  SaveSystem::OwnedVehicleSetWindowsTint(n, 0.2f);
  SaveSystem::OwnedVehicleSetCustomization(n, "FrontRims", defaultData->frontRims);
  SaveSystem::OwnedVehicleSetCustomization(n, "RearRims", defaultData->rearRims);
  SaveSystem::OwnedVehicleSetCustomizationString(n, "FrontRimsColor", defaultData->frontRimsColor);
  SaveSystem::OwnedVehicleSetCustomizationString(n, "RearRimsColor", defaultData->rearRimsColor);
  SaveSystem::OwnedVehicleSetCustomization(n, "FrontTires", defaultData->frontTires);
  SaveSystem::OwnedVehicleSetCustomization(n, "RearTires", defaultData->rearTires);
  // A new vehicle starts unwrapped whatever its stock wrap; back-to-stock restores that one.
  SaveSystem::OwnedVehicleSetCustomization(n, "Wrap", 0);
  // LoadAllVehicles reads only below the count, so the slot comes into view once its whole look is
  // written.
  SaveSystem::SetOwnedVehiclesNumber();
  Data::selectedVehicle = -1;
}

std::shared_ptr<engine::Template> OwnedVehicles::GetPrefab(const VehicleObject& vo) {
  return GetPrefabByType(vo.type, vo.index);
}

std::shared_ptr<engine::Template> OwnedVehicles::GetPrefabByType(VehicleType type, int index) {
  const std::string what = "OwnedVehicles: no template for vehicle type " + std::to_string(static_cast<int>(type)) +
                           " at position " + std::to_string(index) + ": ";
  // The checks run from the outside in: catalogue, type, position, entry. Each has its own log
  // text, and each failure gives the caller nullptr.
  if (!VehicleObjects::instance) {
    engine::Log::Error(what + "the scene has no vehicle catalogue");
    return nullptr;
  }
  const VehicleObjects::Templates* list = VehicleObjects::instance->TemplatesOf(type);
  if (!list) {
    engine::Log::Error(what + "there is no such type");
    return nullptr;
  }
  // The sign is tested before the cast to std::size_t below, which would turn -1 into a huge
  // index.
  if (index < 0 || index >= static_cast<int>(list->size())) {
    engine::Log::Error(what + "the catalogue has " + std::to_string(list->size()) + " of that type");
    return nullptr;
  }
  const std::shared_ptr<engine::Template>& found = (*list)[static_cast<std::size_t>(index)];
  if (!found) engine::Log::Error(what + "the catalogue's entry there is empty");
  return found;
}

}  // namespace game
