#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "game/core/Dialogs.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "tests/game/garage/ShippedGarage.h"
#include "tests/support/ShippedPrices.h"

namespace {

using game::SaveSystem;
using tarmac::test::ShippedPrices;

/// One buy or pay button of the shipped garage, reached as a player reaches it.
struct Purchase {
  const char* name;
  /// Taps from the main menu to the screen that shows the button; a path that starts with "+"
  /// is followed by the panel switch (or the showroom's glide) to its end.
  std::vector<std::string> steps;
  const char* button;
  bool gold;
  /// What two taps six frames apart take: one price for a one-off purchase, the two stages'
  /// prices for a stage button (each tap buys the next stage).
  int charged;
  /// Payments logged for the two taps.
  int payments = 1;
  /// An owned slot to make dirty before the garage shows it (the wash).
  int dirty = -1;
};

/// Every purchase button of the shipped garage from a fresh store, tapped as a player does.
class GaragePurchasesTest : public tarmac::test::ShippedGarage, public ::testing::WithParamInterface<Purchase> {
 protected:
  int Held() const { return GetParam().gold ? SaveSystem::GetCurrentGold() : SaveSystem::GetCurrentMoney(); }
  void Give(int amount) {
    if (GetParam().gold) SaveSystem::AddGold(amount, true);
    else SaveSystem::AddMoney(amount, true);
  }
  static bool FundsDialogShown() {
    const auto* d = game::Dialogs::instance.get();
    return d->dialog->activeInHierarchy() && d->text->text == d->content[0];
  }
  void Walk() {
    if (GetParam().dirty >= 0) SaveSystem::SetVehicleDirty(GetParam().dirty, 1);
    for (const std::string& step : GetParam().steps) {
      const bool settle = step.front() == '+';
      Tap(settle ? step.substr(1) : step);
      if (settle) t().Seconds(1.5);
      else t().Frames(1);
    }
  }
};

// Too little opens the not-enough-funds dialog, takes nothing and logs the shortage; enough
// pays each tap once, logged, however fast the second tap comes (a purchase that leaves the
// panel is not bought again while the switch runs).
TEST_P(GaragePurchasesTest, TooLittleOpensTheFundsDialogAndTwoQuickTapsPayOnce) {
  const Purchase& p = GetParam();
  Walk();
  Give(0);
  {
    engine::LogCapture log;
    Tap(p.button);
    EXPECT_TRUE(FundsDialogShown());
    EXPECT_TRUE(log.Contains(std::string("Not enough ") + (p.gold ? "gold" : "money") + " for "));
    EXPECT_EQ(Held(), 0);
    Tap("DialogCanvas/Dialog/OK");
    t().Frames(1);
  }
  constexpr int kPlenty = 1000000;
  Give(kPlenty);
  engine::LogCapture log;
  Tap(p.button);
  t().Frames(6);
  if (engine::SceneObject* button = Find(p.button); button->activeInHierarchy()) ui.Click(*button);
  t().Seconds(1.5);
  EXPECT_EQ(kPlenty - Held(), p.charged);
  const auto& lines = log.lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const engine::LogLine& l) { return l.text.starts_with("Paid "); }),
            p.payments);
}

constexpr const char* kMenu = "+Canvas/Panels/MainMenu/";
const std::string kUpgrades = std::string(kMenu) + "Upgrades";
const std::string kNext = std::string(kMenu) + "Showroom/Next";
const std::vector<std::string> kTint = {std::string(kMenu) + "Customize", "Canvas/Panels/Customize/Screen/Sidebar/Tint",
                                        "Canvas/Panels/Customize/Screen/TintPanel/Plus"};

INSTANTIATE_TEST_SUITE_P(
    EveryButton, GaragePurchasesTest,
    ::testing::Values(
        Purchase{"UnlockBar", {kNext}, "Canvas/Panels/MainMenu/UnlockBar/LockedBar/Buy", false,
                 ShippedPrices::UnlockSlot(1)},
        Purchase{"ShopMoney", {std::string(kMenu) + "Shop"}, "Canvas/Panels/Shop/Body/Trucks/BuyMoney", false,
                 ShippedPrices::ShopVehicle("Truck", 0)},
        Purchase{"ShopGold", {std::string(kMenu) + "Shop"}, "Canvas/Panels/Shop/Body/Trucks/BuyGold", true,
                 game::Helper::MoneyToGold(ShippedPrices::ShopVehicle("Truck", 0))},
        // Tint 2000 and the slot's step of 750.
        Purchase{"CustomizeMoney", kTint, "Canvas/Panels/Customize/Screen/PayMoney", false, 2750},
        Purchase{"CustomizeGold", kTint, "Canvas/Panels/Customize/Screen/PayGold", true, 27},
        Purchase{"PowerStage", {kUpgrades}, "Canvas/Panels/Upgrades/Screen/UpgradeBuy/BuyMoney", false,
                 ShippedPrices::PowerStage(0, 0, 0) + ShippedPrices::PowerStage(0, 0, 1), 2},
        // Bought once; the second tap fits the petrol engine back for free.
        Purchase{"Diesel", {kUpgrades, "Canvas/Panels/Upgrades/Screen/Options/Diesel"},
                 "Canvas/Panels/Upgrades/Screen/StaticBuy/BuyGold", true,
                 game::Helper::MoneyToGold(ShippedPrices::PowerOption(6))},
        // Snow tracks cost twice their listed price.
        Purchase{"SnowTracks", {kUpgrades, "Canvas/Panels/Upgrades/Screen/Options/Tracks"},
                 "Canvas/Panels/Upgrades/Screen/StaticBuy/BuyMoney", false, 2 * ShippedPrices::PowerOption(7)},
        Purchase{"WheelStage", {kUpgrades, "+Canvas/Panels/Upgrades/WheelsTab"},
                 "Canvas/Panels/WheelUpgrades/Screen/Buy/BuyMoney", false,
                 ShippedPrices::WheelStage(0) + ShippedPrices::WheelStage(1), 2},
        Purchase{"Axle", {kUpgrades, "+Canvas/Panels/Upgrades/AxlesTab", "Canvas/Panels/Axles/Screen/Next"},
                 "Canvas/Panels/Axles/Screen/InstallMoney", false, ShippedPrices::Axle(1)},
        Purchase{"TuningStage", {kUpgrades, "+Canvas/Panels/Upgrades/SuspensionTab"},
                 "Canvas/Panels/Suspension/Screen/BuyGold", true,
                 game::Helper::MoneyToGold(ShippedPrices::TuningStage(0)) +
                     game::Helper::MoneyToGold(ShippedPrices::TuningStage(1)),
                 2},
        Purchase{"Wash", {kNext}, "Canvas/Panels/MainMenu/Showroom/Wash", false, 250, 1, 1},
        Purchase{"TrackCard", {std::string(kMenu) + "UnlockBar/UnlockedBar/Play", "+Canvas/Panels/ModeSelection/Tracks"},
                 "Canvas/Panels/TrackSelection/Track1Reverse/Locked/UnlockMoney", false, ShippedPrices::TrackCard(0, true)},
        Purchase{"MapCard", {std::string(kMenu) + "UnlockBar/UnlockedBar/SoloMaps"}, "Canvas/Panels/SoloMapSelection/Map1",
                 false, ShippedPrices::MapCard(1)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
