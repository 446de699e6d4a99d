/*
 * Plays the unlock bar and the vehicle shop of the shipped garage by tapping its buttons, then
 * checks labels, panels and the saved store. A tap on Next changes the selected slot, the bar
 * redraws for it, and a purchase takes money or gold and either unlocks that slot or appends a new
 * one. Expected prices are read through ShippedPrices, and balances are set relative to them.
 * Glides and panel switches take time, so the helpers let 1.5 seconds pass before the next tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Project.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/Dialogs.h"
#include "game/core/EventManager.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/core/SceneController.h"
#include "game/garage/GarageController.h"
#include "game/garage/PivotViewRig.h"
#include "game/garage/UnlockedLockedVehicles.h"
#include "game/vehicles/VehicleBuilder.h"
#include "game/vehicles/VehicleObjects.h"
#include "tests/game/garage/ShippedGarage.h"
#include "tests/support/ShippedPrices.h"

namespace {

using engine::SceneObject;
using game::Data;
using game::SaveSystem;
using tarmac::test::ShippedPrices;

/// Counts "RefreshCoins".
struct CoinsCounter {
  int count = 0;
  void Count() { ++count; }
};

/// The shipped garage from a fresh store: the first run's three trucks in slots 0 to 2, of which
/// only slot 0 is unlocked; the bar under the showroom and the vehicle shop played with the UI
/// driver.
class UnlockBarAndShopTest : public tarmac::test::ShippedGarage {
 protected:
  // The base has to build the garage first, because the bar is picked up from the static instance
  // that belongs to it.
  void SetUp() override {
    ShippedGarage::SetUp();
    bar = game::UnlockedLockedVehicles::instance.get();
    ASSERT_NE(bar, nullptr);
  }
  void TearDown() override {
    // The event manager holds the address of the member coins, so the listener is removed while
    // the fixture still exists. It is done here rather than in the test, so it also happens when
    // an assertion ends the test early.
    game::EventManager::StopListening("RefreshCoins", {&coins, &CoinsCounter::Count});
    ShippedGarage::TearDown();
  }
  /// Browses the showroom to `slot`, letting each camera glide arrive.
  void ShowSlot(int slot) {
    // Goes forward only and relies on the row wrapping round. The slot must be an owned one, 0 to
    // 2 on the first run, since the loop ends on nothing else. Without the pause the next tap
    // would fall into the running glide and be ignored.
    while (Data::selectedVehicle != slot) {
      Tap("Canvas/Panels/MainMenu/Showroom/Next");
      t().Seconds(1.5);
    }
  }
  // Checks both bars, so it is true only when exactly the locked one can be seen. With neither
  // visible this and UnlockedShown are both false, which is why the tests ask for the wanted state
  // and don't negate the other.
  bool LockedShown() const { return bar->lockedBar->activeInHierarchy() && !bar->unlockedBar->activeInHierarchy(); }
  bool UnlockedShown() const { return bar->unlockedBar->activeInHierarchy() && !bar->lockedBar->activeInHierarchy(); }
  // Compares the visible text with the entry of the dialog's own content list, so number must be a
  // valid index. Entry 0 is the one the tests expect when funds are short.
  static bool DialogSays(int number) {
    const auto* d = game::Dialogs::instance.get();
    return d->dialog->activeInHierarchy() && d->text->text == d->content[static_cast<std::size_t>(number)];
  }
  /// Opens the shop from the main menu and lets the panel switch end.
  void OpenShop() {
    // The shop button belongs to the main menu, so that panel has to be showing, also when the
    // shop is opened a second time.
    Tap("Canvas/Panels/MainMenu/Shop");
    t().Seconds(1.5);
    ASSERT_TRUE(Must("Canvas/Panels/Shop").activeSelf());
  }
  // The name is that of the shop's object under Body, such as "Trucks"; its tab button has the
  // same name with "Tab" added.
  game::GarageController& Shop(const std::string& name) {
    return *Must("Canvas/Panels/Shop/Body/" + name).GetComponent<game::GarageController>();
  }

  game::UnlockedLockedVehicles* bar = nullptr;
  CoinsCounter coins;
};

constexpr const char* kBar = "Canvas/Panels/MainMenu/UnlockBar";

TEST_F(UnlockBarAndShopTest, TheBarFollowsTheShowroomAndALockedSlotIsPaidOnce) {
  ASSERT_EQ(Data::selectedVehicle, 0);
  EXPECT_TRUE(UnlockedShown()) << "slot 0 is listed as included";
  ShowSlot(1);
  ASSERT_TRUE(LockedShown());
  const int price = ShippedPrices::UnlockSlot(1);
  EXPECT_EQ(TextOf(std::string(kBar) + "/LockedBar/Price"), ShippedPrices::Shown(price));
  EXPECT_EQ(TextOf(std::string(kBar) + "/LockedBar/Buy/Label"), "BUY");

  // The grant comes before the listener, so its own refresh is not counted. The two counted below
  // both come from the purchase.
  SaveSystem::AddMoney(price + 5000, true);
  game::EventManager::StartListening("RefreshCoins", {&coins, &CoinsCounter::Count});
  Tap(std::string(kBar) + "/LockedBar/Buy");
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 5000);
  EXPECT_TRUE(SaveSystem::IsVehicleUnlocked(1));
  EXPECT_EQ(coins.count, 2) << "AddMoney's own and the bar's";
  EXPECT_TRUE(UnlockedShown());

  // Paid once: a further buy changes nothing.
  bar->ClickBuy();
  // ClickBuy was called directly because the locked bar and its button are hidden by now. The slot
  // being unlocked has to stop the payment, not the missing button.
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 5000);

  ShowSlot(2);
  ASSERT_TRUE(LockedShown());
  EXPECT_EQ(TextOf(std::string(kBar) + "/LockedBar/Price"), ShippedPrices::Shown(ShippedPrices::UnlockSlot(2)));
}

TEST_F(UnlockBarAndShopTest, TooLittleMoneyOpensTheFundsDialogAndUnlocksNothing) {
  ShowSlot(1);
  // One below the price is the closest balance that must still be refused.
  const int shortOfIt = ShippedPrices::UnlockSlot(1) - 1;
  SaveSystem::AddMoney(shortOfIt, true);
  Tap(std::string(kBar) + "/LockedBar/Buy");
  EXPECT_TRUE(DialogSays(0));
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), shortOfIt);
  EXPECT_FALSE(SaveSystem::IsVehicleUnlocked(1));
  EXPECT_TRUE(LockedShown());
}

TEST_F(UnlockBarAndShopTest, ASlotPastThePricesNeedsNoUnlockAndANegativeSelectionReadsAsSlotZero) {
  // Two prices cover slots 0 and 1, so slot 2 lies past the end of the list. It has to count as
  // needing no unlock instead of being looked up.
  bar->prices = {0, 15000};
  ShowSlot(2);
  EXPECT_TRUE(UnlockedShown()) << "a slot with no unlock price is driven as it is";
  SaveSystem::AddMoney(100, true);
  bar->ClickBuy();
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 100);

  // With the included list empty, slot 0 can appear unlocked only through its saved flag, which is
  // what the last check is about.
  bar->includedVehicles.clear();
  Data::selectedVehicle = -1;
  bar->RefreshUI();
  EXPECT_EQ(Data::selectedVehicle, 0) << "drawn as slot 0 and written back";
  EXPECT_TRUE(UnlockedShown()) << "slot 0 was unlocked by the first run";
}

TEST_F(UnlockBarAndShopTest, EachEnableDressesTheShownVehicleInWhatIsSavedNow) {
  // Child 0 of the row is the vehicle of saved slot 0, the one whose colour is changed next.
  auto* shown = Must("GarageSet/Vehicles").GetChild(0)->GetComponent<game::VehicleBuilder>();
  ASSERT_NE(shown, nullptr);
  SaveSystem::OwnedVehicleSetBodyColor(0, "#00FF00");
  // Saving a colour does not repaint the standing vehicle, so the match at the end has to come
  // from the bar.
  EXPECT_NE(shown->GetCurrentBodyColor(), "#00FF00");
  SceneObject& menu = Must("Canvas/Panels/MainMenu");
  menu.SetActive(false);
  menu.SetActive(true);
  // Enabling only raises the flag; the next frame dresses the vehicle and lowers it again. Reading
  // the colour before that frame would still give the old one.
  EXPECT_TRUE(bar->canUpdate);
  t().Frames(1);
  EXPECT_FALSE(bar->canUpdate);
  EXPECT_EQ(shown->GetCurrentBodyColor(), "#00FF00");
}

TEST_F(UnlockBarAndShopTest, EveryShopShowsItsTypesCatalogueInOrderWithAPriceEach) {
  OpenShop();
  const auto* catalogue = game::VehicleObjects::instance.get();
  ASSERT_NE(catalogue, nullptr);
  const std::vector<std::string> shops = {"Trucks", "ATVs", "SxS", "Crawlers", "Muscle", "SemiTrucks"};
  for (const std::string& name : shops) {
    Tap("Canvas/Panels/Shop/Body/" + name + "Tab");
    game::GarageController& shop = Shop(name);
    ASSERT_TRUE(shop.gameObject().activeInHierarchy()) << name;
    // The expected list is looked up by the shop's own type, so a shop wired to the wrong type
    // fails on its vehicles.
    const auto* templates = catalogue->TemplatesOf(shop.type);
    ASSERT_NE(templates, nullptr) << name;
    // Has to be an ASSERT, as the loop below uses child numbers as indexes into the templates.
    ASSERT_EQ(shop.vehiclesParent->childCount(), static_cast<int>(templates->size())) << name;
    // The shown vehicle, its price and its saved catalogue index share one number, so a list that
    // is shorter or ordered differently would sell one model at the price of another.
    EXPECT_EQ(shop.price.size(), templates->size()) << name;
    for (int i = 0; i < shop.vehiclesParent->childCount(); ++i)
      EXPECT_EQ(shop.vehiclesParent->GetChild(i)->gameObject().name(), (*templates)[static_cast<std::size_t>(i)]->name())
          << name << " child " << i;
    EXPECT_EQ(shop.uoc->target.get(), shop.vehiclesParent->GetChild(0)) << name << ": the camera looks at the shown one";
    // Checks the other five shops after each tab, so a shop left open by the previous tab is
    // noticed too.
    for (const std::string& other : shops)
      if (other != name) {
        EXPECT_FALSE(Shop(other).gameObject().activeInHierarchy()) << name << " hides " << other;
      }
  }
}

TEST_F(UnlockBarAndShopTest, BuyingInGoldAppendsTheShownModelAndGoesBackToTheMainPanel) {
  OpenShop();
  game::GarageController& trucks = Shop("Trucks");
  Tap("Canvas/Panels/Shop/Body/Trucks/Next");
  ASSERT_EQ(trucks.active, 1);
  const int price = ShippedPrices::ShopVehicle("Truck", 1);
  // The gold price is converted from the money price, so there is no second price list to keep in
  // step.
  const int gold = game::Helper::MoneyToGold(price);
  EXPECT_EQ(TextOf("Canvas/Panels/Shop/Body/Trucks/BuyMoney/Label"), ShippedPrices::Shown(price));
  EXPECT_EQ(TextOf("Canvas/Panels/Shop/Body/Trucks/BuyGold/Label"), std::to_string(gold));
  EXPECT_TRUE(trucks.vehiclesParent->GetChild(1)->gameObject().activeSelf());
  EXPECT_FALSE(trucks.vehiclesParent->GetChild(0)->gameObject().activeSelf());

  SaveSystem::AddGold(gold - 1, true);
  Tap("Canvas/Panels/Shop/Body/Trucks/BuyGold");
  EXPECT_TRUE(DialogSays(0));
  EXPECT_EQ(SaveSystem::GetOwnedVehiclesNumber(), 3);
  EXPECT_EQ(SaveSystem::GetCurrentGold(), gold - 1);
  Tap("DialogCanvas/Dialog/OK");

  // The flag true sets the balance, so the gold - 1 left from the refused try doesn't count: gold
  // + 50 minus the price leaves 50.
  SaveSystem::AddGold(gold + 50, true);
  Tap("Canvas/Panels/Shop/Body/Trucks/BuyGold");
  EXPECT_EQ(SaveSystem::GetCurrentGold(), 50);
  ASSERT_EQ(SaveSystem::GetOwnedVehiclesNumber(), 4);
  // The fourth vehicle takes slot 3, while the index saved in it is 1, the position of the model
  // in the shop. Slot and model index are separate numbers.
  EXPECT_EQ(SaveSystem::OwnedVehicleGetIndex(3), 1);
  EXPECT_EQ(SaveSystem::OwnedVehicleGetType(3), "Truck");
  EXPECT_EQ(SaveSystem::OwnedVehicleGetName(3), "Car2");
  EXPECT_FALSE(SaveSystem::IsVehicleUnlocked(3)) << "a bought vehicle waits for the bar";
  t().Seconds(1.5);
  EXPECT_EQ(Must("Canvas").GetComponent<game::SceneController>()->activeScene, 0);
  EXPECT_TRUE(Must("Canvas/Panels/MainMenu").activeSelf());
}

TEST_F(UnlockBarAndShopTest, AModelAlreadyOwnedIsBoughtAgainAsAnotherSlotForMoney) {
  const int price = ShippedPrices::ShopVehicle("Truck", 0);
  OpenShop();
  SaveSystem::AddMoney(price + 30000, true);
  Tap("Canvas/Panels/Shop/Body/Trucks/BuyMoney");
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 30000);
  t().Seconds(1.5);
  // A purchase returns to the main panel, so the shop has to be opened again. The refused try
  // below stays in the shop, and the next tap follows without reopening.
  OpenShop();
  SaveSystem::AddMoney(price - 1, true);
  Tap("Canvas/Panels/Shop/Body/Trucks/BuyMoney");
  EXPECT_TRUE(DialogSays(0));
  EXPECT_EQ(SaveSystem::GetOwnedVehiclesNumber(), 4);
  Tap("DialogCanvas/Dialog/OK");
  // Exactly the price is enough and leaves a balance of 0.
  SaveSystem::AddMoney(price, true);
  Tap("Canvas/Panels/Shop/Body/Trucks/BuyMoney");
  ASSERT_EQ(SaveSystem::GetOwnedVehiclesNumber(), 5);
  // Slot 0 came with the first run, slots 3 and 4 were bought here. The same model in three slots
  // shows that a purchase appends and neither replaces nor merges.
  for (int slot : {0, 3, 4}) {
    EXPECT_EQ(SaveSystem::OwnedVehicleGetIndex(slot), 0) << slot;
    EXPECT_EQ(SaveSystem::OwnedVehicleGetType(slot), "Truck") << slot;
  }
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 0);
}

TEST_F(UnlockBarAndShopTest, AShopLeftPastItsFirstVehicleOpensAtItWithTheRecordedCameraTurn) {
  OpenShop();
  game::GarageController& trucks = Shop("Trucks");
  engine::Transform& camera = trucks.uoc->transform();
  // Copied before the camera is turned, so the comparison uses the rotation the shop had recorded
  // on opening.
  const engine::Quaternion recorded = trucks.startCameraRotation;
  Tap("Canvas/Panels/Shop/Body/Trucks/Next");
  Tap("Canvas/Panels/Shop/Body/Trucks/Next");
  ASSERT_EQ(trucks.active, 2);
  // Turned far away, so a camera that was not reset can't pass the half-degree tolerance by
  // chance.
  camera.SetRotation(engine::Quaternion::Euler(10, 120, 0));
  Tap("Canvas/Panels/Shop/Back");
  t().Seconds(1.5);
  OpenShop();
  EXPECT_EQ(trucks.active, 0);
  EXPECT_TRUE(trucks.vehiclesParent->GetChild(0)->gameObject().activeSelf());
  EXPECT_FALSE(trucks.vehiclesParent->GetChild(2)->gameObject().activeSelf());
  EXPECT_LT(engine::Quaternion::Angle(camera.rotation(), recorded), 0.5f);
  EXPECT_EQ(TextOf("Canvas/Panels/Shop/Body/Trucks/BuyMoney/Label"),
            ShippedPrices::Shown(ShippedPrices::ShopVehicle("Truck", 0)));

  // Left at the first vehicle: nothing is reset, the camera keeps its turn.
  const engine::Quaternion turned = engine::Quaternion::Euler(10, 200, 0);
  // Differs from the recorded rotation and from the first turn, so keeping it shows that the reset
  // depends on having left past vehicle 0 and not on reopening alone.
  camera.SetRotation(turned);
  Tap("Canvas/Panels/Shop/Back");
  t().Seconds(1.5);
  OpenShop();
  EXPECT_EQ(trucks.active, 0);
  EXPECT_LT(engine::Quaternion::Angle(camera.rotation(), turned), 0.5f);
  EXPECT_EQ(trucks.uoc->target.get(), trucks.vehiclesParent->GetChild(0));
}

}  // namespace
