#pragma once
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform.h"
#include "engine/packages/ColorPicker.h"

namespace game {

class VehicleBuilder;

/// The older paint panel: a body paint picker that paints with the vehicle's saved metallic state.
class BodyColor : public engine::Component {
  TARMAC_COMPONENT(BodyColor)
 public:
  /// The scene's paint panel; a later copy destroys its own object.
  static inline engine::Ref<BodyColor> instance;

  /// Its first child is the vehicle.
  engine::Ref<engine::Transform> vehicleParent;
  /// Its picks go to SetBodyColor.
  engine::Ref<engine::ColorPicker> colorPicker;
  /// The vehicle's builder, taken when enabled.
  engine::Ref<VehicleBuilder> vehicleBuilder;
  /// The last colour text picked.
  std::string currentColor;

  static void Describe(engine::ClassBuilder<BodyColor>& c);
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetBodyColor(const engine::Color& picked);

 private:
  engine::Signal<engine::Color>::Handle listener_ = 0;
};

}  // namespace game
