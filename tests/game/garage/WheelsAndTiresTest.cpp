/*
 * Tests the wheels tab: stages bought per axle decide how far width, radius and rim size can be
 * stepped, and the steps are stored in slot 0 and applied to the shown vehicle. The slider spans
 * the whole range of an option, while currentMax holds the reach, the minimum plus (stage + 1)
 * fifths of the range. Dragging changes only what is shown; the plus and minus buttons store. Most
 * tests prepare stages and balance before OpenWheels, so the screen draws itself from them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/garage/WheelsAndTires.h"
#include "game/vehicles/Suspension.h"
#include "tests/game/garage/ShippedGarage.h"
#include "tests/support/ShippedPrices.h"

namespace {

using game::SaveSystem;
using tarmac::test::ShippedPrices;

constexpr const char* kScreen = "Canvas/Panels/WheelUpgrades/Screen/";

/// The wheels tab of the shipped garage on slot 0 (its stage prices: ShippedPrices), reached
/// from the power tab. The truck's wheels: width 0.35 (0.35 .. 0.7), radius 0.47 (0.47 .. 0.7),
/// rim size 15 (up to 70), on both axles.
class WheelsAndTiresTest : public tarmac::test::ShippedGarage {
 protected:
  // Goes through the power tab, so it must start where that can be opened. It fetches screen anew
  // each time, because a Restart replaces the garage the old reference pointed into.
  void OpenWheels() {
    Open("Upgrades");
    Tap("Canvas/Panels/Upgrades/WheelsTab");
    t().Seconds(1.5);
    ASSERT_TRUE(Must("Canvas/Panels/WheelUpgrades").activeSelf());
    screen = Must("Canvas/Panels/WheelUpgrades/Screen").GetComponent<game::WheelsAndTires>();
    ASSERT_TRUE(screen);
  }
  void TapScreen(const std::string& path) { Tap(kScreen + path); }
  std::string Shown(const std::string& path) { return TextOf(kScreen + path); }
  // Looked up on each call, so it can't point at a slider from before a Restart.
  engine::Slider& Slider() { return *Must(std::string(kScreen) + "ValueSlider").GetComponent<engine::Slider>(); }
  // Gives null when no vehicle stands there. Radius steps replace the vehicle, so callers ask
  // again after a step instead of keeping the plain pointer.
  engine::SceneObject* Vehicle() {
    engine::SceneObject& parent = Must("GarageSet/CustomizeVehicles");
    return parent.childCount() > 0 ? parent.GetChild(0) : nullptr;
  }
  /// Taps plus until the stored value stops moving (at most 100 taps).
  float PlusToTheTop(const std::string& name) {
    // No stored size is negative, so the first tap can't look like a standstill. Width goes up by
    // 0.01 a tap, and the longest way, 0.35 to 0.7, is about 35 taps and well inside the bound.
    // Radius would not work here: a tap during its cooldown changes nothing and would end the loop
    // early.
    float last = -1.0f;
    for (int i = 0; i < 100; ++i) {
      TapScreen("Plus");
      const float now = SaveSystem::OwnedVehicleGetCustomization(0, name, true);
      if (now == last) break;
      last = now;
    }
    return last;
  }

  // Unlike a plain pointer, a Ref reads as false once its object is destroyed, which the rebuild
  // test relies on.
  engine::Ref<game::WheelsAndTires> screen;
};

TEST_F(WheelsAndTiresTest, PlusReachesAFifthMoreOfTheWidthRangeWithEachBoughtStage) {
  struct Case {
    int stage;
    float reach;
  };
  // The range is 0.7 - 0.35 = 0.35, one fifth of it 0.07. Stage 0 reaches 0.35 + 0.07 = 0.42,
  // stage 2 reaches 0.35 + 3 * 0.07 = 0.56, and stage 4 the full 0.7.
  for (const Case c : {Case{0, 0.42f}, Case{2, 0.56f}, Case{4, 0.7f}}) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    // An ASSERT inside a helper ends the helper only. This wrapper passes the failure on, so the
    // case doesn't continue on a garage that isn't there.
    ASSERT_NO_FATAL_FAILURE(Restart());
    // Each call raises the stage by one, so the loop count is the stage reached from a fresh
    // store.
    for (int i = 0; i < c.stage; ++i) SaveSystem::OwnedVehicleCustomStageSet(0, "FrontWheels");
    ASSERT_NO_FATAL_FAILURE(OpenWheels());
    EXPECT_FLOAT_EQ(Slider().minValue(), 0.35f);
    // The slider's end stays at 0.7 at every stage; the limit of the stage is kept in currentMax
    // alone.
    EXPECT_FLOAT_EQ(Slider().maxValue(), 0.7f);
    EXPECT_FALSE(Slider().wholeNumbers());
    EXPECT_NEAR(screen->currentMax, c.reach, 1e-5f);
    EXPECT_NEAR(PlusToTheTop("FrontWheelsWidth"), c.reach, 1e-5f);
    EXPECT_EQ(Shown("ValueSlider/Value"), game::Helper::FormatDecimals2(c.reach));
    EXPECT_NEAR(Vehicle()->GetComponent<game::Suspension>()->wheelWidthFront, c.reach, 1e-5f);
  }
}

TEST_F(WheelsAndTiresTest, RimSizesAreWholeNumbersWhoseLowerLimitFallsWithTheStage) {
  ASSERT_NO_FATAL_FAILURE(OpenWheels());
  TapScreen("Options/RimSize");
  EXPECT_TRUE(Slider().wholeNumbers());
  EXPECT_FLOAT_EQ(Slider().minValue(), 12.0f);  // 15 - 15 / 5
  EXPECT_FLOAT_EQ(Slider().maxValue(), 70.0f);
  EXPECT_NEAR(screen->currentMax, 23.6f, 1e-4f);  // 12 + 58 / 5
  // Never stored: read as 0, shown at the minimum; the first plus stores the minimum and a step of 1.
  EXPECT_FLOAT_EQ(Slider().value(), 12.0f);
  TapScreen("Plus");
  // Without the third argument the value is read as a whole number, the way rim sizes are stored;
  // widths and radii are read as fractions with true.
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(0, "FrontRimsSize"), 13);
  EXPECT_EQ(Shown("ValueSlider/Value"), "13");
  TapScreen("Minus");
  TapScreen("Minus");
  TapScreen("Minus");
  // The first minus goes from 13 to 12, and the other two have to stay there.
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(0, "FrontRimsSize"), 12) << "minus went below the minimum";

  for (int i = 0; i < 4; ++i) SaveSystem::OwnedVehicleCustomStageSet(0, "FrontWheels");
  // The stages were raised behind the screen's back, so the test leaves the option and returns to
  // have the limits worked out again.
  TapScreen("Options/Width");
  TapScreen("Options/RimSize");
  // At stage 4 the minimum is 15 - 5 * 15 / 5 = 0, and the reach is all five fifths of the range,
  // 70.
  EXPECT_FLOAT_EQ(Slider().minValue(), 0.0f);
  EXPECT_NEAR(screen->currentMax, 70.0f, 1e-4f);
}

TEST_F(WheelsAndTiresTest, HoldingPlusRepeatsOnEveryFifthFrameFromTheTenth) {
  struct Case {
    int frames;
    int steps;
  };
  // Holding steps on frames 10, 15, 20 and so on, and the release adds one. 9 frames give only the
  // release, 10 give 1 + 1 = 2, and 22 give 3 + 1 = 4.
  for (const Case c : {Case{1, 1}, Case{9, 1}, Case{10, 2}, Case{22, 4}}) {
    SCOPED_TRACE(std::to_string(c.frames) + " frames held");
    ASSERT_NO_FATAL_FAILURE(Restart());
    for (int i = 0; i < 4; ++i) SaveSystem::OwnedVehicleCustomStageSet(0, "FrontWheels");
    ASSERT_NO_FATAL_FAILURE(OpenWheels());
    ASSERT_TRUE(ui.Hold(Must(std::string(kScreen) + "Plus"), c.frames));
    t().Frames(1);
    // The release's click is a step of its own.
    EXPECT_NEAR(SaveSystem::OwnedVehicleGetCustomization(0, "FrontWheelsWidth", true), 0.35f + 0.01f * c.steps, 1e-5f);
    // A press left standing after the release would go on stepping by itself.
    EXPECT_FALSE(screen->hold.pressed());
  }
}

TEST_F(WheelsAndTiresTest, StagesAreBoughtPerAxleAndWidenOnlyThatAxle) {
  const int first = ShippedPrices::WheelStage(0);
  SaveSystem::AddMoney(first + 8000, true);
  ASSERT_NO_FATAL_FAILURE(OpenWheels());
  EXPECT_EQ(Shown("Box/Title"), "FRONT WHEELS");
  // The title names the stage on offer, not the one owned: with 0 bought it says STAGE 1.
  EXPECT_EQ(Shown("Box/Stage"), "STAGE 1");
  EXPECT_EQ(Shown("Buy/BuyMoney"), "$" + ShippedPrices::Shown(first));
  EXPECT_EQ(Shown("Buy/BuyGold"), std::to_string(game::Helper::MoneyToGold(first)));
  TapScreen("Buy/BuyMoney");
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 8000);
  EXPECT_EQ(Shown("Balance/Money"), "8,000");
  EXPECT_EQ(SaveSystem::OwnedVehicleCustomStageGet(0, "FrontWheels"), 1);
  EXPECT_EQ(Shown("Box/Stage"), "STAGE 2");
  EXPECT_EQ(Shown("Buy/BuyMoney"), "$" + ShippedPrices::Shown(ShippedPrices::WheelStage(1)));
  // One stage bought on the front axle: 0.35 + 0.35 * 2 / 5 = 0.49.
  EXPECT_NEAR(screen->currentMax, 0.49f, 1e-5f);

  TapScreen("Axle/Rear");
  EXPECT_EQ(Shown("Box/Title"), "REAR WHEELS");
  EXPECT_EQ(Shown("Box/Stage"), "STAGE 1");
  EXPECT_EQ(Shown("Buy/BuyMoney"), "$" + ShippedPrices::Shown(first));
  // The rear axle is still at stage 0, so it offers the first price again and keeps the reach of
  // 0.42.
  EXPECT_NEAR(screen->currentMax, 0.42f, 1e-5f);
  TapScreen("Options/Radius");
  // The radius range is 0.7 - 0.47 = 0.23. The rear at stage 0 reaches one fifth, 0.516, and the
  // front at stage 1 two fifths, 0.562.
  EXPECT_NEAR(screen->currentMax, 0.47f + 0.23f / 5, 1e-5f);
  TapScreen("Axle/Front");
  EXPECT_NEAR(screen->currentMax, 0.47f + 0.23f * 2 / 5, 1e-5f);
  EXPECT_EQ(SaveSystem::OwnedVehicleCustomStageGet(0, "RearWheels"), 0);
}

TEST_F(WheelsAndTiresTest, StagePricesTheLastStageAndShortFunds) {
  struct Case {
    int stage, money, gold;
    const char* pay;
    std::string moneyLabel;
    std::string goldLabel;
    int stageAfter, moneyAfter, goldAfter;
    bool dialog;
  };
  // The third stage's price exactly, and one short of it.
  const int third = ShippedPrices::WheelStage(2);
  const int gold = game::Helper::MoneyToGold(third);
  const std::string label = "$" + ShippedPrices::Shown(third);
  const std::string goldLabel = std::to_string(gold);
  // The price is picked by the stage already owned, so stage 2 pays the third one. In the last
  // case ample funds stay untouched and no dialog opens, because after stage 4 there is nothing
  // left to sell.
  const Case cases[] = {
      {2, third, 0, "Buy/BuyMoney", label, goldLabel, 3, 0, 0, false},
      {2, third - 1, 0, "Buy/BuyMoney", label, goldLabel, 2, third - 1, 0, true},
      {2, 0, gold, "Buy/BuyGold", label, goldLabel, 3, 0, 0, false},
      {2, 0, gold - 1, "Buy/BuyGold", label, goldLabel, 2, 0, gold - 1, true},
      {4, 100000, 100, "Buy/BuyMoney", "MAX", "MAX", 4, 100000, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pay) + " stage " + std::to_string(c.stage) + " money " + std::to_string(c.money) +
                 " gold " + std::to_string(c.gold));
    ASSERT_NO_FATAL_FAILURE(Restart());
    SaveSystem::AddMoney(c.money, true);
    SaveSystem::AddGold(c.gold, true);
    for (int i = 0; i < c.stage; ++i) SaveSystem::OwnedVehicleCustomStageSet(0, "FrontWheels");
    ASSERT_NO_FATAL_FAILURE(OpenWheels());
    EXPECT_EQ(Shown("Buy/BuyMoney"), c.moneyLabel);
    EXPECT_EQ(Shown("Buy/BuyGold"), c.goldLabel);
    TapScreen(c.pay);
    EXPECT_EQ(SaveSystem::OwnedVehicleCustomStageGet(0, "FrontWheels"), c.stageAfter);
    EXPECT_EQ(SaveSystem::GetCurrentMoney(), c.moneyAfter);
    EXPECT_EQ(SaveSystem::GetCurrentGold(), c.goldAfter);
    EXPECT_EQ(!Dialog().empty(), c.dialog) << Dialog();
  }
}

TEST_F(WheelsAndTiresTest, ARadiusStepRebuildsTheVehicleKeepsTheViewAndWaitsThirtyFrames) {
  ASSERT_NO_FATAL_FAILURE(OpenWheels());
  TapScreen("Axle/Rear");
  TapScreen("Options/Radius");
  // Kept as a Ref, so it turns false when the step destroys the old vehicle and builds another.
  engine::Ref<engine::SceneObject> before = Vehicle();
  TapScreen("Plus");
  EXPECT_NEAR(SaveSystem::OwnedVehicleGetCustomization(0, "RearWheelsRadius", true), 0.48f, 1e-5f);
  EXPECT_FALSE(before) << "the vehicle was not rebuilt";
  ASSERT_NE(Vehicle(), nullptr);
  EXPECT_NEAR(Vehicle()->GetComponent<game::Suspension>()->wheelRadiusRear, 0.48f, 1e-5f);
  // Option and axle have to survive the rebuild, otherwise the next plus would change the front
  // width.
  EXPECT_EQ(screen->active, game::WheelsAndTires::kRadius);
  EXPECT_FALSE(screen->activeFrontView);
  EXPECT_EQ(Shown("Box/Title"), "REAR WHEELS");
  EXPECT_EQ(Shown("ValueSlider/Value"), "0.48");

  TapScreen("Plus");  // inside the cooldown
  EXPECT_NEAR(SaveSystem::OwnedVehicleGetCustomization(0, "RearWheelsRadius", true), 0.48f, 1e-5f);
  // Lets the cooldown of 30 frames run out; the same tap that was just ignored now goes from 0.48
  // to 0.49.
  t().Frames(30);
  TapScreen("Plus");
  EXPECT_NEAR(SaveSystem::OwnedVehicleGetCustomization(0, "RearWheelsRadius", true), 0.49f, 1e-5f);
  // Width steps neither rebuild nor wait.
  TapScreen("Options/Width");
  // The same vehicle has to outlive two width steps in a row, and both must count without a pause:
  // 0.35 + 2 * 0.01 = 0.37.
  engine::Ref<engine::SceneObject> kept = Vehicle();
  TapScreen("Plus");
  TapScreen("Plus");
  EXPECT_TRUE(kept);
  EXPECT_NEAR(SaveSystem::OwnedVehicleGetCustomization(0, "RearWheelsWidth", true), 0.37f, 1e-5f);
}

// At stage 0 the width reaches 0.42 and the rim size 23.6: a drag past the reach followed by a
// step stores the reach, whichever way the step goes, and a value stored past it shows as it.
TEST_F(WheelsAndTiresTest, StepsAfterADragStayInsideTheBoughtStage) {
  struct Case {
    const char* option;
    float dragged;
    const char* step;
    const char* name;
    float stored;
  };
  // The step is taken from the dragged value and the result is then limited: 0.69 - 0.01 = 0.68
  // becomes 0.42, not 0.41. Inside the reach nothing is cut, 0.40 - 0.01 = 0.39. Rim sizes are
  // whole, so 68 is cut to 23.6 and stored as 23, and 12 - 1 = 11 is lifted to the minimum of 12.
  const Case cases[] = {{"Width", 0.69f, "Minus", "FrontWheelsWidth", 0.42f},
                        {"Width", 0.69f, "Plus", "FrontWheelsWidth", 0.42f},
                        {"Width", 0.40f, "Minus", "FrontWheelsWidth", 0.39f},
                        {"RimSize", 69.0f, "Minus", "FrontRimsSize", 23.0f},
                        {"RimSize", 69.0f, "Plus", "FrontRimsSize", 23.0f},
                        {"RimSize", 12.0f, "Minus", "FrontRimsSize", 12.0f}};
  ASSERT_NO_FATAL_FAILURE(OpenWheels());
  // The cases share one open screen. Each drag sets a new starting value, so what the case before
  // it stored doesn't matter.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + std::to_string(c.dragged) + " " + c.step);
    TapScreen(std::string("Options/") + c.option);
    ASSERT_TRUE(ui.SetSlider(Slider(), c.dragged));
    TapScreen(c.step);
    const bool whole = std::string(c.option) == "RimSize";
    const float stored = whole ? static_cast<float>(SaveSystem::OwnedVehicleGetCustomization(0, c.name))
                               : SaveSystem::OwnedVehicleGetCustomization(0, c.name, true);
    EXPECT_NEAR(stored, c.stored, 1e-5f);
  }

  // Written straight to the store, past the reach of stage 0, which the buttons would not allow.
  // Leaving and reopening the screen makes it read the value.
  SaveSystem::OwnedVehicleSetCustomization(0, "FrontWheelsWidth", 0.69f);
  Tap("Canvas/Panels/WheelUpgrades/Back");
  t().Seconds(1.5);
  ASSERT_NO_FATAL_FAILURE(OpenWheels());
  EXPECT_EQ(Shown("ValueSlider/Value"), "0.42");
  EXPECT_NEAR(Vehicle()->GetComponent<game::Suspension>()->wheelWidthFront, 0.42f, 1e-5f)
      << "the shown vehicle is built with the reach too";
}

TEST_F(WheelsAndTiresTest, DraggingTheSliderStoresNothingAndReenteringShowsTheFrontWidth) {
  ASSERT_NO_FATAL_FAILURE(OpenWheels());
  TapScreen("Axle/Rear");
  TapScreen("Options/RimSize");
  ASSERT_TRUE(ui.SetSlider(Slider(), 20.0f));
  EXPECT_EQ(Shown("ValueSlider/Value"), "20");
  // 0 means the size was never stored, so the drag to 20 changed the label alone.
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(0, "RearRimsSize"), 0);
  Tap("Canvas/Panels/WheelUpgrades/Back");
  t().Seconds(1.5);
  ASSERT_NO_FATAL_FAILURE(OpenWheels());
  // Left on the rear rim size, the screen opens on the front width: entering resets option and
  // axle, unlike a rebuild, which keeps them.
  EXPECT_EQ(screen->active, game::WheelsAndTires::kWidth);
  EXPECT_TRUE(screen->activeFrontView);
  EXPECT_EQ(Shown("Box/Title"), "FRONT WHEELS");
  EXPECT_EQ(Shown("ValueSlider/Value"), "0.35");
}

}  // namespace
