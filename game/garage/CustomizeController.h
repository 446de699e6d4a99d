#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform.h"
#include "engine/content/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/packages/ColorPicker.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class FrontRearButtons;
class PositionCamera;
class SlideBox;
class TempCustomize;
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
  /// The part colour picker of side panel 0; its picks go to SetColor.
  engine::Ref<engine::ColorPicker> colorPickerPart;
  /// Front/rear selector of the rims and tyres menus.
  engine::Ref<FrontRearButtons> frontRearButtons;
  /// Child i is the sidebar entry of menu i.
  engine::Ref<engine::SceneObject> sidebarParent;
  engine::Color activeSidebarMenuColor = engine::Color::white();
  engine::Ref<engine::SceneObject> bottomBar;
  /// The option strip (inside a horizontal scroll view two levels up).
  engine::Ref<engine::SceneObject> optionParent;
  /// One option item: a button with a text child.
  std::shared_ptr<engine::Template> optionPrefab;
  engine::Color activeOptionColor = engine::Color::white();
  engine::Ref<engine::SceneObject> subBottomBar;
  /// The part strip.
  engine::Ref<engine::SceneObject> partParent;
  /// One part item: a button whose first child holds the thumbnail and which has a text child.
  std::shared_ptr<engine::Template> partPrefab;
  engine::Color activePartColor = engine::Color::white();
  engine::Color defaultPartColor = engine::Color::clear();
  /// Label of the active body-part group, in the form of its option label ("FRONT BUMPERS").
  engine::Ref<engine::Text> modText;
  /// Body material shown while the interior menu is open.
  std::shared_ptr<engine::Material> interiorActiveMaterial;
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
  /// The button that opens the rim colour picker: offered, and billed, on the rims menu only.
  engine::Ref<engine::SceneObject> rimColorButton;

  /// Menu shown.
  int selectedMenu = 1;
  int activeMod = 0;
  int activePart = 0;
  int activeWrap = 0;
  bool started = false;
  bool isInteriorBodyMods = false;
  bool wasBodyModsClicked = false;
  int modCounter = 0;
  /// Deferred strip builds, run once the old items have left their strip.
  bool buildNewParts = false;
  bool buildNewRims = false;
  bool buildNewTires = false;
  /// The variant shown last, and the light variant shown last.
  engine::Ref<engine::SceneObject> currentPart;
  engine::Ref<engine::SceneObject> frontLightsObject;
  /// The rims and tyres menus work on the front wheels (else the rear).
  bool activeFrontView = true;
  int activeFrontRims = 0;
  int activeRearRims = 0;
  int activeFrontTires = 0;
  int activeRearTires = 0;
  /// Rim colours picked on this visit, empty when none.
  std::string currentColorFront;
  std::string currentColorRear;
  /// The body's paint material and its slot, found when the screen is enabled.
  std::shared_ptr<engine::Material> defaultMaterial;
  int bodyMaterialIndex = -1;

  static constexpr int kBodyMenu = 0;
  static constexpr int kPaintMenu = 1;
  static constexpr int kRimsMenu = 2;
  static constexpr int kTiresMenu = 3;
  static constexpr int kInteriorMenu = 6;
  /// Spacing of option items and of part, rim and tyre items along x.
  static constexpr float pomakPos = 200.0f;
  static constexpr float pomakPosPart = 100.0f;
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

  // Body-part and interior menus.
  /// Makes an option item labelled `text` at order `orderIndex`; its click opens group `modId`
  /// (or `orderIndex` when `modId` is negative).
  void CreateOptionItem(const std::string& text, int orderIndex, int modId);
  /// Opens body-part group `mod`: its variants are listed once the old part items are gone.
  void ClickBodyMod(int mod);
  /// Picks variant `p` of the active group.
  void ClickPart(int p);
  /// Colours the active group's variant.
  void SetColor(const engine::Color& picked);
  void ShowMod(bool reset);
  void ShowPart();
  void BuildMenuBodyMods();
  void BuildMenuInteriorBodyMods();
  void BuildSubMenuBodyParts();
  void RefreshBottomOptionMenu(bool isInterior);
  void RefreshBottomPartMenu();
  /// Index of the first interior group, 0 when there is none.
  int GetFirstInteriorBodyMod() const;
  void CreatePartItem(int price, int orderIndex, const std::string& partName);
  /// The thumbnail of a body-part variant ("Thumbs/" and its sprite name), null when missing.
  std::shared_ptr<engine::Sprite> GetPartSprite(const std::string& name) const;

  // Rims and tyres menus.
  void ClickRim(int rim);
  void ClickTire(int tire);
  void ClickFrontRims();
  void ClickRearRims();
  void ClickFrontTires();
  void ClickRearTires();
  void SetColorRims(const engine::Color& picked);
  void BuildSubMenuRims();
  void BuildSubMenuTires();
  void CreatePartItemRims(int price, int orderIndex, const std::string& partName);
  void CreatePartItemTires(int price, int orderIndex, const std::string& partName);
  void RefreshBottomRimsMenu();
  void RefreshBottomTiresMenu();
  void RefreshColorRims();
  std::shared_ptr<engine::Sprite> GetRimsSprite(const std::string& name) const;
  std::shared_ptr<engine::Sprite> GetTiresSprite(const std::string& name) const;

 private:
  /// What tells the rims menu from the tyres menu; the strip logic is shared.
  struct WheelMenu {
    std::vector<engine::Ref<engine::SceneObject>> VehicleBuilder::*frontList;
    std::vector<engine::Ref<engine::SceneObject>> VehicleBuilder::*rearList;
    int TempCustomize::*tempFront;
    int TempCustomize::*tempRear;
    int CustomizeController::*activeFront;
    int CustomizeController::*activeRear;
    /// Ownership keys of the front and rear lists.
    const char* frontKey;
    const char* rearKey;
    /// Thumbnail folder, joined with the variant's name.
    const char* thumbs;
    void (CustomizeController::*click)(int);
    /// Rims: the labels carry the slot's price step the bill charges (tyres: the price factor).
    bool labelsCarrySlotStep;
    /// Rims: a front pick dresses the rear axle too.
    bool frontDressesRear;
  };
  static const WheelMenu kRimMenu;
  static const WheelMenu kTireMenu;
  /// The builder's variant list of a menu for one axle, null without a builder.
  const std::vector<engine::Ref<engine::SceneObject>>* WheelList(const WheelMenu& menu, bool front) const;
  void BuildWheelStrip(const WheelMenu& menu);
  void CreateWheelItem(const WheelMenu& menu, int price, int orderIndex, const std::string& partName);
  void RefreshWheelStrip(const WheelMenu& menu);
  void PickWheel(const WheelMenu& menu, int variant);
  void SwitchWheelView(const WheelMenu& menu, bool front);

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
  /// Number of body-part groups of the vehicle (0 without a builder).
  int GroupCount() const;
  engine::SceneObject* Group(int mod) const;
  /// Instantiates `prefab` into `strip` at (`x`, 0), named `name`, its click calling `onClick`.
  engine::SceneObject* CreateItem(const std::shared_ptr<engine::Template>& prefab, engine::SceneObject* strip,
                                  float x, const std::string& name, const std::string& label,
                                  std::function<void()> onClick);
  /// Puts `material` into the body's paint slot.
  void SetBodyMaterial(const std::shared_ptr<engine::Material>& material);
  /// Finds the body's paint material and its slot.
  void FindBodyMaterial();
  /// Binds the front/rear holder's buttons to a menu's view switches (both null: unbinds).
  void BindFrontRear(std::function<void()> front, std::function<void()> rear);
  /// Writes the active group's option label into `modText`.
  void ShowModLabel();
  /// The active group's option label, read from the group itself ("" without a group): the
  /// group decides which rules apply (lights, roof lights, colours), never the label's last text.
  std::string ActiveGroupLabel() const;

  engine::Ref<VehicleBuilder> vehicleBuilder_;
  /// The scroll view of the last strip sized.
  engine::Ref<engine::ScrollRect> scroll_;
  engine::Ref<engine::Text> wrapLabel_;
  engine::Signal<engine::Color>::Handle bodyListener_ = 0, smokeListener_ = 0, wrapListener_ = 0, partListener_ = 0,
                                        rimsListener_ = 0;
  engine::Signal<>::Handle frontListener_ = 0, rearListener_ = 0;
};

}  // namespace game
