#pragma once
#include <memory>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

namespace game {

class VehicleBuilder;

/// The sidebar of the drivetrain screen. Its only menu is the axle choice, titled "CHANGE AXLE";
/// the chosen item shows the active sprite, the others the default one.
class DrivetrainController : public engine::Component {
  TARMAC_COMPONENT(DrivetrainController)
 public:
  /// Of the vehicle shown (child 0 of `vehicleParent`), taken when enabled.
  engine::Ref<VehicleBuilder> vehicleBuilder;
  engine::Ref<engine::Transform> vehicleParent;
  /// Its children are the sidebar's menu items.
  engine::Ref<engine::Transform> sidebarParent;
  std::shared_ptr<engine::Sprite> activeSidebarMenuSprite;
  /// Taken from the first item's image when the designers leave it empty.
  std::shared_ptr<engine::Sprite> defaultSidebarMenuSprite;
  /// An object with a text: the menu's title.
  engine::Ref<engine::SceneObject> titleMenu;
  int selectedMenu = 0;

  static void Describe(engine::ClassBuilder<DrivetrainController>& c);
  void OnEnable() override;

  /// Redraws the sidebar and shows the chosen menu's title.
  void ClickMenuItem();
  /// The chosen item takes the active sprite, every other one the default sprite.
  void RefreshSidebarMenu();
};

}  // namespace game
