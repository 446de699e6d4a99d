/*
 * Plays the shipped garage through changes of screen and checks what is carried over from one to
 * the next. The base fixture supplies the taps, lookups and frame stepping, and the query added
 * here reads the controls now on screen. The tests share one pattern: reach a screen, leave or
 * hide it, then let frames pass before judging, because a control or camera left in the wrong
 * state may show it only as time runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiScreen.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/garage/CustomizeController.h"
#include "game/garage/PivotViewRig.h"
#include "game/vehicles/TempCustomize.h"
#include "tests/game/garage/ShippedGarage.h"

namespace {

/// The shipped garage played across its screens and back, as a player moves through it.
class GarageAcrossVisitsTest : public tarmac::test::ShippedGarage {
 protected:
  /// Whether a usable control labelled `label` is on the screen now.
  static bool Offered(const std::string& label) {
    // Text items are passed over, so a caption with the same words does not count as a control.
    for (const auto& item : engine::UiScreen::Shown())
      if (item.kind != engine::UiScreen::Item::Kind::Text && item.text == label && item.usable) return true;
    return false;
  }
};

TEST_F(GarageAcrossVisitsTest, TheRimColourButtonIsOfferedOnTheRimsMenuOnly) {
  Open("Customize");
  const struct {
    const char* menu;
    bool offered;
  } cases[] = {{"BodyParts", false}, {"Rims", true},  {"Tires", false},
               {"Interior", false},  {"Paint", false}, {"Rims", true}, {"Wrap", false}};
  // One visit walks through the whole table. Tires after Rims shows that the button goes away
  // again, and the second Rims shows that it comes back.
  for (const auto& c : cases) {
    Tap(std::string("Canvas/Panels/Customize/Screen/Sidebar/") + c.menu);
    t().Frames(5);
    EXPECT_EQ(Offered("RIM COLOR"), c.offered) << c.menu;
  }
}

TEST_F(GarageAcrossVisitsTest, BackInTheShowroomTheCameraIsOnTheShownVehiclesOrbitFromItsFirstFrame) {
  const struct {
    const char* menuButton;
    std::vector<const char*> wayBack;
  } cases[] = {{"Customize", {"Canvas/Panels/Customize/Back", "DialogCanvas/CustomizeDialog/Exit"}},
               {"Upgrades", {"Canvas/Panels/Upgrades/Back"}}};
  for (const auto& c : cases) {
    Restart();
    Next(1);
    ASSERT_EQ(game::Data::selectedVehicle, 1);
    Open(c.menuButton);
    for (const char* tap : c.wayBack) Tap(tap);
    engine::SceneObject& menu = Must("Canvas/Panels/MainMenu");
    engine::SceneObject& camera = Must("GarageSet/GarageCamera");
    const auto& orbit = *camera.GetComponent<game::PivotViewRig>();
    const engine::Transform& shown = *Must("GarageSet/Vehicles").transform().GetChild(1);
    int checked = 0;
    for (int frame = 0; frame < 180; ++frame) {
      t().Frames(1);
      // Frames before the main menu appears are not judged, so the first one checked is the first
      // on which the menu is active.
      if (!menu.activeSelf()) continue;
      ++checked;
      ASSERT_EQ(orbit.target.get(), &shown) << c.menuButton;
      // A camera on its orbit sits `distance` behind the target along its own view axis. Turning
      // (0, 0, -distance) by the camera's rotation gives that offset from the vehicle.
      const engine::Vector3 onOrbit =
          shown.position() + camera.transform().rotation() * engine::Vector3{0.0f, 0.0f, -orbit.distance};
      ASSERT_LT(engine::Vector3::Distance(camera.transform().position(), onOrbit), 0.01f)
          << c.menuButton << ", main-menu frame " << checked;
    }
    // Without this count the loop could pass with the menu never shown. Of 180 frames, at least 61
    // must have been checked.
    EXPECT_GT(checked, 60) << c.menuButton;
  }
}

TEST_F(GarageAcrossVisitsTest, AHeldControlStopsWhenItsPanelHides) {
  Open("Customize");
  const std::string screen = "Canvas/Panels/Customize/Screen/";
  auto& temp = *game::TempCustomize::instance;
  Tap(screen + "Sidebar/Tint");
  t().Frames(2);
  const float tint = temp.windowTint;
  // Plus held down, then the tint panel hides under the finger (another menu opens): the
  // panel never hears the finger lift.
  ASSERT_TRUE(ui.Press(Must(screen + "TintPanel/Plus")));
  // Called directly because the driver's finger is still down on Plus. The release then comes
  // after the panel has gone.
  game::CustomizeController::instance->ClickMenuItem(1);
  ui.Release();
  Tap(screen + "Sidebar/Tint");
  t().Frames(120);
  EXPECT_FLOAT_EQ(temp.windowTint, tint);
  EXPECT_EQ(TextOf(screen + "TintPanel/TintSlider/Value"), game::Helper::FormatDecimals2(tint));

  // The strip's scroll arrow held while its bar hides stops scrolling too.
  Tap(screen + "Sidebar/BodyParts");
  t().Frames(4);
  auto& strip = *Must(screen + "OptionBar").GetComponent<engine::ScrollRect>();
  ASSERT_TRUE(ui.Press(Must(screen + "OptionBar/ScrollRight")));
  t().Frames(3);
  game::CustomizeController::instance->ClickMenuItem(1);
  ui.Release();
  t().Frames(2);
  // The three held frames may have scrolled the strip, so it is put back to 0 after the release.
  // Movement seen after reopening would then come from a hold that survived.
  strip.SetHorizontalNormalizedPosition(0.0f);
  Tap(screen + "Sidebar/BodyParts");
  t().Frames(30);
  EXPECT_FLOAT_EQ(strip.horizontalNormalizedPosition(), 0.0f);
}

}  // namespace
