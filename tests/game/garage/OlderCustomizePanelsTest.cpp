/*
 * Opens the single-purpose rims, tyres, body, paint and wrap panels and checks what they write to
 * the shared working copy, `TempCustomize`, and to the vehicle standing in the garage set. `SetUp`
 * enters the customise screen and takes the working copy from there. A test then calls `Open`,
 * which sets `root` and `car`; `Text` and `Press` build their paths on `root`, so they have to
 * come after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Project.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/packages/AnalyticsClient.h"
#include "engine/packages/ColorPicker.h"
#include "engine/packages/SocialClient.h"
#include "engine/platform/Settings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/core/Data.h"
#include "game/core/SaveSystem.h"
#include "game/garage/PositionCamera.h"
#include "game/garage/Wraps.h"
#include "game/vehicles/TempCustomize.h"
#include "game/vehicles/VehicleBuilder.h"
#include "game/vehicles/WrapHolder.h"
#include "tests/game/garage/ShippedGarage.h"

namespace {

using engine::SceneObject;
using game::SaveSystem;
using game::TempCustomize;

/// The shipped garage: a customisation of owned slot 0 started from the main menu, then one of
/// the older single-purpose panels opened with its button on the customise screen.
class OlderCustomizePanelsTest : public tarmac::test::ShippedGarage {
 protected:
  // The base `SetUp` has to run first because it creates the engine and loads the garage. The call
  // to `Open` is qualified because the two-argument `Open` below hides the fixture's one-argument
  // version.
  void SetUp() override {
    ShippedGarage::SetUp();
    ShippedGarage::Open("Customize");
    temp = TempCustomize::instance.get();
    ASSERT_NE(temp, nullptr);
  }
  /// Opens an older panel from the customise screen; `panel` is its name under Canvas/Panels.
  void Open(const std::string& button, const std::string& panel) {
    // The button and the panel it opens can have different names, such as "RimShop" and "Rims",
    // which is why both are passed.
    Tap("Canvas/Panels/Customize/" + button);
    // Lets the panel switch run to its end before the screen is required to be active and the
    // vehicle is looked up.
    t().Seconds(1.5);
    root = "Canvas/Panels/" + panel + "/Screen";
    ASSERT_TRUE(Must(root).activeInHierarchy());
    car = Must("GarageSet/CustomizeVehicles").GetChild(0)->GetComponent<game::VehicleBuilder>();
    ASSERT_NE(car, nullptr);
  }
  // Reads the text component on the object itself. Unlike `TextOf` it does not fall back to a
  // child label, so it suits plain texts and not button captions.
  std::string Text(const std::string& path) { return Must(root + "/" + path).GetComponent<engine::Text>()->text; }
  void Press(const std::string& path) { Tap(root + "/" + path); }

  // Borrowed from the singleton and from the scene, not owned. A new `Restart` would replace the
  // engine and leave both pointers stale.
  TempCustomize* temp = nullptr;
  game::VehicleBuilder* car = nullptr;
  std::string root;
};

TEST_F(OlderCustomizePanelsTest, TheRimsPanelStepsEachAxleAroundItsListWithPricesAndKeepsTheOtherAxlesColour) {
  Open("RimShop", "Rims");
  EXPECT_EQ(Text("Price"), "Owned");
  Press("Previous");  // from rim 0 round to the last of three
  EXPECT_EQ(temp->frontRims, 2);
  EXPECT_EQ(Text("Price"), std::to_string(PriceOf(*car->frontRimsL[2])));
  EXPECT_TRUE(car->frontRimsL[2]->activeSelf());
  // From the last rim, 2, this goes round to 0; the next press moves on to rim 1.
  Press("Next");
  EXPECT_EQ(temp->frontRims, 0);
  Press("Next");
  EXPECT_EQ(Text("Price"), std::to_string(PriceOf(*car->frontRimsL[1])));

  // Both axles share one picker. The front colour is noted before the switch to the rear, so that
  // a pick made for the rear, or the switch back, cannot alter it unnoticed.
  const std::string front = temp->frontRimsColor;
  Press("FrontRear/Rear");
  Must(root + "/RimPicker").GetComponent<engine::ColorPicker>()->Pick({0, 1, 0, 1});
  EXPECT_EQ(temp->rearRimsColor, "#00FF00");
  Press("FrontRear/Front");
  EXPECT_EQ(temp->frontRimsColor, front);
  EXPECT_EQ(temp->rearRimsColor, "#00FF00");
  // The front axle stands at rim 1 by now, so a rear index still at 0 shows that the steps did not
  // reach the other axle.
  EXPECT_EQ(temp->rearRims, 0);
}

TEST_F(OlderCustomizePanelsTest, TheTyresPanelWritesTheShownAxleOnly) {
  Open("TireShop", "Tires");
  EXPECT_EQ(Text("Price"), "Owned");
  Press("FrontRear/Rear");
  Press("Next");
  EXPECT_EQ(temp->rearTires, 1);
  EXPECT_EQ(temp->frontTires, 0);
  EXPECT_EQ(Text("Price"), std::to_string(PriceOf(*car->rearTiresL[1])));
  // The second step leads from tyre 1 back to 0, the owned one, so the price gives way to "Owned"
  // again.
  Press("Next");
  EXPECT_EQ(temp->rearTires, 0);
  EXPECT_EQ(Text("Price"), "Owned");
}

TEST_F(OlderCustomizePanelsTest, TheBodyPanelNamesEachGroupTurnsTheCameraAndHidesTheColourButtonWhereNoColourGoes) {
  Open("BodyParts", "BodyParts");
  auto* camera = Must("GarageSet/GarageCamera").GetComponent<game::PositionCamera>();
  // What the panel shows for one body group: its caption, the angle the camera is sent to, and
  // whether the colour button is up.
  struct Case {
    std::string label;
    float yaw;
    bool colour;
  };
  // Rows stand in the order in which `NextGroup` visits the groups. Counting from 0, the spare
  // wheel is row 6, the same index the next test uses for `bodyMods`.
  const Case groups[] = {{"FRONT BUMPERS", 160, true}, {"REAR BUMPERS", 340, true}, {"FENDERS", 120, true},
                         {"RUNNING BOARDS", 90, true},  {"LIGHTS", 180, true},       {"WINCH", 170, false},
                         {"SPARE WHEEL", 320, false},   {"EXHAUSTS", 300, true},     {"SEATS", 90, true},
                         {"STEERING WHEEL", 90, true}};
  for (const Case& c : groups) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Text("Group"), c.label);
    // Compares the angle the camera is heading for, so no frames need to pass for the turn to
    // finish.
    EXPECT_FLOAT_EQ(camera->targetAngle, c.yaw);
    EXPECT_EQ(Must(root + "/ColorButton").activeSelf(), c.colour);
    // The press after the tenth row goes round to the first group, which is checked below the
    // loop.
    Press("NextGroup");
  }
  EXPECT_EQ(Text("Group"), "FRONT BUMPERS");
  Press("PreviousGroup");
  EXPECT_EQ(Text("Group"), "STEERING WHEEL");
}

TEST_F(OlderCustomizePanelsTest, TheBodyPanelStepsVariantsWithPlainPricesAndColoursTheFirstMaterial) {
  Open("BodyParts", "BodyParts");
  // Unlike the customise screen, a free variant never bought reads its price.
  EXPECT_EQ(Text("Price"), "0");
  Press("PreviousPart");  // round to the last bumper
  EXPECT_EQ(temp->bodyMods[0], 2);
  SceneObject* offroad = car->bodyMods[0]->FindChild("Offroad");
  EXPECT_EQ(Text("Price"), std::to_string(PriceOf(*offroad)));
  EXPECT_TRUE(offroad->activeSelf());
  // Stepping to a variant must also hide the one shown before, or two bumpers would overlap.
  EXPECT_FALSE(car->bodyMods[0]->FindChild("Stock")->activeSelf());
  Press("ColorButton");
  ASSERT_TRUE(Must(root + "/SidePanels/PartColor").activeSelf());
  Must(root + "/SidePanels/PartColor/PartPicker").GetComponent<engine::ColorPicker>()->Pick({1, 0, 0, 1});
  EXPECT_EQ(temp->bodyModColors[0], "#FF0000");
  // Reads the colour back from the first material on the vehicle, so the pick is proved to reach
  // the model as well as the "#FF0000" kept in the working copy.
  EXPECT_EQ(offroad->GetComponent<engine::MeshRenderer>()->materials()[0]->GetColor("_Color"), (engine::Color{1, 0, 0, 1}));

  // The spare wheel: each variant is dressed as the spare; the shown side panel goes.
  for (int i = 0; i < 6; ++i) Press("NextGroup");
  ASSERT_EQ(Text("Group"), "SPARE WHEEL");
  EXPECT_FALSE(Must(root + "/SidePanels/PartColor").activeSelf());
  Press("NextPart");
  EXPECT_EQ(temp->bodyMods[6], 1);
  // The builder's spare wheel reference must follow the chosen variant and point at the "Spare"
  // object within that group.
  EXPECT_EQ(car->spareWheel.get(), car->bodyMods[6]->FindChild("Spare"));
  EXPECT_EQ(Text("Price"), std::to_string(PriceOf(*car->bodyMods[6]->GetChild(1))));
}

TEST_F(OlderCustomizePanelsTest, ThePaintPanelPaintsTheWorkingCopyWithTheSavedFinish) {
  // The saved finish is set to 1 and the working copy's to 0 before the panel opens. With the two
  // differing, the last check shows that a colour pick leaves the working copy's value alone.
  SaveSystem::OwnedVehicleMetallicActiveSet(0, 1);
  temp->bodyColorMetallic = 0;
  Open("PaintShop", "Paint");
  Must(root + "/BodyPicker").GetComponent<engine::ColorPicker>()->Pick({0, 0, 1, 1});
  EXPECT_EQ(temp->bodyColor, "#0000FF");
  EXPECT_EQ(car->GetCurrentBodyColor(), "#0000FF");
  EXPECT_EQ(temp->bodyColorMetallic, 0);
}

TEST_F(OlderCustomizePanelsTest, TheWrapPanelStepsWrapsWithoutTheVehiclesLimitAndItsSlidersStopAtTheirEnds) {
  Open("WrapShop", "Wraps");
  auto* wraps = Must(root).GetComponent<game::Wraps>();
  auto* slider = Must(root + "/WrapSlider").GetComponent<engine::Slider>();
  const int count = static_cast<int>(game::WrapHolder::instance->wraps.size());
  // With more than two wraps, the last one, its neighbour and wrap 0 are distinct, so a stop at
  // the end cannot be confused with going round.
  ASSERT_GT(count, 2);
  EXPECT_FALSE(slider->interactable);
  // In this mode the slider stands for a wrap index, and indices run from 0 to count - 1.
  EXPECT_FLOAT_EQ(slider->maxValue(), static_cast<float>(count - 1));

  // Mode 0: plus stops on the last wrap; next goes round to wrap 0.
  temp->wrap = count - 1;
  // Goes straight to the last wrap by setting the index in both the working copy and the panel;
  // entering mode 0 again then makes the panel take it up.
  wraps->activeWrap = count - 1;
  wraps->ClickButon(0);
  Press("Plus");
  EXPECT_EQ(temp->wrap, count - 1);
  Press("NextWrap");
  EXPECT_EQ(temp->wrap, 0);
  Press("PreviousWrap");
  EXPECT_EQ(temp->wrap, count - 1);

  // Mode 1: tile X runs 0 to 10; a plus from 9.98 stops at 10 and shows it.
  Press("Modes/TILEX");
  EXPECT_TRUE(slider->interactable);
  EXPECT_FLOAT_EQ(slider->maxValue(), 10.0f);
  ASSERT_TRUE(ui.SetSlider(*slider, 9.98f));
  EXPECT_FLOAT_EQ(temp->wrapTileX, 9.98f);
  Press("Plus");
  EXPECT_FLOAT_EQ(temp->wrapTileX, 10.0f);
  EXPECT_EQ(Text("WrapSlider/Value"), "10");

  // A held minus steps on its click and on frames 10, 15 and 20 of a 22-frame hold.
  Press("Modes/OFFSETX");
  ASSERT_TRUE(ui.SetSlider(*slider, 1.0f));
  ASSERT_TRUE(ui.Hold(Must(root + "/Minus"), 22));
  // Four steps of 0.05 take 1.0 down to 0.8. The tolerance covers the rounding of repeated float
  // subtraction.
  EXPECT_NEAR(temp->wrapOffsetX, 1.0f - 4 * 0.05f, 1e-4f);
  // Tile X keeps the 10 it was given earlier, so steps in the offset mode do not leak into the
  // field of the previous mode.
  EXPECT_FLOAT_EQ(temp->wrapTileX, 10.0f);

  // The picker is used while the offset mode is still selected, so the wrap colour does not depend
  // on returning to mode 0.
  Must(root + "/WrapPicker").GetComponent<engine::ColorPicker>()->Pick({1, 1, 0, 1});
  EXPECT_EQ(temp->wrapColor, "#FFFF00");
}

}  // namespace
