/*
 * Taps through the garage's customise panel and compares three views of the result: the option and
 * part strips, the working copy in TempCustomize, and the objects switched on or coloured on the
 * vehicle. SetUp caches the screen, the working copy and the vehicle's builder, and the tests
 * share them. Strips are filled some frames after a sidebar or option tap, so frames must run
 * before they are read, while the effect of a pick is checked at once. Expected part prices are
 * read from the scene's objects or set by the test, not written in as shipped figures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Project.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/packages/AnalyticsClient.h"
#include "engine/packages/ColorPicker.h"
#include "engine/packages/SocialClient.h"
#include "engine/platform/Settings.h"
#include "engine/render/LensFlare.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/core/Data.h"
#include "game/core/SaveSystem.h"
#include "game/garage/CustomizeController.h"
#include "game/garage/FrontRearButtons.h"
#include "game/garage/PositionCamera.h"
#include "game/ui/SlideBox.h"
#include "game/vehicles/Price.h"
#include "game/vehicles/TempCustomize.h"
#include "game/vehicles/VehicleBuilder.h"
#include "tests/game/garage/ShippedGarage.h"

namespace {

using engine::SceneObject;
using game::CustomizeController;
using game::SaveSystem;
using game::TempCustomize;

// The path has no trailing slash, so whatever is appended to it begins with one.
constexpr const char* kScreen = "Canvas/Panels/Customize/Screen";

/// The shipped garage on the customise panel of owned slot 0 (a truck with eight body-part
/// groups, two cabin groups, three rims and two tyres).
class CustomizeMenusTest : public tarmac::test::ShippedGarage {
 protected:
  // The order matters: the panel must be open before the two instances are read and the screen is
  // checked as active. A fatal assertion here makes gtest skip the test body, so no test runs with
  // a null pointer.
  void SetUp() override {
    ShippedGarage::SetUp();
    Open("Customize");
    screen = CustomizeController::instance.get();
    temp = TempCustomize::instance.get();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(temp, nullptr);
    ASSERT_TRUE(screen->gameObject().activeInHierarchy());
    // The vehicle on show is the first child of the holder. Its builder gives access to the part
    // groups, rims and tyres that the tests compare with the working copy.
    car = Must("GarageSet/CustomizeVehicles").GetChild(0)->GetComponent<game::VehicleBuilder>();
    ASSERT_NE(car, nullptr);
  }
  /// Opens sidebar entry `entry` and lets the deferred builds run.
  void Menu(const std::string& entry) {
    Tap(std::string(kScreen) + "/Sidebar/" + entry);
    // Without these frames the strips could still hold the previous menu's items, or none at all.
    t().Frames(4);
  }
  // Reads the captions in child order, so one vector comparison fixes the number, the order and
  // the text of the items. Each item needs a Text somewhere below it, since the result is
  // dereferenced unchecked.
  static std::vector<std::string> Labels(const SceneObject& strip) {
    std::vector<std::string> labels;
    for (int i = 0; i < strip.childCount(); ++i)
      labels.push_back(strip.GetChild(i)->GetComponentInChildren<engine::Text>(true)->text);
    return labels;
  }
  // Tests compare this with the item's index times a fixed spacing: 200 for body and cabin
  // options, 100 for parts and rims.
  static float X(const SceneObject& item) { return item.GetComponent<engine::RectTransform>()->anchoredPosition.x; }
  // Highlighting is an exact colour match on the item's own Image. The expected colour is taken
  // from the screen's fields, so restyling the panel does not break the tests.
  static bool Lit(const SceneObject& item, const engine::Color& color) {
    return item.GetComponent<engine::Image>()->color == color;
  }
  SceneObject& Options() { return *screen->optionParent; }
  SceneObject& Parts() { return *screen->partParent; }
  // All groups share one index: 0 to 7 are the outside groups and 8 and 9 the cabin ones. The same
  // number indexes the working copy's bodyMods and is what activeMod holds, so the first item of
  // the interior strip is group 8, not 0.
  SceneObject& Group(int i) { return *car->bodyMods[static_cast<std::size_t>(i)]; }

  // Filled by SetUp and not owned by the fixture; the objects belong to the loaded scene.
  CustomizeController* screen = nullptr;
  TempCustomize* temp = nullptr;
  game::VehicleBuilder* car = nullptr;
};

// The sidebar tap alone opens group 0, so both strips are filled without choosing an option.
TEST_F(CustomizeMenusTest, TheBodyMenuListsTheOutsideGroupsAndTheFirstGroupsVariantsWithPricesAndThumbnails) {
  Menu("BodyParts");
  EXPECT_EQ(Labels(Options()), (std::vector<std::string>{"FRONT BUMPERS", "REAR BUMPERS", "FENDERS", "RUNNING BOARDS",
                                                         "LIGHTS", "WINCH", "SPARE WHEEL", "EXHAUSTS"}));
  // Eight options therefore stand at 0, 200 and so on up to 1400.
  for (int i = 0; i < Options().childCount(); ++i) EXPECT_FLOAT_EQ(X(*Options().GetChild(i)), 200.0f * i);
  EXPECT_TRUE(Lit(*Options().GetChild(0), screen->activeOptionColor));
  EXPECT_FALSE(Lit(*Options().GetChild(1), screen->activeOptionColor));
  EXPECT_EQ(screen->modText->text, "FRONT BUMPERS");

  // Stock costs nothing and reads OWNED; labels are plain digits.
  EXPECT_EQ(Labels(Parts()), (std::vector<std::string>{"OWNED", "$" + std::to_string(PriceOf(*Group(0).GetChild(1))),
                                                       "$" + std::to_string(PriceOf(*Group(0).GetChild(2)))}));
  // The first child of an item carries its picture. All three variants are expected to show the
  // one picture of their group, not a picture each.
  for (int n = 0; n < Parts().childCount(); ++n) {
    EXPECT_FLOAT_EQ(X(*Parts().GetChild(n)), 100.0f * n);
    const auto& thumb = Parts().GetChild(n)->GetChild(0)->GetComponent<engine::Image>()->sprite;
    // Has to be fatal, because the next line dereferences the sprite.
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->name(), "FrontBumper");
  }
  // Nothing has been picked yet, so variant 0, the stock one, is the lit part.
  EXPECT_TRUE(Lit(*Parts().GetChild(0), screen->activePartColor));
  // Bumpers take a colour, so the colour panel is offered here; the lights group, tested further
  // down, keeps it hidden.
  EXPECT_TRUE(Must(std::string(kScreen) + "/SidePanels/PartColor").activeSelf());
}

TEST_F(CustomizeMenusTest, ThePriceMultiplierScalesTheLabelsButAFreeVariantStaysOwned) {
  struct Case {
    float multiplier;
    std::vector<std::string> labels;
  };
  // The light bar at a price of the test's own, so the designers' price list can change.
  Group(4).GetChild(1)->GetComponent<game::Price>()->price = 2000;
  Menu("BodyParts");
  for (const Case& c : {Case{1.5f, {"OWNED", "$3000"}}, Case{0.25f, {"OWNED", "$500"}}, Case{0.0f, {"OWNED", "OWNED"}}}) {
    SCOPED_TRACE(c.multiplier);
    // Must be set before the tap, because opening the group is what writes the labels. From the
    // second case on LIGHTS is already the open group, so this also shows that tapping the open
    // option builds its labels anew.
    screen->priceMultiplier = c.multiplier;
    Tap(std::string(kScreen) + "/OptionBar/View/Options/LIGHTS");
    t().Frames(2);
    EXPECT_EQ(Labels(Parts()), c.labels);
  }
}

// Follows one pick all the way: tap, index in the working copy, variant shown on the vehicle,
// highlight, bill. It then lets further frames run to see that nothing undoes the pick.
TEST_F(CustomizeMenusTest, APickShowsTheVariantWritesTheWorkingCopyAndBillsIt) {
  Menu("BodyParts");
  Tap(std::string(kScreen) + "/OptionBar/View/Options/FENDERS");
  t().Frames(2);
  // FENDERS is the third outside group, hence index 2 in activeMod, in the option strip and in
  // bodyMods alike.
  EXPECT_EQ(screen->activeMod, 2);
  EXPECT_TRUE(Lit(*Options().GetChild(2), screen->activeOptionColor));
  EXPECT_FALSE(Lit(*Options().GetChild(0), screen->activeOptionColor));
  const int flares = PriceOf(*Group(2).GetChild(1));
  // Fatal, since a strip without the Flares item would make the tap and the checks after it
  // pointless.
  ASSERT_EQ(Labels(Parts()), (std::vector<std::string>{"OWNED", "$" + std::to_string(flares)}));
  Tap(std::string(kScreen) + "/PartBar/View/Parts/Flares");
  // No frames run between the tap and these checks: a pick has to take effect within the tap
  // itself.
  EXPECT_EQ(temp->bodyMods[2], 1);
  EXPECT_TRUE(Group(2).GetChild(1)->activeSelf());
  // Picking one variant must also hide the one it replaces, or both fenders would show at once.
  EXPECT_FALSE(Group(2).GetChild(0)->activeSelf());
  EXPECT_TRUE(Lit(*Parts().GetChild(1), screen->activePartColor));
  // Nothing else differs from the saved vehicle, so the bill is the price of this part alone.
  EXPECT_EQ(temp->totalPrice, flares);
  // The third frame after the switch opens the group again: the pick stays.
  t().Frames(5);
  EXPECT_EQ(temp->bodyMods[2], 1);
  EXPECT_TRUE(Group(2).GetChild(1)->activeSelf());
}

// Each case fits a variant, picks red and then looks at every material slot of that variant.
// Exactly the slot named by the case may turn red, so painting too many slots fails as surely as
// painting the wrong one.
TEST_F(CustomizeMenusTest, TheColourRulesPickTheMaterialThatTakesTheColour) {
  const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
  struct Case {
    std::string group;
    std::string variant;
    int group_index;
    std::size_t painted;  // material slot that takes the colour
  };
  Menu("BodyParts");
  // Offroad's first material is a tyre's (no "_Color"); the fender's first is the "random" one.
  for (const Case& c : {Case{"FRONT BUMPERS", "Steel", 0, 0}, Case{"FRONT BUMPERS", "Offroad", 0, 1},
                        Case{"FENDERS", "Flares", 2, 1}, Case{"FENDERS", "Stock", 2, 0}}) {
    SCOPED_TRACE(c.group + " " + c.variant);
    Tap(std::string(kScreen) + "/OptionBar/View/Options/" + c.group);
    t().Frames(2);
    Tap(std::string(kScreen) + "/PartBar/View/Parts/" + c.variant);
    Must(std::string(kScreen) + "/SidePanels/PartColor/PartPicker").GetComponent<engine::ColorPicker>()->Pick(red);
    // The colour is stored per group, not per variant: both bumper cases read entry 0 and both
    // fender cases entry 2. An opaque colour is written as six hex digits, with no alpha.
    EXPECT_EQ(temp->bodyModColors[static_cast<std::size_t>(c.group_index)], "#FF0000");
    SceneObject* variant = Group(c.group_index).FindChild(c.variant);
    const auto& materials = variant->GetComponent<engine::MeshRenderer>()->materials();
    // The comparison works both ways: the painted slot must be red and all others must not. For
    // Offroad that means slot 1 is red and slot 0 is not.
    for (std::size_t slot = 0; slot < materials.size(); ++slot)
      EXPECT_EQ(materials[slot]->GetColor("_Color") == red, slot == c.painted) << slot;
    // Puts the colour back to white, so that red found in the next case can only come from that
    // case's own pick.
    Must(std::string(kScreen) + "/SidePanels/PartColor/PartPicker").GetComponent<engine::ColorPicker>()->Pick(
        engine::Color::white());
  }
}

// Three groups whose behaviour differs from that of bumpers and fenders: the colour goes to the
// lamps, the variant hides when its group closes, or a pick brings other parts with it.
TEST_F(CustomizeMenusTest, LightsSpareWheelAndWinchFollowTheirOwnRules) {
  Menu("BodyParts");
  // The light bar: its lamps take the colour, and it shows only while its group is open.
  Tap(std::string(kScreen) + "/OptionBar/View/Options/LIGHTS");
  t().Frames(2);
  EXPECT_FALSE(Must(std::string(kScreen) + "/SidePanels/PartColor").activeSelf());
  Tap(std::string(kScreen) + "/PartBar/View/Parts/LightBar");
  SceneObject* bar = Group(4).FindChild("LightBar");
  ASSERT_TRUE(bar->activeSelf());
  const engine::Color amber{1.0f, 0.5f, 0.0f, 1.0f};
  // The colour panel is hidden for this group, so the colour is handed straight to the screen.
  screen->SetColor(amber);
  // Half of 255 is 127.5 and is stored as 7F, which is 127: the fraction is dropped, not rounded
  // up. Lights have a colour field of their own beside bodyModColors.
  EXPECT_EQ(temp->lightsColor, "#FF7F00");
  for (int c = 0; c < bar->childCount(); ++c) EXPECT_EQ(bar->GetChild(c)->GetComponent<engine::LensFlare>()->color, amber);
  Tap(std::string(kScreen) + "/OptionBar/View/Options/WINCH");
  t().Frames(2);
  // Opening another group hides the bar on the vehicle, but the choice stays in the working copy,
  // as the next check shows. Visibility must not be read as the selection here.
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_EQ(temp->bodyMods[4], 1);

  // The spare wheel: a pick dresses it with the working copy's rear rim; a colour is only stored.
  temp->rearRims = 2;
  Tap(std::string(kScreen) + "/OptionBar/View/Options/SPARE WHEEL");
  t().Frames(2);
  Tap(std::string(kScreen) + "/PartBar/View/Parts/Spare");
  EXPECT_EQ(car->spareWheel.get(), Group(6).FindChild("Spare"));
  // Guards the indexing below, which reaches up to entry 2.
  ASSERT_EQ(car->spareRims.size(), 3u);
  EXPECT_TRUE(car->spareRims[2]->activeSelf());
  EXPECT_FALSE(car->spareRims[0]->activeSelf());
  screen->SetColor(amber);
  EXPECT_EQ(temp->bodyModColors[6], "#FF7F00");
}

TEST_F(CustomizeMenusTest, TheInteriorMenuListsTheCabinGroupsZoomsInAndShowsTheInteriorMaterialUntilTheNextMenu) {
  auto* body = car->bodyColor->GetComponent<engine::Renderer>();
  // Taken before the menu opens, because the menu swaps this very material slot; the end of the
  // test compares against it.
  const auto paint = body->sharedMaterials[static_cast<std::size_t>(screen->bodyMaterialIndex)];
  Menu("Interior");
  EXPECT_EQ(Labels(Options()), (std::vector<std::string>{"SEATS", "STEERING WHEEL"}));
  EXPECT_FLOAT_EQ(X(*Options().GetChild(0)), 0.0f);
  EXPECT_FLOAT_EQ(X(*Options().GetChild(1)), 200.0f);
  // The first item of this strip already stands for group 8. Code that took the position in the
  // strip as the group index would open the front bumpers instead.
  EXPECT_EQ(screen->activeMod, 8);
  EXPECT_TRUE(Lit(*Options().GetChild(0), screen->activeOptionColor));
  EXPECT_EQ(Labels(Parts()), (std::vector<std::string>{"OWNED", "$" + std::to_string(PriceOf(*Group(8).GetChild(1))),
                                                       "$" + std::to_string(PriceOf(*Group(8).GetChild(2)))}));
  EXPECT_EQ(Parts().GetChild(1)->GetChild(0)->GetComponent<engine::Image>()->sprite->name(), "Seat");
  // While the interior menu is open, the body's paint slot holds the screen's interior material in
  // place of the paint.
  EXPECT_EQ(body->sharedMaterials[static_cast<std::size_t>(screen->bodyMaterialIndex)], screen->interiorActiveMaterial);
  EXPECT_TRUE(screen->isInteriorBodyMods);

  // The second item opens group 9 by its index.
  Tap(std::string(kScreen) + "/OptionBar/View/Options/STEERING WHEEL");
  t().Frames(2);
  EXPECT_EQ(screen->activeMod, 9);
  EXPECT_TRUE(Lit(*Options().GetChild(1), screen->activeOptionColor));
  Tap(std::string(kScreen) + "/PartBar/View/Parts/Racing");
  EXPECT_EQ(temp->bodyMods[9], 1);
  // Opening the seats group cost nothing; only the steering wheel picked here is on the bill.
  EXPECT_EQ(temp->totalPrice, PriceOf(*Group(9).GetChild(1)));

  // Leaving for any other menu has to put the saved material back, otherwise the vehicle would
  // keep the interior look; Paint stands for them here.
  Menu("Paint");
  EXPECT_FALSE(screen->isInteriorBodyMods);
  EXPECT_EQ(body->sharedMaterials[static_cast<std::size_t>(screen->bodyMaterialIndex)], paint);
}

// Rims have no part groups: the items sit directly in the option strip, and a tap on one is a pick
// at once.
TEST_F(CustomizeMenusTest, TheRimsMenuListsTheRimsWithTheSlotStepAndAFrontPickDressesBothAxles) {
  Menu("Rims");
  // Fatal, because the loop and the checks below index all three items.
  ASSERT_EQ(Options().childCount(), 3);
  // Rim 0 came with the vehicle; the others add 750 for slot 0, as the bill does.
  const int rim1 = PriceOf(*car->frontRimsL[1]) + 750;
  const int rim2 = PriceOf(*car->frontRimsL[2]) + 750;
  EXPECT_EQ(Labels(Options()), (std::vector<std::string>{"OWNED", "$" + std::to_string(rim1), "$" + std::to_string(rim2)}));
  for (int n = 0; n < 3; ++n) {
    EXPECT_FLOAT_EQ(X(*Options().GetChild(n)), 100.0f * n);
    EXPECT_EQ(Options().GetChild(n)->GetChild(0)->GetComponent<engine::Image>()->sprite->name(), "wheel_" + std::to_string(n));
  }
  // The items sit in the option strip but are lit with the part colour, since they are things to
  // buy and not groups to open.
  EXPECT_TRUE(Lit(*Options().GetChild(0), screen->activePartColor));
  EXPECT_FALSE(Must(std::string(kScreen) + "/FrontRearHolder").activeSelf());

  Tap(std::string(kScreen) + "/OptionBar/View/Options/wheel_2");
  // One tap on the front view sets both indexes and switches the models of both axles.
  EXPECT_EQ(temp->frontRims, 2);
  EXPECT_EQ(temp->rearRims, 2);
  EXPECT_TRUE(car->frontRimsL[2]->activeSelf() && car->rearRimsL[2]->activeSelf());
  EXPECT_FALSE(car->frontRimsL[0]->activeSelf() || car->rearRimsL[0]->activeSelf());
  EXPECT_TRUE(Lit(*Options().GetChild(2), screen->activePartColor));
  // Two axles changed, yet the rim is billed once, with its slot step included.
  EXPECT_EQ(temp->totalPrice, rim2);

  // A rim colour picked on the front view bills the rim colour price.
  Tap(std::string(kScreen) + "/OptionBar/RimColor");
  Must(std::string(kScreen) + "/SidePanels/RimColor/RimPicker").GetComponent<engine::ColorPicker>()->Pick({0, 0, 1, 1});
  EXPECT_EQ(temp->frontRimsColor, "#0000FF");
  // The colour price is added to the rim already chosen; neither replaces the other.
  EXPECT_EQ(temp->totalPrice, rim2 + screen->rimsPrice);
}

// The rear axle follows a front pick only if it has that index, and otherwise keeps what it wears.
// Front rim 2 is picked twice: after 1 the rear stays 1, after 0 it stays 0. Clamping to the last
// rear rim would give 1 both times.
TEST_F(CustomizeMenusTest, AFrontRimPickDressesTheRearAxleOnlyWithARimItHas) {
  car->rearRimsL.pop_back();  // a rear axle with rims 0 and 1 only
  Menu("Rims");
  const struct {
    int pick;
    int rear;
  } picks[] = {{1, 1}, {2, 1}, {0, 0}, {2, 0}, {1, 1}};
  for (const auto& p : picks) {
    Tap(std::string(kScreen) + "/OptionBar/View/Options/wheel_" + std::to_string(p.pick));
    EXPECT_EQ(temp->frontRims, p.pick);
    EXPECT_EQ(temp->rearRims, p.rear) << "after front rim " << p.pick;
  }
}

TEST_F(CustomizeMenusTest, TheRearViewRelabelsTheSameItemsAndItsPickChangesTheRearAxleOnly) {
  // Saved before the menu opens, so that rear rim 1 counts as owned and differs from the front
  // view, where rim 1 has a price.
  SaveSystem::OwnedVehicleSetCustomization(0, "RearRims", 1);
  Menu("Rims");
  // Kept to prove that the view change rewrites the captions of existing items: after the tap,
  // child 1 must still be this same object.
  SceneObject* first = Options().GetChild(1);
  SceneObject& holder = Must(std::string(kScreen) + "/FrontRearHolder");
  holder.SetActive(true);  // scene content may show the selector
  Tap(std::string(kScreen) + "/FrontRearHolder/Rear");
  EXPECT_FALSE(screen->activeFrontView);
  EXPECT_EQ(Options().GetChild(1), first);
  // Rim 0 is stock and rim 1 is the saved one, so both read OWNED. Rim 2 has its own price plus
  // the 750 step.
  EXPECT_EQ(Labels(Options()),
            (std::vector<std::string>{"OWNED", "OWNED", "$" + std::to_string(PriceOf(*car->rearRimsL[2]) + 750)}));
  EXPECT_EQ(holder.FindChild("Rear")->GetComponent<engine::Image>()->color, screen->frontRearButtons->activeBgColor);
  EXPECT_EQ(holder.FindChild("Front")->GetComponent<engine::Image>()->color, screen->frontRearButtons->inactiveBgColor);
  Tap(std::string(kScreen) + "/OptionBar/View/Options/wheel_2");
  EXPECT_EQ(temp->rearRims, 2);
  // The coupling is one-way: a rear pick leaves the front axle as it was, unlike a front pick.
  EXPECT_EQ(temp->frontRims, 0);
  EXPECT_TRUE(car->rearRimsL[2]->activeSelf());
  EXPECT_TRUE(car->frontRimsL[0]->activeSelf());

  // A menu switch unbinds the holder: its buttons no longer turn the rims menu's view.
  Menu("Paint");
  holder.SetActive(true);
  // Set to false by hand, so that a handler still bound to the Front button would turn it to true
  // and be noticed.
  screen->activeFrontView = false;
  Tap(std::string(kScreen) + "/FrontRearHolder/Front");
  EXPECT_FALSE(screen->activeFrontView);
}

TEST_F(CustomizeMenusTest, TheTyresMenuPricesByTheMultiplierAndAFrontPickChangesTheFrontTyresOnly) {
  Menu("Tires");
  const int tyre = PriceOf(*car->frontTiresL[1]);
  // No slot step is added here: a tyre's label is its plain price, unlike a rim's.
  EXPECT_EQ(Labels(Options()), (std::vector<std::string>{"OWNED", "$" + std::to_string(tyre)}));
  EXPECT_EQ(Options().GetChild(1)->GetChild(0)->GetComponent<engine::Image>()->sprite->name(), "tire_1");
  Tap(std::string(kScreen) + "/OptionBar/View/Options/tire_1");
  EXPECT_EQ(temp->frontTires, 1);
  // A front tyre pick does not carry over to the rear axle, in contrast to a front rim pick.
  EXPECT_EQ(temp->rearTires, 0);
  EXPECT_TRUE(Lit(*Options().GetChild(1), screen->activePartColor));
  EXPECT_EQ(temp->totalPrice, tyre);
  screen->priceMultiplier = 2.0f;
  // Changing the multiplier alone does not rewrite captions already built, so the refresh is
  // called directly. The stock tyre still reads OWNED at twice nothing.
  screen->RefreshBottomTiresMenu();
  EXPECT_EQ(Labels(Options()), (std::vector<std::string>{"OWNED", "$" + std::to_string(2 * tyre)}));
}

}  // namespace
