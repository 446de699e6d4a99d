/*
 * Keeps a panel's parent filled with the vehicle that Data::selectedVehicle points to. Enabling
 * loads the owned records and spawns from them, disabling clears the parent, and Respawn does both
 * halves in turn. Other panels do not hold on to the spawner's result but ask VehicleOn for the
 * parent's first child.
 */
#include "game/garage/SelectedVehicleSpawn.h"

#include <string>

#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Data.h"
#include "game/garage/FreezePosition.h"
#include "game/vehicles/OwnedVehicles.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SelectedVehicleSpawn, engine::Component)

void SelectedVehicleSpawn::Describe(engine::ClassBuilder<SelectedVehicleSpawn>& c) {
  // The order of -70 comes ahead of the -50 of WheelsAndTires, so that the vehicle stands before
  // that panel looks for it.
  c.Field("uoc", &SelectedVehicleSpawn::uoc)
      .Field("vehiclesParent", &SelectedVehicleSpawn::vehiclesParent)
      .Field("spawningPosition", &SelectedVehicleSpawn::spawningPosition)
      .Field("restrictRigidbody", &SelectedVehicleSpawn::restrictRigidbody)
      .Method("SpawnSelected", &SelectedVehicleSpawn::SpawnSelected)
      .Method("Respawn", &SelectedVehicleSpawn::Respawn)
      .Order(-70);
}

void SelectedVehicleSpawn::OnEnable() {
  // SpawnSelected reads the records, so they have to be loaded first.
  OwnedVehicles::LoadAllVehicles();
  SpawnSelected();
}

void SelectedVehicleSpawn::OnDisable() { DestroyVehicles(); }

void SelectedVehicleSpawn::DestroyVehicles() {
  if (!vehiclesParent) return;
  // Runs from the last child to the first, so a removal cannot shift the children still to be
  // visited.
  for (int i = vehiclesParent->childCount() - 1; i >= 0; --i) engine::Destroy(&vehiclesParent->GetChild(i)->gameObject());
}

engine::SceneObject* SelectedVehicleSpawn::VehicleOn(const engine::Ref<engine::Transform>& parent) {
  return parent && parent->childCount() > 0 ? &parent->GetChild(0)->gameObject() : nullptr;
}

void SelectedVehicleSpawn::SpawnSelected() {
  if (!spawningPosition || !vehiclesParent) {
    engine::Log::Warning("SelectedVehicleSpawn: no spawn point or parent; nothing spawned");
    return;
  }
  if (auto* marker = spawningPosition->gameObject().GetComponent<engine::MeshRenderer>()) marker->SetEnabled(false);
  const auto& records = OwnedVehicles::vehicles;
  // Owning nothing is an ordinary state and passes without a warning, unlike slot 3 with 3
  // records, which is logged below.
  if (records.empty()) return;
  const int slot = Data::selectedVehicle;
  if (slot < 0 || slot >= static_cast<int>(records.size())) {
    engine::Log::Warning("SelectedVehicleSpawn: selected slot " + std::to_string(slot) + " is not an owned vehicle");
    return;
  }
  const auto prefab = OwnedVehicles::GetPrefab(records[static_cast<std::size_t>(slot)]);
  if (!prefab) return;  // logged by the lookup
  engine::SceneObject* car = engine::Instantiate(prefab, spawningPosition->position(), spawningPosition->rotation(),
                                                 &vehiclesParent->gameObject());
  if (!car) return;
  // Slot 2 appends "_savedindex-2"; the name is set ahead of SetActive so that code started by the
  // activation finds the slot in it.
  car->SetName(car->name() + "_savedindex-" + std::to_string(slot));
  car->SetActive(true);
  if (restrictRigidbody) car->AddComponent<FreezePosition>();
  if (uoc) uoc->target = &car->transform();
}

void SelectedVehicleSpawn::Respawn() {
  DestroyVehicles();
  SpawnSelected();
}

}  // namespace game
