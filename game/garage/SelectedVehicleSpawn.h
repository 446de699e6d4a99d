#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/garage/PivotViewRig.h"

namespace game {

/// Puts the selected owned vehicle on a single-vehicle panel (customisation, upgrades): each
/// time the panel is enabled the vehicle's catalogue template is instantiated at the spawn
/// point, named with "_savedindex-" and its slot so it dresses itself from that slot, and made
/// the orbit camera's target; disabling the panel destroys everything under `vehiclesParent`.
class SelectedVehicleSpawn : public engine::Component {
  TARMAC_COMPONENT(SelectedVehicleSpawn)
 public:
  engine::Ref<PivotViewRig> uoc;
  engine::Ref<engine::Transform> vehiclesParent;
  /// Position and rotation of the spawn; its marker mesh is hidden.
  engine::Ref<engine::Transform> spawningPosition;
  /// Pin the spawned vehicle with a FreezePosition.
  bool restrictRigidbody = false;

  static void Describe(engine::ClassBuilder<SelectedVehicleSpawn>& c);
  void OnEnable() override;
  void OnDisable() override;

  /// Spawns the vehicle of `Data.selectedVehicle`; a slot outside the records or a record
  /// without a template spawns nothing (logged).
  void SpawnSelected();
  /// Rebuilds the panel's vehicle: destroys whatever stands under `vehiclesParent`, then
  /// spawns the selected vehicle again (a screen whose change needs a fresh vehicle).
  void Respawn();
  /// The vehicle a single-vehicle panel shows: the first object under `parent`, or nullptr.
  static engine::SceneObject* VehicleOn(const engine::Ref<engine::Transform>& parent);

 private:
  void DestroyVehicles();
};

}  // namespace game
