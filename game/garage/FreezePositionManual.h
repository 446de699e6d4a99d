#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/garage/FreezePosition.h"

namespace game {

/// The same pinning as FreezePosition, on a vehicle handed to it by Setup rather than on its
/// own object. Nothing pins until a vehicle is set.
class FreezePositionManual : public FreezePosition {
  TARMAC_COMPONENT(FreezePositionManual)
 public:
  /// The object pinned.
  engine::Ref<engine::Transform> vehicle;

  static void Describe(engine::ClassBuilder<FreezePositionManual>& c);
  /// Records nothing: the pose is the vehicle's at Setup.
  void OnStart() override;
  void OnFrame() override;
  /// Pins `v` where it stands now; `freezeAll` also pins its x and yaw (otherwise the flags
  /// keep their values). A null vehicle is logged and ignored.
  void Setup(engine::Transform* v, bool freezeAll);
};

}  // namespace game
