#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform.h"
#include "engine/packages/ColorPicker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/HoldRepeat.h"

namespace game {

class VehicleBuilder;

/// The older wrap panel: the wrap number, stepped with buttons over every wrap of the registry
/// (no per-vehicle limit), and its tiling and offset, each a mode of one slider with plus and
/// minus buttons that repeat while held; a wrap colour picker tints it.
class Wraps : public engine::Component {
  TARMAC_COMPONENT(Wraps)
 public:
  /// Its first child is the vehicle.
  engine::Ref<engine::Transform> vehicleParent;
  /// Wrap colour; its picks go to SetBodyColor.
  engine::Ref<engine::ColorPicker> colorPicker;
  /// The value of the active mode.
  engine::Ref<engine::Slider> slider;
  /// Mode buttons, button i = mode i.
  std::vector<engine::Ref<engine::Button>> buttons;
  engine::Color activeButtonColor = engine::Color::white();
  /// Tint of the other mode buttons (fixed).
  engine::Color normalButtonColor = engine::Color::clear();
  /// The vehicle's builder, taken when enabled.
  engine::Ref<VehicleBuilder> vehicleBuilder;
  /// The wrap shown.
  int activeWrap = 0;
  /// Mode: 0 wrap number, 1 tile X, 2 tile Y, 3 offset X, 4 offset Y.
  int active = 0;
  /// The slider's first text child (found when enabled).
  engine::Ref<engine::Text> sliderValue;
  /// The last wrap colour text picked.
  std::string currentColor;
  /// The hold of plus or minus (pressed, which of the two, its frames).
  HoldRepeat hold;

  static constexpr float kStep = 0.05f;

  static void Describe(engine::ClassBuilder<Wraps>& c);
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  /// Mode button `active`.
  void ClickButon(int mode);
  void ClickPrevious();
  void ClickNext();
  void ClickPlusButton();
  void ClickMinusButton();
  void ClickPressedPlus();
  void ClickPressedMinus();
  void ClickPressedReleased();
  void SetBodyColor(const engine::Color& picked);
  void SliderChangeValue(float value);
  /// Lays the working copy's wrap, colour and placement on the vehicle.
  void ShowWrap();

 private:
  /// Tints the mode buttons and sets the slider up for the active mode.
  void SetActive();
  void RefreshSlider();
  void ShowLabel(float value);
  int WrapCount() const;
  engine::Signal<engine::Color>::Handle listener_ = 0;
};

}  // namespace game
