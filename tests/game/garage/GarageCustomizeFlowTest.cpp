/*
 * Drives the customising flow of the shipped garage through its real buttons, from the main menu
 * to the customise screen and back. Choices build up in a working copy, TempCustomize, and on a
 * separate vehicle under CustomizeVehicles; paying writes them to the save, while leaving by Exit
 * drops them. The tests therefore compare three places: the working copy, the save and the vehicle
 * on show. Screen changes take time, so steps that open or leave the customise screen are followed
 * by 1.5 seconds of frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/content/Project.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/packages/AnalyticsClient.h"
#include "engine/packages/ColorPicker.h"
#include "engine/packages/SocialClient.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/core/Data.h"
#include "game/core/SaveSystem.h"
#include "game/garage/OwnedVehiclesController.h"
#include "game/garage/PivotViewRig.h"
#include "game/vehicles/TempCustomize.h"
#include "game/vehicles/VehicleBuilder.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::SceneObject;
using game::SaveSystem;

/// The shipped garage from a fresh store (the first run's three trucks), played with the UI
/// driver as a player would.
class GarageCustomizeFlowTest : public ::testing::Test {
 protected:
  // The clients are reset before the project and scene load, so the garage does not start with
  // what an earlier test left in them.
  void SetUp() override {
    engine::SocialClient::Reset();
    engine::AnalyticsClient::Reset();
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
    Enter();
  }
  // These are statics that outlive the fixture. Without the reset, a vehicle picked in one test,
  // such as index 1 after browsing, would still be selected when the next one enters the garage.
  void TearDown() override {
    engine::Project::Reset();
    engine::Settings::Reset();
    engine::SocialClient::Reset();
    engine::AnalyticsClient::Reset();
    game::Data::selectedVehicle = -1;
  }
  // Also used in the middle of a test to enter the garage again on the same store. Objects found
  // before the call belong to the previous load and must be looked up afresh.
  void Enter() {
    ASSERT_TRUE(t.engine().LoadSceneNow("Garage"));
    t.Frames(2);
  }
  static SceneObject* Find(const std::string& path) { return engine::SceneManager::activeScene()->Find(path); }
  // GoogleTest's ASSERT macros need a function returning void, so a missing path is recorded with
  // EXPECT, which names it before the reference is formed.
  SceneObject& Must(const std::string& path) {
    SceneObject* o = Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  // A failed ASSERT here returns from Tap alone, and the calling test carries on with its next
  // line.
  void Tap(const std::string& path) {
    ASSERT_NE(Find(path), nullptr) << path;
    ASSERT_TRUE(ui.Click(*Find(path))) << path;
  }
  // Gives null for a slot past the end of the row, so callers check the result before using it.
  game::VehicleBuilder* RowVehicle(int slot) {
    SceneObject& row = Must("GarageSet/Vehicles");
    return slot < row.childCount() ? row.GetChild(slot)->GetComponent<game::VehicleBuilder>() : nullptr;
  }

  tarmac::test::TestEngine t;
  engine::UiDriver ui;
};

TEST_F(GarageCustomizeFlowTest, TheMainMenuShowsTheOwnedRowWithBrowseButtons) {
  ASSERT_EQ(Must("GarageSet/Vehicles").childCount(), 3);
  EXPECT_EQ(game::Data::selectedVehicle, 0);
  EXPECT_TRUE(Must("Canvas/Panels/MainMenu/Showroom/Next").activeSelf());
  // The row does not wrap round: at index 0 there is nothing before it, so Previous stays hidden
  // until Next has been tapped.
  EXPECT_FALSE(Must("Canvas/Panels/MainMenu/Showroom/Previous").activeSelf());
  Tap("Canvas/Panels/MainMenu/Showroom/Next");
  EXPECT_EQ(game::Data::selectedVehicle, 1);
  EXPECT_TRUE(Must("Canvas/Panels/MainMenu/Showroom/Previous").activeSelf());
}

TEST_F(GarageCustomizeFlowTest, OnlyADragThatBeginsOnTheTouchAreaTurnsTheCamera) {
  SceneObject& camera = Must("GarageSet/GarageCamera");
  t.Frames(5);
  const float yaw = camera.transform().eulerAngles().y;
  // Released far off the button, so it is no click either.
  ASSERT_TRUE(ui.Drag(Must("Canvas/Panels/MainMenu/UnlockBar/UnlockedBar/Play"), {0, 0}, {0, 600}, 10));
  ASSERT_TRUE(Must("Canvas/Panels/MainMenu").activeSelf());
  // Frames after the release give any turning speed picked up by the drag time to show in the yaw.
  t.Frames(30);
  EXPECT_NEAR(camera.transform().eulerAngles().y, yaw, 0.01f);
  engine::LogCapture log;
  // If the driver refuses the drag, the last captured log line is printed as the reason. The test
  // for an empty log is needed because back() on an empty container is undefined.
  ASSERT_TRUE(ui.Drag(Must("Canvas/TouchArea"), {0, 100}, {200, 100}, 10)) << (log.lines().empty() ? std::string() : log.lines().back().text);
  EXPECT_FALSE(game::PivotViewRig::canDrag);  // the drag has ended
  t.Frames(30);
  // Yaw wraps at 360, so the angles are compared by DeltaAngle. Going from 2 to 358 is a turn of
  // 4, where plain subtraction would claim 356.
  EXPECT_GT(std::abs(engine::Mathf::DeltaAngle(yaw, camera.transform().eulerAngles().y)), 5.0f);
}

TEST_F(GarageCustomizeFlowTest, ACustomisationPaidInMoneyIsWhatTheVehicleShowsAfterARestart) {
  SaveSystem::AddMoney(100000, true);
  Tap("Canvas/Panels/MainMenu/Customize");
  t.Seconds(1.5);
  ASSERT_TRUE(Must("Canvas/Panels/Customize").activeSelf());
  ASSERT_EQ(Must("GarageSet/CustomizeVehicles").childCount(), 1);
  EXPECT_TRUE(Must("Canvas/Panels/Customize/Screen/PaintBar").activeSelf());
  // Nothing has been changed yet, so the bill is zero and the button shows a word instead of a
  // sum.
  EXPECT_EQ(Must("Canvas/Panels/Customize/Screen/PayMoney/Label").GetComponent<engine::Text>()->text, "FREE");

  Must("Canvas/Panels/Customize/Screen/SidePanels/BodyPaint/BodyPicker").GetComponent<engine::ColorPicker>()->Pick(engine::Color::red());
  Tap("Canvas/Panels/Customize/Screen/PaintBar/Metallic");
  Tap("Canvas/Panels/Customize/Screen/Sidebar/Tint");
  t.Frames(1);
  Tap("Canvas/Panels/Customize/Screen/TintPanel/Plus");
  Tap("Canvas/Panels/Customize/Screen/Sidebar/Wrap");
  Tap("Canvas/Panels/Customize/Screen/WrapPanel/NextWrap");

  game::TempCustomize* temp = game::TempCustomize::instance.get();
  ASSERT_NE(temp, nullptr);
  // The bill, tint and wrap are copied out before paying, so that the saved values can be compared
  // with what was chosen even after the garage has been loaded again.
  const int bill = temp->totalPrice;
  // 750 + 10000 + 2750 + 2750 = 16250, the same sum that the label must show with its dollar sign
  // and separator.
  EXPECT_EQ(bill, 750 + 10000 + (2000 + 750) + (2000 + 750));  // paint, metallic, tint, wrap of slot 0
  const std::string shown = Must("Canvas/Panels/Customize/Screen/PayMoney/Label").GetComponent<engine::Text>()->text;
  EXPECT_EQ(shown, "$16,250");
  const float tint = temp->windowTint;
  const int wrap = temp->wrap;

  Tap("Canvas/Panels/Customize/Screen/PayMoney");
  // The money goes at the tap, before the screen has had time to change: 100000 - 16250 leaves
  // 83750.
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 100000 - bill);
  t.Seconds(1.5);
  EXPECT_TRUE(Must("Canvas/Panels/MainMenu").activeSelf());
  EXPECT_EQ(Must("GarageSet/CustomizeVehicles").childCount(), 0);

  // Loading the scene again builds the row anew, so the look checked below has to come from the
  // save and not from objects painted earlier.
  Enter();  // the next entry into the garage
  game::VehicleBuilder* shownVehicle = RowVehicle(0);
  ASSERT_NE(shownVehicle, nullptr);
  t.Frames(1);
  EXPECT_EQ(shownVehicle->GetCurrentBodyColor(), "#FF0000");
  EXPECT_EQ(SaveSystem::OwnedVehicleMetallicActiveGet(0), 1);
  EXPECT_FLOAT_EQ(SaveSystem::OwnedVehicleGetWindowsTint(0), tint);
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(0, "Wrap"), wrap);
  // Checked a second time because entering the garage must not charge for the customisation again.
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 100000 - bill);
}

TEST_F(GarageCustomizeFlowTest, EachMenuShowsItsOwnSidePanelAndTracksRefuseRimsWithTheirDialog) {
  Tap("Canvas/Panels/MainMenu/Customize");
  t.Seconds(1.5);
  const std::string side = "Canvas/Panels/Customize/Screen/SidePanels/";
  EXPECT_TRUE(Must(side + "BodyPaint").activeSelf());
  EXPECT_FALSE(Must(side + "Smoke").activeSelf());
  Tap("Canvas/Panels/Customize/Screen/Sidebar/Smoke");
  EXPECT_TRUE(Must(side + "Smoke").activeSelf());
  EXPECT_FALSE(Must(side + "BodyPaint").activeSelf());
  Must(side + "Smoke/SmokePicker").GetComponent<engine::ColorPicker>()->Pick(engine::Color::blue());
  // The smoke colour carries its alpha as a fourth byte: 0x33 is 51 of 255, or 0.2. The body
  // colour in the paid test has three bytes and no alpha.
  EXPECT_EQ(game::TempCustomize::instance->smokeColor, "#0000FF33");

  // The flag is set on the vehicle being customised, not on the one in the showroom row, since the
  // Rims menu is expected to go by the former.
  Must("GarageSet/CustomizeVehicles").GetChild(0)->GetComponent<game::VehicleBuilder>()->tracksEnabled = true;
  // The tap itself has to succeed: the button stays clickable, and the refusal comes as a dialog.
  Tap("Canvas/Panels/Customize/Screen/Sidebar/Rims");
  EXPECT_TRUE(Must("DialogCanvas/Dialog").activeInHierarchy());
  EXPECT_EQ(Must("DialogCanvas/Dialog/Text").GetComponent<engine::Text>()->text,
            "Tracks are fitted, so rims and tyres are off limits. Take the tracks off first.");
  // A refused menu must leave the previous one in place, so the smoke panel is still open behind
  // the dialog.
  EXPECT_TRUE(Must(side + "Smoke").activeSelf());
}

TEST_F(GarageCustomizeFlowTest, LeavingWithExitDropsTheWorkingCopyAndTheVehicleShowsItsSavedLook) {
  // Read before anything is touched, as the reference for both the save and the rebuilt vehicle.
  const std::string saved = SaveSystem::OwnedVehicleGetBodyColor(0);
  Tap("Canvas/Panels/MainMenu/Customize");
  t.Seconds(1.5);
  Must("Canvas/Panels/Customize/Screen/SidePanels/BodyPaint/BodyPicker").GetComponent<engine::ColorPicker>()->Pick(engine::Color::blue());
  Tap("Canvas/Panels/Customize/Back");
  // With an unpaid change, Back asks first; the screen is left through the dialog's Exit button.
  ASSERT_TRUE(Must("DialogCanvas/CustomizeDialog").activeInHierarchy());
  Tap("DialogCanvas/CustomizeDialog/Exit");
  t.Seconds(1.5);
  EXPECT_TRUE(Must("Canvas/Panels/MainMenu").activeSelf());
  // The working copy object is still there after leaving, but it must no longer count as changed.
  EXPECT_FALSE(game::TempCustomize::instance->modified);
  EXPECT_EQ(SaveSystem::OwnedVehicleGetBodyColor(0), saved);
  Tap("Canvas/Panels/MainMenu/Customize");
  t.Seconds(1.5);
  SceneObject& parent = Must("GarageSet/CustomizeVehicles");
  // Exactly one child means the vehicle painted blue on the first visit was not left beside the
  // new one.
  ASSERT_EQ(parent.childCount(), 1);
  t.Frames(1);
  EXPECT_EQ(parent.GetChild(0)->GetComponent<game::VehicleBuilder>()->GetCurrentBodyColor(), saved);
}

}  // namespace
