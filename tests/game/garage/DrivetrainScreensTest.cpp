/*
 * Works the axle screen and the tuning tab of the garage by taps, and compares their texts with
 * the saved store and the Suspension of the vehicle on show. The link between the two screens is
 * the installed axle index: the axle screen writes it, and the tuning tab stores its values and
 * stages under names built from it, such as FrontAxle2_Damping. Tests that change saved data by
 * hand do so before a screen is opened or reopened, since opening is when it is read. One test
 * needs no garage and calculates slider ranges directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Project.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/core/SceneController.h"
#include "game/garage/DrivetrainTune.h"
#include "game/garage/FrontRearButtons.h"
#include "game/vehicles/Suspension.h"
#include "game/vehicles/VehicleType.h"
#include "tests/game/garage/ShippedGarage.h"
#include "tests/support/ShippedPrices.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::SceneObject;
using game::SaveSystem;
using game::Suspension;
using tarmac::test::ShippedPrices;

// The numbers are the panel indexes that SwitchScene takes.
constexpr int kAxlesPanel = 7;
constexpr int kTuningPanel = 8;
// Both paths end in a slash, so child names are appended without one; reaching the screen object
// itself means cutting it off.
constexpr const char* kAxles = "Canvas/Panels/Axles/Screen/";
constexpr const char* kTuning = "Canvas/Panels/Suspension/Screen/";

/// The shipped garage from a fresh store (the first run's three trucks, slot 0 selected), with
/// the drivetrain screen and the tuning tab opened through the panel switcher.
class DrivetrainScreensTest : public tarmac::test::ShippedGarage {
 protected:
  /// The garage entered again, on the same store.
  void Enter() {
    ASSERT_TRUE(t().engine().LoadSceneNow("Garage"));
    // Gives the new scene's objects time to start before a test uses them.
    t().Frames(2);
  }
  /// Adds an owned record of the catalogue's first vehicle of `type` (the next slot).
  static void Own(game::VehicleType type, const std::string& name) {
    // The setters take no slot. Raising the number comes last and completes the record, so the
    // next call fills the slot after it: with three trucks owned, three calls fill slots 3, 4 and
    // 5.
    SaveSystem::OwnedVehicleSetIndex(0);
    SaveSystem::OwnedVehicleSetName(name);
    SaveSystem::OwnedVehicleSetType(type);
    SaveSystem::SetOwnedVehiclesNumber();
  }
  // Hides the base class's Open that takes a panel name, so inside this fixture panels are opened
  // by number only.
  void Open(int panel, int slot = 0) {
    // Chosen before the switch, because the panel shows the selected vehicle when it opens.
    // Leaving out the slot always selects slot 0 again.
    game::Data::selectedVehicle = slot;
    Must("Canvas").GetComponent<game::SceneController>()->SwitchScene(panel);
    t().Seconds(2);
  }
  // Looked up afresh on each call, since a rebuild replaces the vehicle and a kept reference would
  // dangle. The count check catches an old vehicle left beside the new one.
  Suspension& Shown() {
    SceneObject& parent = Must("GarageSet/CustomizeVehicles");
    EXPECT_EQ(parent.childCount(), 1);
    return *parent.GetChild(0)->GetComponent<Suspension>();
  }
  // The true argument asks for the float reading; whole-number settings such as FrontAxle or
  // Damping are read without it. A name that was never stored reads as 0, which the tests use to
  // tell that no default has been written.
  static float StoredFloat(const std::string& name, int slot = 0) {
    return SaveSystem::OwnedVehicleGetCustomization(slot, name, true);
  }
  bool DialogShown() { return Must("DialogCanvas/Dialog").activeInHierarchy(); }
};

TEST_F(DrivetrainScreensTest, TheAxleScreenBrowsesEachAxlesTypesRoundAndSetsThemOnTheVehicle) {
  Open(kAxlesPanel);
  EXPECT_EQ(TextOf(std::string(kAxles) + "MenuTitle"), "CHANGE AXLE");
  auto* item = Must(std::string(kAxles) + "Sidebar/ChangeAxle").GetComponent<engine::Image>();
  ASSERT_NE(item->sprite, nullptr);
  EXPECT_EQ(item->sprite->name(), "SidebarActive");

  struct Step {
    const char* tap;  // nothing: the screen as it opened
    const char* title;
    int axle;  // the shown axle, priced at the front or the rear
    bool atFront;
    Suspension::SuspensionType front, rear;
  };
  using T = Suspension::SuspensionType;
  // The front has three types: Next goes 0, 1, 2 and back to 0, and Previous from 0 gives 2. The
  // rear has two, so Previous from 0 gives 1. Changing the view keeps both choices: the front is
  // still Trophy while the rear is browsed, and its title returns at the end.
  const Step steps[] = {
      {nullptr, "SOLID", 0, true, T::Solid, T::Solid},
      {"Next", "INDEPENDENT", 1, true, T::Independent, T::Solid},
      {"Next", "CHAMPION", 2, true, T::Trophy, T::Solid},
      {"Next", "SOLID", 0, true, T::Solid, T::Solid},
      {"Previous", "CHAMPION", 2, true, T::Trophy, T::Solid},
      {"FrontRear/Rear", "SOLID", 0, false, T::Trophy, T::Solid},
      {"Previous", "SOLID MASTER", 1, false, T::Trophy, T::SolidPro},
      {"Next", "SOLID", 0, false, T::Trophy, T::Solid},
      {"FrontRear/Front", "CHAMPION", 2, true, T::Trophy, T::Solid},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.tap ? s.tap : "opened");
    // The first row has no tap and checks the screen as it opened.
    if (s.tap) Tap(std::string(kAxles) + s.tap);
    // The price depends on the axle's index and on the end it is fitted to, so index 0 is looked
    // up separately for front and rear.
    const int price = ShippedPrices::Axle(s.axle, s.atFront);
    EXPECT_EQ(TextOf(std::string(kAxles) + "AxleTitle"), s.title);
    EXPECT_EQ(TextOf(std::string(kAxles) + "InstallMoney/Label"), "$" + std::to_string(price));
    EXPECT_EQ(TextOf(std::string(kAxles) + "InstallGold/Label"), std::to_string(game::Helper::MoneyToGold(price)));
    // Both ends are checked at every step, so browsing one axle can never quietly change the
    // other.
    EXPECT_EQ(Shown().suspensionFront, s.front);
    EXPECT_EQ(Shown().suspensionRear, s.rear);
  }
  // The switch shows the axle worked on.
  const auto& frontRear = *Must(std::string(kAxles) + "FrontRear").GetComponent<game::FrontRearButtons>();
  // With two equal colours the checks below would pass whatever the switch did.
  ASSERT_NE(frontRear.activeBgColor, frontRear.inactiveBgColor);
  const auto* front = Must(std::string(kAxles) + "FrontRear/Front").GetComponent<engine::Image>();
  const auto* rear = Must(std::string(kAxles) + "FrontRear/Rear").GetComponent<engine::Image>();
  EXPECT_EQ(front->color, frontRear.activeBgColor);
  EXPECT_EQ(rear->color, frontRear.inactiveBgColor);
  Tap(std::string(kAxles) + "FrontRear/Rear");
  EXPECT_EQ(rear->color, frontRear.activeBgColor);
  EXPECT_EQ(front->color, frontRear.inactiveBgColor);

  // Browsing installs nothing.
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(0, "FrontAxle"), 0);
  // Index 0 is still saved at both ends although other types were shown on the vehicle: browsing
  // only previews.
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(0, "RearAxle"), 0);
}

TEST_F(DrivetrainScreensTest, AnIndexShownForTheFirstTimeGetsItsDefaultsOnceAndTheInstalledValuesStay) {
  Open(kAxlesPanel);
  // The installed rear index 0 was loaded (and so defaulted) by the vehicle; tuned since.
  SaveSystem::OwnedVehicleSetCustomization(0, "RearAxle0_SpringForce", 31000.0f);
  // Confirms the starting point: rear index 1 has not been shown yet, so nothing is stored for it.
  EXPECT_EQ(StoredFloat("RearAxle1_Travel"), 0.0f);

  Tap(std::string(kAxles) + "FrontRear/Rear");
  // Showing index 1 for the first time is what writes its defaults, without any purchase.
  Tap(std::string(kAxles) + "Next");
  EXPECT_FLOAT_EQ(StoredFloat("RearAxle1_AxisWidth"), 0.0f);
  EXPECT_FLOAT_EQ(StoredFloat("RearAxle1_SpringForce"), 25000.0f);
  EXPECT_FLOAT_EQ(StoredFloat("RearAxle1_Travel"), 0.2f);
  EXPECT_FLOAT_EQ(StoredFloat("RearAxle1_ShockSize"), 0.5f);
  EXPECT_EQ(StoredFloat("FrontAxle1_Travel"), 0.0f) << "the front axle was not browsed to index 1";

  // A value that differs from the default of 25000, so a second writing of the defaults would be
  // visible.
  SaveSystem::OwnedVehicleSetCustomization(0, "RearAxle1_SpringForce", 27000.0f);
  // With two rear types, two steps go from 1 to 0 and back to 1, which shows index 1 a second
  // time.
  Tap(std::string(kAxles) + "Next");
  Tap(std::string(kAxles) + "Next");
  EXPECT_FLOAT_EQ(StoredFloat("RearAxle1_SpringForce"), 27000.0f) << "defaults are written once";
  EXPECT_FLOAT_EQ(StoredFloat("RearAxle0_SpringForce"), 31000.0f);
  // Index 1 is on show and holds 27000, yet the vehicle runs on the values of the installed index
  // 0. A preview changes the type, not the tuning.
  EXPECT_FLOAT_EQ(Shown().springForceRear, 31000.0f) << "the installed rear index drives the values";
}

TEST_F(DrivetrainScreensTest, InstallingChargesMoneyOrGoldOnceAndRefusesWithoutFunds) {
  Open(kAxlesPanel);
  Tap(std::string(kAxles) + "Next");  // front INDEPENDENT
  const int price = ShippedPrices::Axle(1);
  // Passing true replaces the balance where a plain call adds to it. One short of the price is the
  // largest sum that must still be refused.
  SaveSystem::AddMoney(price - 1, true);
  Tap(std::string(kAxles) + "InstallMoney");
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), price - 1);
  // A refusal changes neither the balance nor the saved axle, and the label goes on showing the
  // price.
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(0, "FrontAxle"), 0);
  EXPECT_EQ(TextOf(std::string(kAxles) + "InstallMoney/Label"), "$" + std::to_string(price));
  // The dialog is dismissed before the next taps on the screen below it.
  Tap("DialogCanvas/Dialog/OK");

  SaveSystem::AddMoney(1);
  Tap(std::string(kAxles) + "InstallMoney");
  // The added 1 makes the balance equal to the price, and that is enough: the purchase leaves
  // exactly 0.
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 0);
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(0, "FrontAxle"), 1);
  EXPECT_EQ(TextOf(std::string(kAxles) + "InstallMoney/Label"), "OWNED");
  EXPECT_EQ(TextOf(std::string(kAxles) + "InstallGold/Label"), "OWNED");

  // Back to the stock axle (free), then the owned one again for nothing.
  Tap(std::string(kAxles) + "Previous");
  // The balance is 0, so this works only because the stock axle costs nothing.
  Tap(std::string(kAxles) + "InstallMoney");
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(0, "FrontAxle"), 0);
  Tap(std::string(kAxles) + "Next");
  // A type bought with money is owned for the gold button too, and an empty gold balance does not
  // stop it from being fitted again.
  Tap(std::string(kAxles) + "InstallGold");
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(0, "FrontAxle"), 1);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 0);
  EXPECT_EQ(SaveSystem::GetCurrentGold(), 0);

  // Gold: a hundredth of the money price.
  Tap(std::string(kAxles) + "Next");  // CHAMPION
  const int gold = game::Helper::MoneyToGold(ShippedPrices::Axle(2));
  SaveSystem::AddGold(gold - 1, true);
  Tap(std::string(kAxles) + "InstallGold");
  EXPECT_TRUE(DialogShown());
  // The refused purchase leaves the axle fitted before it, index 1, in place.
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(0, "FrontAxle"), 1);
  Tap("DialogCanvas/Dialog/OK");
  SaveSystem::AddGold(gold + 30, true);
  Tap(std::string(kAxles) + "InstallGold");
  // The balance was replaced by the price plus 30, so the 30 left shows a single charge.
  EXPECT_EQ(SaveSystem::GetCurrentGold(), 30);
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(0, "FrontAxle"), 2);

  // The next visit opens on the installed indexes.
  Open(0);
  Open(kAxlesPanel);
  EXPECT_EQ(TextOf(std::string(kAxles) + "AxleTitle"), "CHAMPION");
  EXPECT_EQ(Shown().suspensionFront, Suspension::SuspensionType::Trophy);
}

// Vehicles of these kinds have one suspension, so there is nothing to browse, switch or buy, and
// only a title remains.
TEST_F(DrivetrainScreensTest, ASingleSuspensionVehicleIsTitledByItsKindWithNoChoiceShown) {
  struct Case {
    game::VehicleType type;
    const char* name;
    const char* title;
  };
  const Case cases[] = {{game::VehicleType::ATV, "Car4", "ATV SUSPENSION"},
                        {game::VehicleType::SxS, "Car5", "SxS SUSPENSION"},
                        {game::VehicleType::Crawler, "Car6", "CRAWLER SUSPENSION"}};
  for (const Case& c : cases) Own(c.type, c.name);
  // The records are added after the garage was loaded, so the scene is loaded again to take them
  // up.
  Enter();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].name);
    // The three new vehicles follow the three trucks of the first run, in slots 3 to 5.
    Open(kAxlesPanel, 3 + i);
    EXPECT_EQ(TextOf(std::string(kAxles) + "AxleTitle"), cases[i].title);
    // Every control that would offer a choice is checked, the two axle buttons separately.
    for (const char* hidden : {"InstallMoney", "InstallGold", "FrontRear/Front", "FrontRear/Rear", "Previous", "Next"})
      EXPECT_FALSE(Must(std::string(kAxles) + hidden).activeSelf()) << hidden;
    Open(0);
  }
  // A truck shows the choice again.
  Open(kAxlesPanel, 0);
  // The controls are hidden, not removed, and must come back once a truck is selected.
  EXPECT_TRUE(Must(std::string(kAxles) + "Next").activeSelf());
  EXPECT_TRUE(Must(std::string(kAxles) + "InstallMoney").activeSelf());
}

// One row of the range table. When shown is false the option does not exist for that axle, and the
// remaining numbers are not compared.
struct RangeCase {
  const char* what;
  int option;
  bool front;
  int stage;
  bool shown;
  bool whole;
  float min, max, step;
};

// Stage 0 opens one fifth of the way to the limit and stage 4 all of it. Width runs from 0.1 to
// 0.6, so stage 0 ends at 0.1 plus 0.5 / 5, which is 0.2. Damping reaches 500 either way and
// starts at 100; camber reaches 9 and starts at 1.8.
TEST(DrivetrainTuneRanges, EachStageOpensAFurtherFifthOfTheSpan) {
  tarmac::test::TestEngine t;
  t.engine().LoadEmptyScene();
  Suspension& s = t.engine().CreateObject("Truck").AddComponent<Suspension>();
  s.axleFrontWidthMin = 0.1f;
  s.axleFrontWidthMax = 0.6f;
  s.springForceFrontMax = 40000;
  // A default below 1000 tests the lower end, which must not fall under 0. The upper end is 500
  // plus a fifth of the 1000 up to the maximum, hence 700.
  s.springForceRearDefault = 500;
  s.springForceRearMax = 1500;
  const RangeCase cases[] = {
      {"width", 0, true, 0, true, false, 0.1f, 0.2f, 0.05f},
      {"width, stage 4", 0, true, 4, true, false, 0.1f, 0.6f, 0.05f},
      {"damping", 1, true, 0, true, true, -100, 100, 20},
      {"damping, stage 4", 1, false, 4, true, true, -500, 500, 20},
      {"rear offset", 2, false, 0, true, false, -0.2f, 0.2f, 0.05f},
      {"rear offset on the front", 2, true, 0, false, false, 0, 0, 0},
      {"camber", 3, true, 0, true, true, -1.8f, 1.8f, 1},
      {"camber, stage 4", 3, false, 4, true, true, -9, 9, 1},
      {"spring force", 4, true, 0, true, false, 24000, 28000, 100},
      {"spring force below 1000", 4, false, 0, true, false, 0, 700, 100},
      {"travel", 5, true, 0, true, false, 0.19f, 0.32f, 0.02f},
      {"rear lift", 6, false, 0, true, false, 0, 0.12f, 0.025f},
      {"rear lift, stage 4", 6, false, 4, true, false, 0, 0.6f, 0.025f},
      {"rear lift on the front", 6, true, 2, false, false, 0, 0, 0},
      {"past the last option", 7, false, 0, false, false, 0, 0, 0},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The final argument is the highest stage, so a case with stage 4 gets the full span.
    const auto r = game::DrivetrainTune::OptionRange(s, c.option, c.front, c.stage, 4);
    EXPECT_EQ(r.shown, c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(r.wholeNumbers, c.whole);
    EXPECT_NEAR(r.min, c.min, 1e-4f);
    EXPECT_NEAR(r.max, c.max, 1e-4f);
    EXPECT_NEAR(r.step, c.step, 1e-6f);
  }
}

TEST_F(DrivetrainScreensTest, PlusAndMinusStoreTheValueUnderTheInstalledAxleAndTheVehicleReloadsIt) {
  // Saved before the tab opens, so the values below go under FrontAxle2 and not under the stock
  // index.
  SaveSystem::OwnedVehicleSetCustomization(0, "FrontAxle", 2);
  Open(kTuningPanel);
  EXPECT_EQ(TextOf(std::string(kTuning) + "BoxTitle"), "FRONT SUSPENSION");
  // The display counts from 1 while the saved stage counts from 0.
  EXPECT_EQ(TextOf(std::string(kTuning) + "Stage"), "Stage 1");
  const int first = ShippedPrices::TuningStage(0);
  EXPECT_EQ(TextOf(std::string(kTuning) + "BuyMoney/Label"), "$" + ShippedPrices::Shown(first));
  EXPECT_EQ(TextOf(std::string(kTuning) + "BuyGold/Label"), std::to_string(game::Helper::MoneyToGold(first)));

  Tap(std::string(kTuning) + "Options/Damping");
  auto& slider = *Must(std::string(kTuning) + "TuneSlider").GetComponent<engine::Slider>();
  EXPECT_TRUE(slider.wholeNumbers());
  EXPECT_FLOAT_EQ(slider.minValue(), -100.0f);
  EXPECT_FLOAT_EQ(slider.maxValue(), 100.0f);
  EXPECT_FLOAT_EQ(slider.value(), 0.0f) << "a value never stored is the middle of the range";
  Tap(std::string(kTuning) + "Plus");
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(0, "FrontAxle2_Damping"), 20);
  // The saved number is an offset, not the damping itself: the vehicle adds the 20 to its own
  // 1500.
  EXPECT_EQ(Shown().dampingFront, 1520);
  EXPECT_EQ(TextOf(std::string(kTuning) + "TuneSlider/Value"), "20");

  // A hold steps on its press and again on frames 10, 15 and 20; the top of the range holds.
  ASSERT_TRUE(ui.Hold(Must(std::string(kTuning) + "Plus"), 20));
  // Starting from 20, the press gives 40 and frames 10, 15 and 20 give 60, 80 and 100, the top of
  // the stage 0 range.
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(0, "FrontAxle2_Damping"), 100);
  ASSERT_TRUE(ui.Hold(Must(std::string(kTuning) + "Minus"), 14));
  // Fourteen frames allow the press and one repeat: 100, 80, 60. Frame 15 is not reached.
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(0, "FrontAxle2_Damping"), 60);

  Tap(std::string(kTuning) + "Options/Travel");
  EXPECT_FLOAT_EQ(slider.value(), 0.2f) << "the travel default stored at the vehicle's first load";
  Tap(std::string(kTuning) + "Minus");
  Tap(std::string(kTuning) + "Minus");
  // The first step would go from 0.2 to 0.18 and is held at 0.19; the second changes nothing.
  EXPECT_NEAR(StoredFloat("FrontAxle2_Travel"), 0.19f, 1e-6f) << "the slider keeps its minimum";
  EXPECT_NEAR(Shown().travelFront, 0.19f, 1e-6f);
  EXPECT_EQ(TextOf(std::string(kTuning) + "TuneSlider/Value"), "0.19");
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(0, "FrontAxle0_Damping"), 0) << "other axle types keep theirs";
}

// Offset and lift have no front range, so the tab hides them there and must not stay on one of
// them when the view changes.
TEST_F(DrivetrainScreensTest, TheRearOnlyOptionsShowInTheRearViewAndTheFrontFallsBackToOptionZero) {
  Open(kTuningPanel);
  const std::string offset = std::string(kTuning) + "Options/Rear Offset";
  const std::string lift = std::string(kTuning) + "Options/Rear Lift";
  EXPECT_FALSE(Must(offset).activeSelf());
  EXPECT_FALSE(Must(lift).activeSelf());
  Tap(std::string(kTuning) + "FrontRear/Rear");
  EXPECT_EQ(TextOf(std::string(kTuning) + "BoxTitle"), "REAR SUSPENSION");
  ASSERT_TRUE(Must(lift).activeSelf());
  Tap(lift);
  Tap(std::string(kTuning) + "Plus");
  EXPECT_FLOAT_EQ(StoredFloat("RearAxle0_RearLift"), 0.025f);
  // The component sits on the screen object itself, so the trailing slash is cut from the path.
  // The screen outlives vehicle rebuilds and panel changes, and the reference is used through all
  // of them below.
  auto& tune =
      *Must(std::string(kTuning).substr(0, std::string(kTuning).size() - 1)).GetComponent<game::DrivetrainTune>();
  // Rear Lift is option 6, the same number the range calculation uses for it.
  EXPECT_EQ(tune.active, 6);

  Tap(std::string(kTuning) + "FrontRear/Front");
  EXPECT_EQ(tune.active, 0);
  EXPECT_FALSE(Must(lift).activeSelf());
  // Axis Width is option 0, so falling back must move the highlight as well as the number.
  auto* width = Must(std::string(kTuning) + "Options/Axis Width").GetComponent<engine::Image>();
  EXPECT_EQ(width->color, tune.activeButtonColor);

  // A rebuild keeps the option; any other enable starts again on option 0 of the front axle.
  Tap(std::string(kTuning) + "Options/Camber");
  Tap(std::string(kTuning) + "Rebuild");
  t().Frames(2);
  EXPECT_EQ(tune.active, 3);
  // The rebuild must take the old vehicle away, not only add a new one.
  EXPECT_EQ(Must("GarageSet/CustomizeVehicles").childCount(), 1);
  Open(0);
  Open(kTuningPanel);
  EXPECT_EQ(tune.active, 0);
  EXPECT_TRUE(tune.activeFrontView);
}

TEST_F(DrivetrainScreensTest, StagesAreBoughtPerAxleTypeUpToMaxAndWidenOnlyTheirOwnRanges) {
  Open(kTuningPanel);
  Tap(std::string(kTuning) + "Options/Camber");
  auto& slider = *Must(std::string(kTuning) + "TuneSlider").GetComponent<engine::Slider>();
  // A fifth of the full 9 degrees, the range of stage 0.
  EXPECT_FLOAT_EQ(slider.maxValue(), 1.8f);

  const int first = ShippedPrices::TuningStage(0);
  SaveSystem::AddMoney(first - 1, true);
  Tap(std::string(kTuning) + "BuyMoney");
  EXPECT_TRUE(DialogShown());
  // The stage is saved under the axle and its installed type, here FrontAxle0, so a refusal must
  // leave that entry at 0.
  EXPECT_EQ(SaveSystem::OwnedVehicleCustomStageGet(0, "FrontAxle0"), 0);
  Tap("DialogCanvas/Dialog/OK");

  SaveSystem::AddMoney(100000, true);
  Tap(std::string(kTuning) + "BuyMoney");
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 100000 - first);
  EXPECT_EQ(SaveSystem::OwnedVehicleCustomStageGet(0, "FrontAxle0"), 1);
  EXPECT_EQ(TextOf(std::string(kTuning) + "Stage"), "Stage 2");
  EXPECT_EQ(TextOf(std::string(kTuning) + "BuyMoney/Label"), "$" + ShippedPrices::Shown(ShippedPrices::TuningStage(1)));
  // Two fifths of 9. The slider widens on the purchase itself, with Camber still selected and
  // without reopening the tab.
  EXPECT_FLOAT_EQ(slider.maxValue(), 3.6f);

  // Sets exactly the gold needed for the second stage, so the purchase has to empty the balance.
  SaveSystem::AddGold(game::Helper::MoneyToGold(ShippedPrices::TuningStage(1)), true);
  Tap(std::string(kTuning) + "BuyGold");
  EXPECT_EQ(SaveSystem::GetCurrentGold(), 0);
  Tap(std::string(kTuning) + "BuyMoney");
  Tap(std::string(kTuning) + "BuyMoney");
  // Reached by one purchase with money, one with gold and two more with money.
  EXPECT_EQ(SaveSystem::OwnedVehicleCustomStageGet(0, "FrontAxle0"), 4);
  EXPECT_EQ(TextOf(std::string(kTuning) + "BuyMoney/Label"), "MAX");
  EXPECT_EQ(TextOf(std::string(kTuning) + "BuyGold/Label"), "MAX");
  const int money = SaveSystem::GetCurrentMoney();
  // At the last stage the button is still there to be tapped, but must neither charge nor raise
  // the stage.
  Tap(std::string(kTuning) + "BuyMoney");
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), money);
  EXPECT_EQ(SaveSystem::OwnedVehicleCustomStageGet(0, "FrontAxle0"), 4);
  EXPECT_FLOAT_EQ(slider.maxValue(), 9.0f);

  // Another installed front axle type has a stage of its own.
  SaveSystem::OwnedVehicleSetCustomization(0, "FrontAxle", 1);
  // The tab has to be left and opened again to pick up the axle index changed in the store.
  Open(0);
  Open(kTuningPanel);
  Tap(std::string(kTuning) + "Options/Camber");
  // Type 1 has bought nothing, so its range and its price start again at stage 0 while type 0
  // keeps its four stages.
  EXPECT_FLOAT_EQ(slider.maxValue(), 1.8f);
  EXPECT_EQ(TextOf(std::string(kTuning) + "BuyMoney/Label"), "$" + ShippedPrices::Shown(first));
}

}  // namespace
