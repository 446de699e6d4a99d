#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/HoldRepeat.h"

namespace game {

class VehicleBuilder;

/// The window-tint panel of the customise screen: a slider from 0 to 1 with plus and minus
/// buttons stepping by 0.05, repeating while held (on frames 10, 15, 20, ... of a hold, besides
/// the click's own step). Dragging the slider moves only its label; the next step starts from
/// the slider's position and stores it in the working copy.
class Windows : public engine::Component {
  TARMAC_COMPONENT(Windows)
 public:
  /// The scene's tint panel; a later copy destroys its own object.
  static inline engine::Ref<Windows> instance;

  /// Its first child is the vehicle being customised.
  engine::Ref<engine::Transform> vehicleParent;
  engine::Ref<engine::Slider> slider;
  /// The slider's first text child (found when enabled).
  engine::Ref<engine::Text> sliderValue;
  /// The hold of plus or minus (pressed, which of the two, its frames).
  HoldRepeat hold;
  bool canRefresh = false;

  static constexpr float kStep = 0.05f;

  static void Describe(engine::ClassBuilder<Windows>& c);
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  void ClickPlusButton();
  void ClickMinusButton();
  void ClickPressedPlus();
  void ClickPressedMinus();
  void ClickPressedReleased();
  /// Only the label follows a dragged slider.
  void SliderChangeValue(float value);

 private:
  VehicleBuilder* Builder() const;
  /// Shows the working copy's tint on the slider and the vehicle, and asks for the bill.
  void Refresh();
  void Step(float delta);
  void ShowLabel(float value);
  engine::Signal<float>::Handle listener_ = 0;
};

}  // namespace game
