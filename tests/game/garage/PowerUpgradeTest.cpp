/*
 * Drives the power upgrades tab by taps and compares its labels, bars and dialogs with the saved
 * state. It covers the staged options, which are bought level by level, and the two one-off
 * options, snow tracks and diesel, which are bought once and then switched for free. Tests put
 * funds and stages into the store first and then call `OpenFor`, so the tab opens on that state.
 * Expected prices are worked out through `ShippedPrices` and `Helper::MoneyToGold`, so they follow
 * the content.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Slider.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/garage/PowerUpgrade.h"
#include "game/vehicles/Suspension.h"
#include "tests/game/garage/ShippedGarage.h"
#include "tests/support/ShippedPrices.h"

namespace {

using game::SaveSystem;
using tarmac::test::ShippedPrices;

// Ends in a slash so that child paths can be appended directly; `OpenFor` cuts the slash off to
// reach the screen object itself.
constexpr const char* kScreen = "Canvas/Panels/Upgrades/Screen/";
// The full text of the funds dialog. Compared with `Dialog()`, it checks in one step that the
// dialog is up and what it says.
constexpr const char* kFunds =
    "You don't have enough money or gold for that yet. Pass some lessons or win a race and come back!";

/// The power tab of the shipped garage, its prices those of the content (ShippedPrices).
class PowerUpgradeTest : public tarmac::test::ShippedGarage {
 protected:
  /// Shows slot `slot` in the showroom, then opens the power tab.
  void OpenFor(int slot) {
    // `Next` moves on from the vehicle now shown, so the slot number equals the number of taps
    // only while slot 0 is showing, as it is after a restart. The assertion below stops the test
    // if the showroom ended up elsewhere.
    Next(slot);
    ASSERT_EQ(game::Data::selectedVehicle, slot);
    Open("Upgrades");
    ASSERT_TRUE(Must("Canvas/Panels/Upgrades").activeSelf());
    screen = Must(std::string(kScreen).substr(0, std::string(kScreen).size() - 1)).GetComponent<game::PowerUpgrade>();
    ASSERT_TRUE(screen);
  }
  std::string Shown(const std::string& path) { return TextOf(kScreen + path); }
  void TapScreen(const std::string& path) { Tap(kScreen + path); }
  float Bar(const std::string& name) { return Must(kScreen + ("Bars/" + name)).GetComponent<engine::Slider>()->value(); }
  // The vehicle built for the upgrade screens, or null while none stands there, as in the main
  // menu.
  engine::SceneObject* Vehicle() {
    engine::SceneObject& parent = Must("GarageSet/CustomizeVehicles");
    return parent.childCount() > 0 ? parent.GetChild(0) : nullptr;
  }

  // Set by `OpenFor`, so it is empty until the tab has been opened.
  engine::Ref<game::PowerUpgrade> screen;
};

TEST_F(PowerUpgradeTest, TheBoxShowsTheNextStagesPriceByOwnedSlotAndBoughtStage) {
  // `option_number` is the index used by the store, the price table and the screen for the option
  // that `option` names; `bought` counts the stages already paid for.
  struct Case {
    int slot;
    const char* option;
    int option_number;
    int bought;
    const char* level;
  };
  const Case cases[] = {
      {0, "TopSpeed", 0, 0, "Level 1"},   {0, "TopSpeed", 0, 1, "Level 2"}, {2, "TopSpeed", 0, 3, "Level 4"},
      {1, "Weight", 4, 0, "Level 1"},     {1, "Handling", 2, 2, "Level 3"},
      {0, "Durability", 5, 4, "Level 5"},  // the last stage bought: nothing more to pay
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " slot " + std::to_string(c.slot) + " stage " + std::to_string(c.bought));
    // Stages and the shown slot would otherwise carry over from the previous row. The macro is
    // needed because a failed ASSERT inside a helper leaves the helper alone, not the test that
    // called it.
    ASSERT_NO_FATAL_FAILURE(Restart());
    // The setter takes no stage number: one call adds one stage, so three calls bring the option
    // to stage 3.
    for (int i = 0; i < c.bought; ++i) SaveSystem::OwnedVehiclePowerStageSet(c.slot, c.option_number);
    ASSERT_NO_FATAL_FAILURE(OpenFor(c.slot));
    TapScreen(std::string("Options/") + c.option);
    EXPECT_EQ(screen->active, c.option_number);
    EXPECT_EQ(Shown("UpgradeBox/Title"), TextOf(std::string(kScreen) + "Options/" + c.option));
    EXPECT_EQ(Shown("UpgradeBox/Stage"), c.level);
    const int price = ShippedPrices::PowerStage(c.option_number, c.slot, c.bought);
    // There are four stages to buy. The level shown is one above the count bought, so at 4 it
    // reads "Level 5" and both buttons show "MAX" in place of a price.
    const bool max = c.bought == 4;
    EXPECT_EQ(Shown("UpgradeBuy/BuyMoney"), max ? "MAX" : "$" + ShippedPrices::Shown(price));
    EXPECT_EQ(Shown("UpgradeBuy/BuyGold"), max ? "MAX" : ShippedPrices::Shown(game::Helper::MoneyToGold(price)));
  }
}

TEST_F(PowerUpgradeTest, AStageBoughtInMoneyCostsTheShownPriceAndRaisesTheBarAndTheCounter) {
  SaveSystem::AddMoney(10000, true);
  ASSERT_NO_FATAL_FAILURE(OpenFor(0));
  // The first bar shows the present top speed and the second what the full upgrade reaches, here
  // 180 and 210 on a scale that ends at 300.
  EXPECT_FLOAT_EQ(Bar("TopSpeed"), 180.0f);
  EXPECT_FLOAT_EQ(Bar("TopSpeedFull"), 210.0f);
  EXPECT_FLOAT_EQ(Must(std::string(kScreen) + "Bars/TopSpeed").GetComponent<engine::Slider>()->maxValue(), 300.0f);
  EXPECT_EQ(Shown("Balance/Money"), "10,000");
  TapScreen("UpgradeBuy/BuyMoney");
  const int left = 10000 - ShippedPrices::PowerStage(0, 0, 0);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), left);
  EXPECT_EQ(Shown("Balance/Money"), ShippedPrices::Shown(left));
  EXPECT_EQ(SaveSystem::OwnedVehiclePowerStageGet(0, 0), 1);
  EXPECT_EQ(Shown("UpgradeBox/Stage"), "Level 2");
  EXPECT_EQ(Shown("UpgradeBuy/BuyMoney"), "$" + ShippedPrices::Shown(ShippedPrices::PowerStage(0, 0, 1)));
  // The present speed moves towards 210 while the full bar stays where it was, since buying a
  // stage does not change the limit.
  EXPECT_FLOAT_EQ(Bar("TopSpeed"), game::Helper::CalculateMaxSpeed(0, 180, 210, 4));
  // Without this, a helper that returned the starting value would let the check above pass on a
  // bar that never moved.
  EXPECT_GT(Bar("TopSpeed"), 180.0f);
  EXPECT_FLOAT_EQ(Bar("TopSpeedFull"), 210.0f);
  EXPECT_EQ(SaveSystem::OwnedVehiclePowerStageGet(1, 0), 0) << "another slot's stage moved";
  // Returning to the main menu checks that its own money counter also shows the new balance.
  Tap("Canvas/Panels/Upgrades/Back");
  t().Seconds(1.5);
  EXPECT_EQ(TextOf("Canvas/Panels/MainMenu/TopBar/Money"), ShippedPrices::Shown(left));
}

TEST_F(PowerUpgradeTest, ShortFundsOpenTheDialogAndChangeNothing) {
  // Funds and stages before the tap, the button tapped, then the stages, funds and dialog expected
  // after it.
  struct Case {
    int money, gold, stagesBefore;
    const char* pay;
    int stagesAfter, moneyAfter, goldAfter;
    bool dialog;
  };
  const int price = ShippedPrices::PowerStage(0, 0, 0);
  const int gold = game::Helper::MoneyToGold(price);
  // The first four rows sit on the edge of the price in each currency: one unit short is refused
  // and keeps the funds, the exact amount buys the stage and leaves 0.
  const Case cases[] = {
      {price - 1, 0, 0, "UpgradeBuy/BuyMoney", 0, price - 1, 0, true},
      {price, 0, 0, "UpgradeBuy/BuyMoney", 1, 0, 0, false},
      {0, gold - 1, 0, "UpgradeBuy/BuyGold", 0, 0, gold - 1, true},
      {0, gold, 0, "UpgradeBuy/BuyGold", 1, 0, 0, false},
      // The last stage buys nothing; the funds are tested first, so too little still asks.
      {100000, 0, 4, "UpgradeBuy/BuyMoney", 4, 100000, 0, false},
      {0, 0, 4, "UpgradeBuy/BuyMoney", 4, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pay) + " money " + std::to_string(c.money) + " gold " + std::to_string(c.gold) +
                 " stage " + std::to_string(c.stagesBefore));
    ASSERT_NO_FATAL_FAILURE(Restart());
    SaveSystem::AddMoney(c.money, true);
    SaveSystem::AddGold(c.gold, true);
    for (int i = 0; i < c.stagesBefore; ++i) SaveSystem::OwnedVehiclePowerStageSet(0, 0);
    ASSERT_NO_FATAL_FAILURE(OpenFor(0));
    TapScreen(c.pay);
    EXPECT_EQ(SaveSystem::OwnedVehiclePowerStageGet(0, 0), c.stagesAfter);
    EXPECT_EQ(SaveSystem::GetCurrentMoney(), c.moneyAfter);
    EXPECT_EQ(SaveSystem::GetCurrentGold(), c.goldAfter);
    EXPECT_EQ(Dialog(), c.dialog ? kFunds : "");
  }
}

TEST_F(PowerUpgradeTest, SnowTracksAreBoughtOnceRebuildTheVehicleAndThenSwitchForFree) {
  const int tracks = ShippedPrices::PowerOption(7);
  // Tracks cost twice their listed price, so this pays for them two times over. A wrongful second
  // charge would go through and show in the balance, where smaller funds would merely have it
  // refused.
  SaveSystem::AddMoney(4 * tracks, true);
  ASSERT_NO_FATAL_FAILURE(OpenFor(0));
  TapScreen("Options/Tracks");
  // One-off options replace the staged box and its buy buttons with the static ones.
  EXPECT_FALSE(Must(std::string(kScreen) + "UpgradeBox").activeSelf());
  EXPECT_TRUE(Must(std::string(kScreen) + "StaticBuy").activeSelf());
  EXPECT_EQ(Shown("StaticBox/Title"), "SNOW TRACKS");
  EXPECT_EQ(Shown("StaticBox/Description"), "Swap To Snow Tracks");
  EXPECT_EQ(Shown("StaticBuy/BuyMoney"), "$" + std::to_string(2 * tracks));  // twice the price, no grouping
  EXPECT_EQ(Shown("StaticBuy/BuyGold"), std::to_string(game::Helper::MoneyToGold(tracks)));  // not doubled

  // A `Ref` tests false once its object is destroyed, so this one reveals whether the purchase
  // replaced the vehicle.
  engine::Ref<engine::SceneObject> before = Vehicle();
  TapScreen("StaticBuy/BuyMoney");
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 2 * tracks);
  EXPECT_EQ(SaveSystem::OwnedVehicleSnowTracksGet(0), 1);
  EXPECT_EQ(SaveSystem::OwnedVehicleSnowTracksInstalledGet(0), 1);
  EXPECT_FALSE(before) << "the vehicle was not rebuilt";
  ASSERT_NE(Vehicle(), nullptr);
  // The name ends in the owned slot, so the new vehicle is shown to be built for slot 0 again.
  EXPECT_EQ(Vehicle()->name(), "Car1(Clone)_savedindex-0");
  EXPECT_EQ(Shown("StaticBuy/BuyMoney"), "Back To Wheels");
  EXPECT_EQ(Shown("StaticBuy/BuyGold"), "Back To Wheels");

  // After the purchase both buttons act as the same switch. There is no gold in the store, so this
  // tap could not work if it still asked for a payment.
  TapScreen("StaticBuy/BuyGold");
  EXPECT_EQ(SaveSystem::OwnedVehicleSnowTracksInstalledGet(0), 0);
  EXPECT_EQ(Shown("StaticBuy/BuyMoney"), "Back To Tracks");
  TapScreen("StaticBuy/BuyMoney");
  EXPECT_EQ(SaveSystem::OwnedVehicleSnowTracksInstalledGet(0), 1);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 2 * tracks);
  EXPECT_EQ(SaveSystem::GetCurrentGold(), 0);
}

TEST_F(PowerUpgradeTest, TracksRefusedForShortFundsStillRebuildTheVehicle) {
  // One short of the doubled price, yet above the listed one, so a test of funds against the
  // listed price would wrongly let the purchase through.
  const int tooLittle = 2 * ShippedPrices::PowerOption(7) - 1;
  SaveSystem::AddMoney(tooLittle, true);
  ASSERT_NO_FATAL_FAILURE(OpenFor(0));
  TapScreen("Options/Tracks");
  engine::Ref<engine::SceneObject> before = Vehicle();
  TapScreen("StaticBuy/BuyMoney");
  EXPECT_EQ(Dialog(), kFunds);
  EXPECT_EQ(SaveSystem::OwnedVehicleSnowTracksGet(0), 0);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), tooLittle);
  // The old vehicle is gone and another stands in its place although nothing was bought.
  EXPECT_FALSE(before);
  EXPECT_NE(Vehicle(), nullptr);
}

TEST_F(PowerUpgradeTest, TheDieselIsBoughtInGoldAndSwitchedWithoutARebuild) {
  const int diesel = ShippedPrices::PowerOption(6);
  const int gold = game::Helper::MoneyToGold(diesel);
  // The spare 10 is what must remain, which shows that the gold price was taken exactly once.
  SaveSystem::AddGold(gold + 10, true);
  // Slot 1 is used so that the last check can show slot 0 did not receive the diesel.
  ASSERT_NO_FATAL_FAILURE(OpenFor(1));
  TapScreen("Options/Diesel");
  EXPECT_EQ(Shown("StaticBox/Description"), "Swap To Diesel Engine");
  // Unlike the tracks, the diesel shows its listed price in money without doubling.
  EXPECT_EQ(Shown("StaticBuy/BuyMoney"), "$" + std::to_string(diesel));
  EXPECT_EQ(Shown("StaticBuy/BuyGold"), std::to_string(gold));
  engine::Ref<engine::SceneObject> before = Vehicle();
  TapScreen("StaticBuy/BuyGold");
  EXPECT_EQ(SaveSystem::GetCurrentGold(), 10);
  EXPECT_EQ(SaveSystem::OwnedVehicleDieselGet(1), 1);
  EXPECT_EQ(SaveSystem::OwnedVehicleExhaustTypeGet(1), 1);
  EXPECT_EQ(Shown("StaticBuy/BuyGold"), "Back To Petrol");
  // The store holds no money, so the switch back to petrol through the money button has to be
  // free.
  TapScreen("StaticBuy/BuyMoney");
  EXPECT_EQ(SaveSystem::OwnedVehicleExhaustTypeGet(1), 0);
  EXPECT_EQ(Shown("StaticBuy/BuyMoney"), "Back To Diesel");
  // The same object is still alive after the purchase and the switch, so the engine type changes
  // in place.
  EXPECT_TRUE(before) << "the diesel rebuilt the vehicle";
  EXPECT_EQ(SaveSystem::OwnedVehicleDieselGet(0), 0);
}

TEST_F(PowerUpgradeTest, NoDieselForAnAllTerrainVehicleThePreviousOptionStaysShown) {
  ASSERT_NO_FATAL_FAILURE(OpenFor(0));
  ASSERT_NE(Vehicle(), nullptr);
  // Set after `OpenFor` because the vehicle does not exist before the tab is open.
  Vehicle()->GetComponent<game::Suspension>()->isATV = true;
  // Handling is option 2. Starting from it tells keeping the previous option apart from falling
  // back to option 0, the one a fresh entry shows.
  TapScreen("Options/Handling");
  TapScreen("Options/Diesel");
  // `Dialog()` gives the text only while the dialog is up, so matching the text object's own
  // content shows that it opened.
  EXPECT_EQ(Dialog(), TextOf("DialogCanvas/Dialog/Text"));
  EXPECT_NE(Dialog().find("diesel"), std::string::npos) << Dialog();
  EXPECT_EQ(screen->active, 2);
  EXPECT_EQ(Shown("UpgradeBox/Title"), "HANDLING");
  EXPECT_TRUE(Must(std::string(kScreen) + "UpgradeBox").activeSelf());
  EXPECT_FALSE(Must(std::string(kScreen) + "StaticBox").activeSelf());
}

TEST_F(PowerUpgradeTest, ReenteringTheTabShowsTheFirstOptionAgain) {
  ASSERT_NO_FATAL_FAILURE(OpenFor(0));
  TapScreen("Options/Tracks");
  Tap("Canvas/Panels/Upgrades/Back");
  t().Seconds(1.5);
  ASSERT_TRUE(Must("Canvas/Panels/MainMenu").activeSelf());
  // Leaving the tab clears the vehicle from the set; the next entry builds its own.
  EXPECT_EQ(Must("GarageSet/CustomizeVehicles").childCount(), 0);
  Open("Upgrades");
  int shows = 0;
  // The comparison adds 1 for a match and 0 otherwise. The entries counted are the one in
  // `OpenFor` and the one just above.
  for (const auto& event : engine::Analytics::events()) shows += event.name == "showPower";
  EXPECT_EQ(shows, 2) << "one \"showPower\" per entry";
  // The tracks option was active on leaving, so 0 here shows that entry resets the choice instead
  // of restoring it.
  EXPECT_EQ(screen->active, 0);
  EXPECT_TRUE(Must(std::string(kScreen) + "UpgradeBox").activeSelf());
  EXPECT_FALSE(Must(std::string(kScreen) + "StaticBox").activeSelf());
  EXPECT_EQ(Shown("UpgradeBox/Title"), "TOP SPEED");
  EXPECT_EQ(Shown("UpgradeBuy/BuyMoney"), "$" + ShippedPrices::Shown(ShippedPrices::PowerStage(0, 0, 0)));
  Tap("Canvas/Panels/Upgrades/WheelsTab");
  t().Seconds(1.5);
  EXPECT_TRUE(Must("Canvas/Panels/WheelUpgrades").activeSelf());
  // Moving to the wheels tab must leave exactly one vehicle, neither an empty set nor a second one
  // beside the first.
  EXPECT_EQ(Must("GarageSet/CustomizeVehicles").childCount(), 1);
}

}  // namespace
