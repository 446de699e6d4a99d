#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/vehicles/DefaultData.h"
#include "game/vehicles/VehicleObject.h"
#include "game/vehicles/VehicleType.h"

namespace game {

/// The player's owned vehicles. The preferences store keeps the records (one numbered slot
/// each, only ever appended); `vehicles` mirrors them for the life of the process and is
/// rebuilt whenever someone loads it. Placed in the garage scene, it loads them before its
/// first frame, after the first-run defaults were written.
class OwnedVehicles : public engine::Component {
  TARMAC_COMPONENT(OwnedVehicles)
 public:
  /// The records in slot order: position = slot.
  static inline std::vector<VehicleObject> vehicles;

  /// Rebuilds `vehicles` from the store, slot 0 up to the stored count. A slot whose type text
  /// is not a vehicle type ends the load there (logged); the slots before it stay.
  static void LoadAllVehicles();
  /// The record of one slot as stored; nothing when its type text is not one of the six names.
  static std::optional<VehicleObject> ConstructVehicle(int ownedVehicle);
  /// Appends a record at slot n = the stored count with the template's stock look (wrap 0,
  /// window tint 0.2), then raises the count and clears the garage selection. `vehicles` is
  /// not touched: callers reload it. Without defaults, without a vehicle or with a type outside
  /// the six, nothing is written (logged).
  static void BuyVehicle(int gameObjectIndex, VehicleType type, std::string_view name, const DefaultData* defaultData,
                         const engine::Transform* vehicle);
  /// The catalogue template of a record; nullptr (logged) when the catalogue has none there.
  static std::shared_ptr<engine::Template> GetPrefab(const VehicleObject& vo);
  /// The catalogue template at a type and position; nullptr (logged) when there is none.
  static std::shared_ptr<engine::Template> GetPrefabByType(VehicleType type, int index);

  static void Describe(engine::ClassBuilder<OwnedVehicles>& c);
  void OnStart() override;
};

}  // namespace game
