#pragma once
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform.h"
#include "engine/packages/ColorPicker.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class PositionCamera;
class SlideBox;
class VehicleBuilder;

/// The garage's customise screen and the price list the customisation bill reads. A sidebar
/// picks one of eight menus (0 body parts, 1 paint, 2 rims, 3 tyres, 4 window tint, 5 wrap,
/// 6 interior, 7 wheel smoke); each turns the camera to its own yaw and shows its own bars and
/// panels. Every pick goes into the working copy, is shown on the vehicle at once and asks for
/// the bill. The screen opens on the paint menu on the frame after it is enabled.
class CustomizeController : public engine::Component {
  TARMAC_COMPONENT(CustomizeController)
 public:
  /// The scene's customise screen; a later copy destroys its own object.
  static inline engine::Ref<CustomizeController> instance;

  int priceBodyColor = 0;
  int priceMetallicColor = 10000;
  /// For a changed rim colour, front and rear each.
  int rimsPrice = 2000;
  /// For a changed body-part colour, each group.
  int bodyPrice = 2000;
  int wrapPrice = 2000;
  int windowsPrice = 2000;
  /// Shown on the smoke menu; the bill does not charge for smoke.
  int smokeColorPrice = 2000;
  /// Factor of the part, rim and tyre price labels.
  float priceMultiplier = 1.0f;

  /// Its first child is the vehicle being customised.
  engine::Ref<engine::Transform> vehicleParent;
  engine::Ref<PositionCamera> positionCamera;
  /// Side panels: 0 part colour, 1 body paint, 3 wheel smoke, 4 hidden by the wrap menu.
  engine::Ref<SlideBox> slideBox;
  engine::Ref<engine::ColorPicker> colorPickerBody;
  engine::Ref<engine::ColorPicker> colorPickerRims;
  engine::Ref<engine::ColorPicker> colorPickerSmoke;
  engine::Ref<engine::ColorPicker> colorPickerWrap;
  /// Child i is the sidebar entry of menu i.
  engine::Ref<engine::SceneObject> sidebarParent;
  engine::Color activeSidebarMenuColor = engine::Color::white();
  engine::Ref<engine::SceneObject> bottomBar;
  /// The option strip (inside a horizontal scroll view two levels up).
  engine::Ref<engine::SceneObject> optionParent;
  engine::Ref<engine::SceneObject> subBottomBar;
  /// The part strip.
  engine::Ref<engine::SceneObject> partParent;
  engine::Ref<engine::SceneObject> paintBottomBar;
  engine::Ref<engine::SceneObject> WrapsSliderHolder;
  engine::Ref<engine::Slider> sliderWrap;
  /// The Windows tint panel.
  engine::Ref<engine::SceneObject> tintedWindowsSliderHolder;
  /// The metallic switch; its child text shows the caption.
  engine::Ref<engine::Button> metallicButton;
  engine::Ref<engine::Text> titleMenu;
  /// Holder of the front/rear selector: first child front, second rear.
  engine::Ref<engine::SceneObject> frontRearHolder;

  /// Menu shown.
  int selectedMenu = 1;
  int activeMod = 0;
  int activePart = 0;
  int activeWrap = 0;
  bool started = false;
  bool isInteriorBodyMods = false;
  bool wasBodyModsClicked = false;
  int modCounter = 0;

  static constexpr int kPaintMenu = 1;
  static constexpr int kRimsMenu = 2;
  static constexpr int kTiresMenu = 3;
  /// Dialog shown when rims or tyres are asked for while tracks are fitted.
  static constexpr int kTracksDialog = 3;
  /// Alpha of every wheel-smoke colour (0x33).
  static constexpr float kSmokeAlpha = 0.2f;

  static void Describe(engine::ClassBuilder<CustomizeController>& c);
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  /// Sidebar entry `s`: rims and tyres on a tracked vehicle show dialog 3 and change nothing.
  void ClickMenuItem(int s);
  /// The switch to `selectedMenu` without the refusal test.
  void SwitchMenu();
  void ClickColorButton(int panel);
  /// Flips the metallic finish of the working copy and repaints.
  void ClickMetallicButton(int panel);
  void SetBodyColor(const engine::Color& picked);
  /// The picked colour with alpha 0x33.
  void SetSmokeColor(const engine::Color& picked);
  void SetWrapColor(const engine::Color& picked);
  void ClickPreviousWrap();
  void ClickNextWrap();
  void SliderWrapChangeValue(float value);
  void ShowWrap();
  /// Sizes a strip for `totalItems` items `spacing` apart and scrolls its view (the strip's
  /// grandparent) back to the start, now and again 0.2 s later, after the layout has settled.
  void StretchScrollHorizontal(engine::SceneObject* strip, int totalItems, float spacing);
  void DestroyAll();
  void DestroyOptionItems();
  void DestroyPartItems();
  void SetStartColor();

 private:
  VehicleBuilder* Builder() const;
  /// Number of wraps offered: the vehicle's limit when it has one, else the registry's count.
  int WrapCount() const;
  void RefreshWrapSlider();
  void ShowWrapLabel(float value);
  void Listen();
  void StopListening();
  /// The metallic button's caption for the working copy's finish.
  void ShowMetallicCaption();

  engine::Routine ScrollToStartLater();

  engine::Ref<VehicleBuilder> vehicleBuilder_;
  /// The scroll view of the last strip sized.
  engine::Ref<engine::ScrollRect> scroll_;
  engine::Ref<engine::Text> wrapLabel_;
  engine::Signal<engine::Color>::Handle bodyListener_ = 0, smokeListener_ = 0, wrapListener_ = 0;
};

}  // namespace game
