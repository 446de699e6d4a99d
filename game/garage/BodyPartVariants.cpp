/*
 * Switches one variant of a group on and the others off in a single pass over the children,
 * applying the special group rules to the active one. If `active` matches no child, all of them
 * end up hidden and neither the callback nor the rules run.
 */
#include "game/garage/BodyPartVariants.h"

#include "game/core/Helper.h"
#include "game/vehicles/VehicleBuilder.h"

namespace game {

void BodyPartVariants::Show(engine::SceneObject& group, int active, const std::string& label, VehicleBuilder* builder,
                            engine::Ref<engine::SceneObject>& frontLightsObject,
                            const std::function<void(engine::SceneObject&)>& shown) {
  for (int n = 0; n < group.childCount(); ++n) {
    engine::SceneObject* variant = group.GetChild(n);
    if (n != active) {
      variant->SetActive(false);
      continue;
    }
    variant->SetActive(true);
    shown(*variant);
    if (group.name() == "Spare_Wheel" && builder) builder->RefreshSpareWheel(&variant->transform());
    // Matches anywhere in the label, so "roof lights" counts here, yet it fails the exact "lights"
    // test below and so also hides the front light.
    if (label.find("roof light") != std::string::npos)
      for (int c = 0; c < variant->childCount(); ++c) variant->GetChild(c)->SetActive(false);
    if (Helper::Trim(label) == "lights") {
      frontLightsObject = variant;
      variant->SetActive(true);
    } else if (frontLightsObject) {
      frontLightsObject->SetActive(false);
    }
  }
}

}  // namespace game
