/*
 * Checks the customise screen's own logic on a small scene built in code, with no garage scene
 * behind it. SetUp wires the screen, the working copy, the camera and the dialogs together while
 * the panel is inactive, then loads the saved state and switches the panel on, which starts the
 * screen. The tests call the screen's and the tint panel's methods or the pickers directly, and
 * read the outcome from TempCustomize, the vehicle's builder and the label texts. The selected
 * vehicle, the project and the settings are global, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/content/Project.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/packages/ColorPicker.h"
#include "engine/platform/Settings.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/Dialogs.h"
#include "game/core/SaveSystem.h"
#include "game/core/Helper.h"
#include "game/garage/CustomizeController.h"
#include "game/garage/PivotViewRig.h"
#include "game/garage/PositionCamera.h"
#include "game/garage/Windows.h"
#include "game/vehicles/TempCustomize.h"
#include "game/vehicles/VehicleBuilder.h"
#include "game/vehicles/WrapHolder.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::SceneObject;
using game::CustomizeController;
using game::TempCustomize;

/// An object with a text child, as the designers build labels and captions.
SceneObject& WithLabel(SceneObject& object) {
  // The label is handed over to the object, and the object itself is returned so that a component
  // can be added in the same expression.
  auto label = std::make_unique<SceneObject>("Label");
  label->AddComponent<engine::Text>();
  object.AddChild(std::move(label));
  return object;
}

/// The customise panel built in code around a shipped truck in slot 0: the working copy, the
/// screen with its camera, bars, tint panel, wrap slider, metallic button and pickers, a wrap
/// registry of five wraps and the scene's dialogs.
class CustomizeScreenTest : public ::testing::Test {
 protected:
  // The panel and the tint panel are made inactive before their scripts are added, so nothing runs
  // on half-wired references. Only after all fields are set and the saved state is loaded is the
  // panel enabled.
  void SetUp() override {
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
    t.engine().LoadEmptyScene();
    game::Data::selectedVehicle = 0;

    SceneObject& systems = t.engine().CreateObject("Systems");
    // Five entries give the wrap indexes 0 to 4; the wrap tests count on that number and on
    // Stripes being entry 1.
    systems.AddComponent<game::WrapHolder>().wraps = {"Flames", "Stripes", "Camo", "Tribal", "Checker"};
    SceneObject& dialog = WithLabel(t.engine().CreateObject("Dialog"));
    dialogText = dialog.GetComponentInChildren<engine::Text>(true);
    auto& dialogs = systems.AddComponent<game::Dialogs>();
    dialogs.dialog = &dialog;
    dialogs.text = dialogText;
    // The position is the dialog's number: the test for fitted tracks expects entry 3.
    dialogs.content = {"funds", "bought", "diesel", "tracks"};

    SceneObject& cameraObject = t.engine().CreateObject("Camera");
    auto& orbit = cameraObject.AddComponent<game::PivotViewRig>();
    camera = &cameraObject.AddComponent<game::PositionCamera>();
    camera->uoc = &orbit;

    parent = &t.engine().CreateObject("CustomizeVehicles");
    std::string error;
    SceneObject* car = engine::Instantiate(engine::Resources::Load<engine::Template>("PlayerVehicles/Car1", &error), parent);
    // Ends the set-up with the loader's own message; the lines below use the vehicle unchecked.
    ASSERT_NE(car, nullptr) << error;
    // The number at the end of the name is the slot, 0 like selectedVehicle above.
    car->SetName(car->name() + "_savedindex-0");
    orbit.target = &car->transform();

    panel = &t.engine().CreateObject("CustomizePanel");
    // Must come before the components are added; enabling the panel at the end of SetUp is what
    // sets the screen going.
    panel->SetActive(false);
    temp = &panel->AddComponent<TempCustomize>();
    temp->vehicleParent = &parent->transform();
    screen = &panel->AddComponent<CustomizeController>();
    screen->vehicleParent = &parent->transform();
    screen->positionCamera = camera;
    screen->paintBottomBar = &t.engine().CreateObject("PaintBar");
    tint = &t.engine().CreateObject("TintPanel");
    tint->SetActive(false);
    windows = &tint->AddComponent<game::Windows>();
    windows->vehicleParent = &parent->transform();
    // The slider needs its labelled child, because the tint test reads the displayed value from
    // it.
    windows->slider = &WithLabel(t.engine().CreateObject("TintSlider")).AddComponent<engine::Slider>();
    screen->tintedWindowsSliderHolder = tint;
    screen->WrapsSliderHolder = &t.engine().CreateObject("WrapHolder");
    screen->sliderWrap = &WithLabel(t.engine().CreateObject("WrapSlider")).AddComponent<engine::Slider>();
    screen->metallicButton = &WithLabel(t.engine().CreateObject("Metallic")).AddComponent<engine::Button>();
    body = &t.engine().CreateObject("BodyPicker").AddComponent<engine::ColorPicker>();
    smoke = &t.engine().CreateObject("SmokePicker").AddComponent<engine::ColorPicker>();
    screen->colorPickerBody = body;
    screen->colorPickerSmoke = smoke;
    t.Frames(1);

    // Loaded before the panel is enabled, so the screen opens on the values saved for slot 0 and
    // not on a blank working copy.
    temp->ResetToSaved();
    panel->SetActive(true);
    builder = car->GetComponent<game::VehicleBuilder>();
  }
  // These three are global and would leak into the next test. The engine in t is destroyed later,
  // together with the fixture object.
  void TearDown() override {
    game::Data::selectedVehicle = -1;
    engine::Project::Reset();
    engine::Settings::Reset();
  }

  // Declared ahead of the pointers, which are borrowed from objects living in this engine's scene.
  tarmac::test::TestEngine t;
  engine::Text* dialogText = nullptr;
  game::PositionCamera* camera = nullptr;
  SceneObject* parent = nullptr;
  SceneObject* panel = nullptr;
  SceneObject* tint = nullptr;
  TempCustomize* temp = nullptr;
  CustomizeController* screen = nullptr;
  game::Windows* windows = nullptr;
  engine::ColorPicker* body = nullptr;
  engine::ColorPicker* smoke = nullptr;
  game::VehicleBuilder* builder = nullptr;
};

TEST_F(CustomizeScreenTest, TheScreenOpensOnThePaintMenuOnTheNextFrameAndEachMenuTurnsTheCamera) {
  // The two conditions are tested as a pair, since the bar alone may be active from its creation.
  // Only together do they mean that the paint menu has been opened.
  EXPECT_FALSE(screen->paintBottomBar->activeSelf() && camera->targetAngle == 125.0f);
  t.Frames(1);
  EXPECT_EQ(screen->selectedMenu, 1);
  EXPECT_TRUE(screen->paintBottomBar->activeSelf());
  EXPECT_FLOAT_EQ(camera->targetAngle, 125.0f);

  struct Case {
    int menu;
    float yaw;
  };
  // Neighbouring cases never share an angle, so a camera left where the previous menu put it would
  // fail. Menus 5 and 2 both use 120 and are kept apart by menu 7.
  for (const Case& c : {Case{4, 130}, Case{5, 120}, Case{7, 340}, Case{2, 120}, Case{3, 235}, Case{1, 125}}) {
    SCOPED_TRACE(c.menu);
    screen->ClickMenuItem(c.menu);
    EXPECT_EQ(screen->selectedMenu, c.menu);
    EXPECT_FLOAT_EQ(camera->targetAngle, c.yaw);
    // Each of these three belongs to a single menu and must disappear in all the others. Menu 1
    // comes last to show that its bar returns after having been hidden.
    EXPECT_EQ(tint->activeSelf(), c.menu == 4);
    EXPECT_EQ(screen->WrapsSliderHolder->activeSelf(), c.menu == 5);
    EXPECT_EQ(screen->paintBottomBar->activeSelf(), c.menu == 1);
  }
}

// A refusal must leave the current menu fully in place: same selection, same panel, only a message
// added.
TEST_F(CustomizeScreenTest, RimsAndTyresAreRefusedWithDialogThreeWhileTracksAreFitted) {
  t.Frames(2);
  builder->tracksEnabled = true;
  // Gives the refusals a menu to stay on that is not the default one, so falling back to paint
  // would be seen.
  screen->ClickMenuItem(4);
  for (int menu : {2, 3}) {
    // Cleared on each pass, or the text from menu 2 would satisfy the check for menu 3.
    dialogText->text.clear();
    screen->ClickMenuItem(menu);
    EXPECT_EQ(screen->selectedMenu, 4);
    EXPECT_EQ(dialogText->text, "tracks");
    EXPECT_TRUE(tint->activeSelf());
  }
  // Only rims and tyres are barred; the wraps menu still opens with tracks on.
  screen->ClickMenuItem(5);
  EXPECT_EQ(screen->selectedMenu, 5);
}

TEST_F(CustomizeScreenTest, PaintGoesIntoTheWorkingCopyWithOrWithoutMetallicAndIsBilled) {
  t.Frames(2);
  body->Pick(engine::Color::red());
  EXPECT_EQ(temp->bodyColor, "#FF0000");
  // The pick reaches the vehicle as well as the working copy, and both give the colour in the same
  // text form.
  EXPECT_EQ(builder->GetCurrentBodyColor(), "#FF0000");
  EXPECT_EQ(temp->totalPrice, 750);  // the shipped price list is not in this scene: the defaults

  auto* caption = screen->metallicButton->gameObject().GetComponentInChildren<engine::Text>(true);
  // The caption names what the next click will do, not the present state: metallic is off here and
  // the button offers it.
  EXPECT_EQ(caption->text, "SET METALLIC COLOR");
  // The same argument is passed both times, yet the flag goes from 0 to 1 and back, so each click
  // toggles it.
  screen->ClickMetallicButton(0);
  EXPECT_EQ(temp->bodyColorMetallic, 1);
  EXPECT_EQ(caption->text, "SET MAT COLOR");
  EXPECT_EQ(temp->totalPrice, 750 + 10000);
  screen->ClickMetallicButton(0);
  EXPECT_EQ(temp->bodyColorMetallic, 0);
  EXPECT_EQ(caption->text, "SET METALLIC COLOR");
  // The bill went from 750 to 10750 and back: switching metallic off takes its price away again.
  EXPECT_EQ(temp->totalPrice, 750);
}

// The picker's alpha is ignored: 0.9 and 0.0 both end in 33, which is 51 of 255, or a fifth. Even
// a fully transparent pick therefore leaves visible smoke.
TEST_F(CustomizeScreenTest, SmokeAlwaysTakesTheFixedAlpha) {
  t.Frames(2);
  smoke->Pick({0.0f, 1.0f, 0.0f, 0.9f});
  EXPECT_EQ(temp->smokeColor, "#00FF0033");
  smoke->Pick({1.0f, 1.0f, 1.0f, 0.0f});
  EXPECT_EQ(temp->smokeColor, "#FFFFFF33");
}

TEST_F(CustomizeScreenTest, WrapStepsRangeOverTheRegistryOrTheVehiclesLimitAndWrapRound) {
  t.Frames(2);
  screen->ClickMenuItem(5);
  ASSERT_EQ(temp->wrap, 0);
  // The slider runs over indexes, so five wraps give a maximum of 4.
  EXPECT_FLOAT_EQ(screen->sliderWrap->maxValue(), 4.0f);
  // Stepping back from 0 lands on the last index, 4, and the step forward after it returns to 0.
  screen->ClickPreviousWrap();
  EXPECT_EQ(temp->wrap, 4);
  screen->ClickNextWrap();
  EXPECT_EQ(temp->wrap, 0);
  screen->ClickNextWrap();
  EXPECT_EQ(temp->wrap, 1);
  EXPECT_EQ(temp->totalPrice, 2000 + 750);

  builder->limitMaxWraps = true;
  builder->maxWraps = 2;
  // Opened again so that the slider takes up the new limit. Two wraps leave the indexes 0 and 1,
  // so from 1 the next step wraps to 0 and the previous one back to 1.
  screen->ClickMenuItem(5);
  EXPECT_FLOAT_EQ(screen->sliderWrap->maxValue(), 1.0f);
  screen->ClickNextWrap();
  EXPECT_EQ(temp->wrap, 0);
  screen->ClickPreviousWrap();
  EXPECT_EQ(temp->wrap, 1);
}

// With a count of zero there is no index to step to, and a remainder by that count would be
// undefined in C++. The steps and the colour must therefore leave the stored index alone.
TEST_F(CustomizeScreenTest, WrapStepsWithNoWrapsToOfferStoreNothing) {
  t.Frames(2);
  temp->wrap = 0;
  struct Empty {
    const char* what;
    std::function<void()> make;
  };
  const Empty cases[] = {{"an empty registry", [] { game::WrapHolder::instance->wraps.clear(); }},
                         {"a vehicle limited to no wraps", [this] {
                            builder->limitMaxWraps = true;
                            builder->maxWraps = 0;
                          }}};
  for (const auto& c : cases) {
    c.make();
    screen->ClickMenuItem(5);
    // An odd number of steps is used on purpose: plain counting without a range would end at -1,
    // while a forward and a backward step alone would cancel out.
    screen->ClickPreviousWrap();
    screen->ClickNextWrap();
    screen->ClickPreviousWrap();
    screen->SetWrapColor(engine::Color::red());
    EXPECT_EQ(temp->wrap, 0) << c.what;
    // The screen keeps an index of its own beside the working copy's; both have to stay at 0.
    EXPECT_EQ(screen->activeWrap, 0) << c.what;
  }
}

TEST_F(CustomizeScreenTest, TheWrapPickerStartsAtTheWorkingCopysColourAndTintsTheChosenWrapUnbilled) {
  auto& wrapPicker = t.engine().CreateObject("WrapPicker").AddComponent<engine::ColorPicker>();
  // SetUp has already enabled the panel without this picker, so the panel is switched off, wired
  // and enabled again.
  panel->SetActive(false);
  screen->colorPickerWrap = &wrapPicker;
  panel->SetActive(true);
  t.Frames(2);
  // Set before the menu is opened, because opening it is what loads the colour into the picker.
  temp->wrapColor = "#102030";
  screen->ClickMenuItem(5);
  EXPECT_EQ(game::Helper::ColorToString(wrapPicker.color), "#102030");
  screen->ClickNextWrap();
  // Remembered after the wrap is chosen and before it is tinted, so any difference later is due to
  // the colour.
  const int billed = temp->totalPrice;
  EXPECT_EQ(billed, 2000 + 750);

  wrapPicker.Pick({1.0f, 0.0f, 1.0f, 0.4f});
  // The picked alpha of 0.4 is dropped: the stored text has six digits.
  EXPECT_EQ(temp->wrapColor, "#FF00FF");
  EXPECT_EQ(temp->wrap, 1);
  const auto& material = builder->bodyColorMaterial;
  // Both assertions guard the pointers dereferenced below.
  ASSERT_TRUE(material);
  ASSERT_TRUE(material->GetTexture("_DecalTex"));
  // Index 1 in the registry is Stripes, so the texture on the body follows the chosen wrap, and
  // the tint goes into a colour separate from the paint.
  EXPECT_EQ(material->GetTexture("_DecalTex")->name(), "Stripes");
  EXPECT_EQ(game::Helper::ColorToString(material->GetColor("_ColorDecal")), "#FF00FF");
  // Has the working copy applied again, so a charge that only appeared on a full refresh would be
  // caught too.
  temp->RefreshEverything();
  EXPECT_EQ(temp->totalPrice, billed) << "the wrap's colour adds nothing to the bill";
}

TEST_F(CustomizeScreenTest, TintStepsStopAtTheBoundAndAHeldButtonRepeatsOnFramesTenFifteenTwenty) {
  t.Frames(2);
  screen->ClickMenuItem(4);
  t.Frames(1);
  // The stored tint and the slider are set to the same value, because a step starts from the
  // slider's position.
  temp->windowTint = 0.98f;
  windows->slider->SetValue(0.98f);
  windows->ClickPlusButton();
  // A step is 0.05, so 0.98 would become 1.03 and is held at 1.
  EXPECT_FLOAT_EQ(temp->windowTint, 1.0f);
  EXPECT_EQ(windows->slider->gameObject().GetComponentInChildren<engine::Text>(true)->text, "1");

  // A drag moves only the label; the next step starts from the dragged position.
  windows->slider->SetValue(0.3f);
  EXPECT_FLOAT_EQ(temp->windowTint, 1.0f);
  EXPECT_EQ(windows->slider->gameObject().GetComponentInChildren<engine::Text>(true)->text, "0.3");

  windows->ClickMinusButton();  // the click's own step
  // From the dragged 0.3, not from the stored 1.0: one step down gives 0.25. The tolerance allows
  // for float steps that are not exact.
  EXPECT_NEAR(temp->windowTint, 0.25f, 1e-6f);
  windows->ClickPressedMinus();
  // A held press does nothing by itself for nine frames; the click above has already made the
  // first step.
  t.Frames(9);
  EXPECT_NEAR(temp->windowTint, 0.25f, 1e-6f);
  t.Frames(1);  // frame 10
  EXPECT_NEAR(temp->windowTint, 0.20f, 1e-6f);
  t.Frames(4);
  EXPECT_NEAR(temp->windowTint, 0.20f, 1e-6f);
  t.Frames(1);  // frame 15
  EXPECT_NEAR(temp->windowTint, 0.15f, 1e-6f);
  t.Frames(5);  // frame 20
  EXPECT_NEAR(temp->windowTint, 0.10f, 1e-6f);
  windows->ClickPressedReleased();
  // Ten frames are as many as the first repeat needs, so a hold that was still counting would step
  // again here.
  t.Frames(10);
  EXPECT_NEAR(temp->windowTint, 0.10f, 1e-6f);
  EXPECT_EQ(windows->hold.frames(), 0);
  EXPECT_EQ(temp->totalPrice, 2000 + 750);
}

}  // namespace

namespace {

// Covers the sizing of a strip and its return to the start, which has to happen once at the call
// and once more after a delay.
TEST_F(CustomizeScreenTest, AStripIsSizedForItsItemsAndItsViewScrollsBackToTheStartTwice) {
  SceneObject& view = t.engine().CreateObject("View");
  view.AddComponent<engine::RectTransform>().sizeDelta = {400, 100};
  // View, viewport and strip are nested as a scroll view expects. Moving the owning pointers does
  // not move the objects, so rect stays a valid reference after the strip has been handed over.
  auto viewport = std::make_unique<SceneObject>("Viewport");
  viewport->AddComponent<engine::RectTransform>().sizeDelta = {400, 100};
  auto strip = std::make_unique<SceneObject>("Strip");
  auto& rect = strip->AddComponent<engine::RectTransform>();
  rect.sizeDelta = {10, 80};
  SceneObject& stripObject = viewport->AddChild(std::move(strip));
  view.AddChild(std::move(viewport));
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.content = &rect;

  // Seven items at 200 each make 1400, which replaces the initial width of 10.
  screen->StretchScrollHorizontal(&stripObject, 7, 200.0f);
  EXPECT_FLOAT_EQ(rect.sizeDelta.x, 1400.0f);
  EXPECT_FLOAT_EQ(rect.offsetMax().y, 0.0f);
  EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.0f);
  scroll.SetHorizontalNormalizedPosition(0.8f);  // the layout settling moves it
  // Long enough for the delayed second scroll, which must undo the 0.8 set above; one reset at the
  // call would leave the strip there.
  t.Seconds(0.3);
  EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.0f);
}

}  // namespace
