/*
 * Checks how the garage's working copy of a vehicle's look is opened from a saved slot, billed,
 * paid for and written back. A test opens a slot, changes fields on temp, calls RefreshEverything
 * to bring totalPrice and the bill texts up to date, and may then pay in money or gold. The first
 * fixture bills from a price list alone; the second derives from it and hangs a shipped truck
 * under temp->vehicleParent, so rims and body parts are priced too. Both select the slot through
 * the static Data::selectedVehicle.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Project.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Settings.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/SaveSystem.h"
#include "game/garage/CustomizeController.h"
#include "game/vehicles/DefaultData.h"
#include "game/vehicles/Price.h"
#include "game/vehicles/TempCustomize.h"
#include "game/vehicles/VehicleBuilder.h"
#include "tests/support/TestEngine.h"

namespace {

using game::Data;
using game::SaveSystem;
using game::TempCustomize;

/// A working copy with its price list, pay buttons and bill texts, and no vehicle on show (so
/// no rim, tyre or body-part items are billed).
class TempCustomizeTest : public ::testing::Test {
 protected:
  TempCustomizeTest() {
    t.engine().LoadEmptyScene();
    engine::SceneObject& root = t.engine().CreateObject("Garage");
    prices = &root.AddComponent<game::CustomizeController>();
    money = &t.engine().CreateObject("PayMoney");
    gold = &t.engine().CreateObject("PayGold");
    moneyText = &t.engine().CreateObject("MoneyText").AddComponent<engine::Text>();
    goldText = &t.engine().CreateObject("GoldText").AddComponent<engine::Text>();
    temp = &root.AddComponent<TempCustomize>();
    temp->applyModsMoney = money;
    temp->applyModsGold = gold;
    temp->textPriceMoney = moneyText;
    temp->textPriceGold = goldText;
    Data::selectedVehicle = 0;
  }
  // Static state outlives the fixture, so without this reset the next test in the process would
  // begin with this test's slot selected.
  ~TempCustomizeTest() override { Data::selectedVehicle = -1; }

  /// Opens a customisation of `slot` from its saved look.
  void Open(int slot) {
    // The slot is selected first because ResetToSaved reads the look of the selected vehicle.
    Data::selectedVehicle = slot;
    temp->ResetToSaved();
    temp->RefreshWorkingCopy();
  }

  tarmac::test::TestEngine t;
  game::CustomizeController* prices = nullptr;
  TempCustomize* temp = nullptr;
  engine::SceneObject* money = nullptr;
  engine::SceneObject* gold = nullptr;
  engine::Text* moneyText = nullptr;
  engine::Text* goldText = nullptr;
};

TEST_F(TempCustomizeTest, TheBillAddsEachChangedItemByItsOwnRule) {
  struct Case {
    const char* what;
    int slot;
    int priceBodyColor;
    float multiplier;
    void (*change)(TempCustomize&);
    int expected;
  };
  // Paint, tint and wrap cost an extra 750 per slot, counted from one: paint in slot 2 is 1000 +
  // 750 * 3 = 3250. Rim colours have no such extra but are scaled by the multiplier: 2 * 2000 *
  // 1.5 = 6000.
  const Case cases[] = {
      {"paint of slot 2", 2, 1000, 1.0f, [](TempCustomize& w) { w.bodyColor = "#FF0000"; }, 1000 + 750 * 3},
      {"tint of slot 0", 0, 0, 1.0f, [](TempCustomize& w) { w.windowTint = 0.5f; }, 2000 + 750},
      {"metallic never bought", 0, 0, 1.5f, [](TempCustomize& w) { w.bodyColorMetallic = 1; }, 15000},
      {"wrap of slot 1", 1, 0, 1.0f, [](TempCustomize& w) { w.wrap = 3; }, 2000 + 750 * 2},
      {"both rim colours", 0, 0, 1.5f,
       [](TempCustomize& w) {
         w.frontRimsColor = "#112233";
         w.rearRimsColor = "#445566";
       },
       6000},
      {"rear rims, smoke and lights are not billed", 0, 0, 1.0f,
       [](TempCustomize& w) {
         w.rearRims = 2;
         w.smokeColor = "#12345633";
         w.lightsColor = "#ABCDEF";
         w.wrapTileX = 3.0f;
       },
       0},
      {"nothing changed", 3, 1000, 1.0f, [](TempCustomize&) {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Prices and multiplier stay on the shared components between rows, so each row sets both
    // again. Open drops the previous row's edits, and as no row pays, the saved slots stay
    // untouched.
    prices->priceBodyColor = c.priceBodyColor;
    temp->priceMultiplier = c.multiplier;
    Open(c.slot);
    c.change(*temp);
    temp->RefreshEverything();
    EXPECT_EQ(temp->totalPrice, c.expected);
  }
}

TEST_F(TempCustomizeTest, TheBillShowsDollarsWithGroupingGoldAsAHundredthAndFreeForNothing) {
  struct Case {
    int price;
    const char* moneyText;
    const char* goldText;
  };
  // Gold is the price divided by 100 with the remainder dropped: 150 gives 1, 99 gives 0 and
  // 1234567 gives 12,345.
  const Case cases[] = {{150, "$150", "1"}, {99, "$99", "0"}, {1234567, "$1,234,567", "12,345"}, {0, "FREE", "FREE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    prices->priceMetallicColor = c.price;
    Open(0);
    temp->bodyColorMetallic = 1;
    temp->RefreshEverything();
    EXPECT_EQ(moneyText->text, c.moneyText);
    EXPECT_EQ(goldText->text, c.goldText);
    EXPECT_TRUE(money->activeSelf());
    // The button follows the price and not the rounded gold amount: at 99 the text reads 0 and the
    // button is still shown.
    EXPECT_EQ(gold->activeSelf(), c.price != 0) << "gold pays whatever is not free";
  }
}

TEST_F(TempCustomizeTest, OpeningTakesTheSavedLookAndHidesThePayButtons) {
  SaveSystem::OwnedVehicleSetBodyColor(1, "#123456");
  SaveSystem::OwnedVehicleMetallicActiveSet(1, 1);
  SaveSystem::OwnedVehicleSetWindowsTint(1, 0.4f);
  SaveSystem::OwnedVehicleSetCustomization(1, "Wrap", 5);
  SaveSystem::OwnedVehicleSetCustomizationString(1, "WheelSmokeColor", "#FF000033");
  SaveSystem::OwnedVehicleSetWrapSettings(1, "TileX", 2.0f);
  // Open is bypassed to see what ResetToSaved leaves by itself, before RefreshWorkingCopy has run.
  Data::selectedVehicle = 1;
  temp->ResetToSaved();
  EXPECT_TRUE(temp->modified);
  EXPECT_TRUE(temp->fetchBodyMods);
  EXPECT_FALSE(money->activeSelf());
  EXPECT_FALSE(gold->activeSelf());
  EXPECT_EQ(temp->bodyColor, "#123456");
  EXPECT_EQ(temp->bodyColorMetallic, 1);
  EXPECT_FLOAT_EQ(temp->windowTint, 0.4f);
  EXPECT_EQ(temp->wrap, 5);
  EXPECT_EQ(temp->smokeColor, "#FF000033");
  EXPECT_FLOAT_EQ(temp->wrapTileX, 2.0f);
  EXPECT_FLOAT_EQ(temp->wrapOffsetX, 0.0f);
}

TEST_F(TempCustomizeTest, PayingInMoneyTakesTheBillAndWritesTheWholeWorkingCopyToTheSlot) {
  // With true the amount replaces the balance instead of being added to it.
  SaveSystem::AddMoney(10000, true);
  Open(0);
  temp->bodyColor = "#FF0000";
  temp->bodyColorMetallic = 1;
  temp->windowTint = 0.25f;
  temp->wrap = 2;
  temp->wrapColor = "#00FF00";
  temp->frontRims = 3;
  temp->frontRimsColor = "#0000FF";
  temp->smokeColor = "#FFFFFF33";
  temp->lightsColor = "#FFEE00";
  prices->priceMetallicColor = 1000;
  temp->RefreshEverything();
  // Paint 750, metallic 1000, front rim colour 2000, tint 2750 and wrap 2750 make 9250, leaving
  // 750 of the 10000. Rim 3 adds nothing because no vehicle supplies its price, yet paying must
  // still store it and mark it as owned.
  const int bill = 750 + 1000 + 2000 + (2000 + 750) + (2000 + 750);
  ASSERT_EQ(temp->totalPrice, bill);

  temp->ApplyModsMoney();

  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 10000 - bill);
  EXPECT_EQ(temp->totalPrice, 0);
  EXPECT_FALSE(temp->modified);
  EXPECT_FALSE(money->activeSelf());
  EXPECT_EQ(SaveSystem::OwnedVehicleGetBodyColor(0), "#FF0000");
  EXPECT_EQ(SaveSystem::OwnedVehicleMetallicGet(0), 1);
  EXPECT_EQ(SaveSystem::OwnedVehicleMetallicActiveGet(0), 1);
  EXPECT_FLOAT_EQ(SaveSystem::OwnedVehicleGetWindowsTint(0), 0.25f);
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(0, "Wrap"), 2);
  EXPECT_EQ(SaveSystem::OwnedVehicleGetWrapColor(0), "#00FF00");
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(0, "FrontRims"), 3);
  EXPECT_TRUE(SaveSystem::IsOwned(0, "FrontRims", 3));
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomizationString(0, "FrontRimsColor"), "#0000FF");
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomizationString(0, "WheelSmokeColor"), "#FFFFFF33");
  EXPECT_EQ(SaveSystem::OwnedVehicleCustomLightsColorGet(0), "#FFEE00");

  // The finish is bought now: metallic again bills nothing, and the saved look bills nothing.
  Open(0);
  EXPECT_EQ(temp->totalPrice, 0);
  EXPECT_EQ(moneyText->text, "FREE");
}

TEST_F(TempCustomizeTest, TooLittleMoneyOrGoldChangesNothingButABillOfNothingAppliesEvenInDebt) {
  SaveSystem::AddMoney(100, true);
  SaveSystem::AddGold(5, true);
  Open(0);
  temp->bodyColor = "#ABCDEF";  // 750
  temp->RefreshEverything();
  temp->ApplyModsMoney();
  temp->ApplyModsGold();  // 7 gold
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 100);
  EXPECT_EQ(SaveSystem::GetCurrentGold(), 5);
  EXPECT_TRUE(temp->modified);
  EXPECT_EQ(temp->totalPrice, 750);
  EXPECT_NE(SaveSystem::OwnedVehicleGetBodyColor(0), "#ABCDEF");

  // The balance becomes -50, not 100 - 50. The bill below is 0, so the debt does not block the
  // payment.
  SaveSystem::AddMoney(-50, true);
  Open(0);
  temp->wrapTileX = 4.0f;  // not billed
  temp->RefreshEverything();
  temp->ApplyModsMoney();
  EXPECT_FALSE(temp->modified);
  EXPECT_FLOAT_EQ(SaveSystem::OwnedVehicleGetWrapSettings(0, "TileX"), 4.0f);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), -50);
}

TEST_F(TempCustomizeTest, PayingInGoldTakesAHundredthOfTheBill) {
  SaveSystem::AddGold(100, true);
  prices->priceMetallicColor = 1999;
  Open(0);
  temp->bodyColorMetallic = 1;
  temp->RefreshEverything();
  // 1999 / 100 drops to 19, which leaves 81 of the 100 gold; rounding up would leave 80.
  temp->ApplyModsGold();
  EXPECT_EQ(SaveSystem::GetCurrentGold(), 81);
  EXPECT_FALSE(temp->modified);
}

}  // namespace

namespace {

/// The working copy over a shipped truck in slot 0, with its rim variants and body-part groups.
class TempCustomizeVehicleTest : public TempCustomizeTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
    engine::SceneObject& parent = t.engine().CreateObject("Vehicles");
    std::string error;
    car = engine::Instantiate(engine::Resources::Load<engine::Template>("PlayerVehicles/Car1", &error), &parent);
    ASSERT_NE(car, nullptr) << error;
    // The suffix ties the vehicle to slot 0. It has to be in place before the first frame, when
    // the builder takes its slot from the name.
    car->SetName(car->name() + "_savedindex-0");
    temp->vehicleParent = &parent.transform();
    t.Frames(1);
    builder = car->GetComponent<game::VehicleBuilder>();
    ASSERT_NE(builder, nullptr);
    ASSERT_GE(builder->frontRimsL.size(), 3u);
    ASSERT_FALSE(builder->bodyMods.empty());
    Open(0);
    ASSERT_EQ(temp->bodyMods.size(), builder->bodyMods.size());
  }
  void TearDown() override {
    engine::Project::Reset();
    engine::Settings::Reset();
  }
  int RimPrice(int n) const { return builder->frontRimsL[static_cast<std::size_t>(n)]->GetComponent<game::Price>()->price; }
  // Turns a group name into its position in builder->bodyMods, which also indexes temp->bodyMods
  // and temp->bodyModColors. An unknown name is recorded as a failure and yields 0, a valid index
  // because SetUp insists on at least one group.
  int Group(const std::string& name) const {
    for (std::size_t i = 0; i < builder->bodyMods.size(); ++i)
      if (builder->bodyMods[i]->name() == name) return static_cast<int>(i);
    ADD_FAILURE() << "no group " << name;
    return 0;
  }
  // Reopening the slot makes the look just bought the new baseline for later bills. A failed
  // ASSERT leaves only this helper, so the calling test would carry on.
  void Pay() {
    SaveSystem::AddMoney(1000000, true);
    temp->ApplyModsMoney();
    ASSERT_FALSE(temp->modified);
    Open(0);
  }

  engine::SceneObject* car = nullptr;
  game::VehicleBuilder* builder = nullptr;
};

TEST_F(TempCustomizeVehicleTest, ARimIsBilledUntilOwnedAndGoingBackToTheSavedOneAddsNothing) {
  EXPECT_EQ(temp->totalPrice, 0);
  const int saved = temp->frontRims;
  // Both picks differ from the saved rim and from each other: saved 0 gives 1 and 2, saved 1 gives
  // 2 and 0, saved 2 gives 1 and 0.
  const int other = saved == 1 ? 2 : 1;
  const int third = saved == 2 || other == 2 ? 0 : 2;
  temp->frontRims = other;
  temp->RefreshEverything();
  EXPECT_EQ(temp->totalPrice, RimPrice(other) + 750);
  temp->frontRims = saved;
  temp->RefreshEverything();
  EXPECT_EQ(temp->totalPrice, 0);

  temp->frontRims = other;
  temp->RefreshEverything();
  Pay();
  temp->frontRims = third;
  temp->RefreshEverything();
  const int thirdBill = SaveSystem::IsOwned(0, "FrontRims", third) ? 0 : RimPrice(third) + 750;
  EXPECT_EQ(temp->totalPrice, thirdBill);
  Pay();
  temp->frontRims = other;  // bought before: not billed again
  temp->RefreshEverything();
  EXPECT_EQ(temp->totalPrice, 0);
}

TEST_F(TempCustomizeVehicleTest, BodyPartVariantsAreBilledByTheirTagUntilOwnedAndTheirColoursByTheList) {
  const int boards = Group("Running_Boards");
  const auto at = static_cast<std::size_t>(boards);
  // A variant's number is its position among the group's children, so child 1 holds the price of
  // variant 1.
  const int steps = builder->bodyMods[at]->GetChild(1)->GetComponent<game::Price>()->price;
  ASSERT_GT(steps, 0);
  temp->bodyMods[at] = 1;
  temp->RefreshEverything();
  EXPECT_EQ(temp->totalPrice, steps);
  temp->bodyModColors[at] = "#00FF00";
  temp->RefreshEverything();
  EXPECT_EQ(temp->totalPrice, steps + 2000);

  Pay();
  EXPECT_EQ(temp->bodyMods[at], 1);
  EXPECT_EQ(temp->bodyModColors[at], "#00FF00");
  EXPECT_EQ(temp->totalPrice, 0);
  temp->bodyModColors[at] = "#0000FF";
  temp->RefreshEverything();
  EXPECT_EQ(temp->totalPrice, 2000);
}

TEST_F(TempCustomizeVehicleTest, BackToStockIsFreeEvenWhenItDiffersAndTheNextChangeBillsAgain) {
  temp->bodyColor = "#123456";
  temp->wrap = 4;
  temp->RefreshEverything();
  Pay();
  ASSERT_EQ(SaveSystem::OwnedVehicleGetBodyColor(0), "#123456");

  // The defaults differ from the slot just paid for in paint and wrap, and still the bill must be
  // 0.
  temp->ResetOEM();
  EXPECT_EQ(temp->totalPrice, 0);
  EXPECT_EQ(moneyText->text, "FREE");
  const auto* defaults = car->GetComponent<game::DefaultData>();
  EXPECT_EQ(temp->bodyColor, defaults->defaultBodyColor);
  EXPECT_EQ(temp->smokeColor, "#FFFFFF33");
  EXPECT_EQ(builder->GetCurrentBodyColor(), defaults->defaultBodyColor);
  const int bumpers = Group("Front_Bumpers");
  EXPECT_EQ(temp->bodyModColors[static_cast<std::size_t>(bumpers)], defaults->defaultBodyColor);

  temp->windowTint = 0.5f;
  temp->RefreshEverything();
  EXPECT_GT(temp->totalPrice, 0);  // billed against the saved slot again
  // This reset drops the tint along with its bill. Paying then takes nothing but still writes the
  // defaults over the saved look.
  temp->ResetOEM();
  const int before = SaveSystem::GetCurrentMoney();
  temp->ApplyModsMoney();
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), before);
  EXPECT_EQ(SaveSystem::OwnedVehicleGetBodyColor(0), defaults->defaultBodyColor);
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(0, "Wrap"), defaults->wrap);
}

TEST_F(TempCustomizeVehicleTest, ARandomLookNeverDrawsStockRimsOrTyresAndPaintsBumpersLikeTheBody) {
  // The draws are random, so repeating them makes a stray stock rim or a changed Lights group
  // likely to show up.
  for (int i = 0; i < 20; ++i) {
    temp->RandomSetup();
    EXPECT_GE(temp->frontRims, 1);
    EXPECT_GE(temp->rearRims, 1);
    EXPECT_EQ(temp->bodyColorMetallic, 1);
    EXPECT_EQ(temp->bodyModColors[static_cast<std::size_t>(Group("Front_Bumpers"))], temp->bodyColor);
    EXPECT_EQ(temp->bodyMods[static_cast<std::size_t>(Group("Lights"))], 0);
    EXPECT_EQ(temp->bodyColor.size(), 7u);
  }
}

// A list of one entry holds only the stock variant, which the random look then keeps: rims,
// tyres and a part group cut down to their first entry.
TEST_F(TempCustomizeVehicleTest, ARandomLookKeepsVariantZeroOfAListOfOne) {
  // Only the builder's lists are shortened; the rim and tyre objects stay in the scene.
  for (auto* list : {&builder->frontRimsL, &builder->rearRimsL, &builder->frontTiresL, &builder->rearTiresL}) list->resize(1);
  // A group's variants are its children, so here the objects themselves must go. The loop ends
  // only because Destroy lowers childCount at once.
  engine::SceneObject& fenders = *builder->bodyMods[static_cast<std::size_t>(Group("Fenders"))];
  while (fenders.childCount() > 1) engine::Destroy(fenders.GetChild(fenders.childCount() - 1));
  for (int i = 0; i < 20; ++i) {
    temp->RandomSetup();
    EXPECT_EQ(temp->frontRims, 0);
    EXPECT_EQ(temp->rearRims, 0);
    EXPECT_EQ(temp->frontTires, 0);
    EXPECT_EQ(temp->rearTires, 0);
    EXPECT_EQ(temp->bodyMods[static_cast<std::size_t>(Group("Fenders"))], 0);
  }
}

}  // namespace
