#pragma once
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform.h"
#include "engine/packages/ColorPicker.h"
#include "engine/ui/Text.h"

namespace game {

class PositionCamera;
class SlideBox;
class VehicleBuilder;

/// The older body-part panel: steps through the vehicle's body-part groups and their variants
/// with previous and next buttons, names the group, shows the variant's price ("OWNED" or plain
/// digits) and colours it with a part colour picker (first material only). It edits the working
/// copy and the vehicle's look; the bill is left to the next screen that asks for it.
class Body : public engine::Component {
  TARMAC_COMPONENT(Body)
 public:
  /// The scene's body panel; a later copy destroys its own object.
  static inline engine::Ref<Body> instance;

  /// Its first child is the vehicle.
  engine::Ref<engine::Transform> vehicleParent;
  /// Turned to each group's CameraRotation yaw.
  engine::Ref<PositionCamera> positionCamera;
  /// Its shown side panel is hidden for groups that take no colour.
  engine::Ref<SlideBox> slideBox;
  /// Part colour; its picks go to SetColor.
  engine::Ref<engine::ColorPicker> colorPicker;
  /// Group label ("SPARE WHEEL").
  engine::Ref<engine::Text> modText;
  engine::Ref<engine::Text> priceText;
  /// Opens the colour picker.
  engine::Ref<engine::SceneObject> colorButton;
  /// The vehicle's builder, taken when enabled.
  engine::Ref<VehicleBuilder> vehicleBuilder;
  int activeMod = 0;
  int activePart = 0;
  /// The variant shown last, and the light variant shown last.
  engine::Ref<engine::SceneObject> currentPart;
  engine::Ref<engine::SceneObject> frontLightsObject;

  static void Describe(engine::ClassBuilder<Body>& c);
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ClickPreviousMod();
  void ClickNextMod();
  void ClickPreviousPart();
  void ClickNextPart();
  void SetColor(const engine::Color& picked);
  /// Shows group `activeMod` as the working copy has it (`reset` is not used).
  void ShowMod(bool reset);
  /// Shows variant `activePart` of the active group and hides the others.
  void ShowPart();
  void ShowPrice(engine::SceneObject& part);

 private:
  int GroupCount() const;
  engine::SceneObject* Group() const;
  std::string Label() const;
  engine::Signal<engine::Color>::Handle listener_ = 0;
};

}  // namespace game
