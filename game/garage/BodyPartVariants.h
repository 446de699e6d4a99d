#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class VehicleBuilder;

/// The one way a picked body-part variant is shown on the vehicle, shared by the body-part
/// screens: the pick alone is active, a spare wheel is refitted on its new carrier, a roof
/// light shows its lamps off, and the lights group keeps its variant at hand so that leaving
/// the group switches the light off again.
class BodyPartVariants {
 public:
  /// Activates variant `active` of `group` and hides the others. `label` is the group's label
  /// in lower case; `shown` runs for the picked variant before the group's own rules.
  static void Show(engine::SceneObject& group, int active, const std::string& label, VehicleBuilder* builder,
                   engine::Ref<engine::SceneObject>& frontLightsObject,
                   const std::function<void(engine::SceneObject&)>& shown);
};

}  // namespace game
