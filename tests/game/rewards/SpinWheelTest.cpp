/*
 * Plays the shipped garage's spin wheel through UI clicks and simulated frames, and checks the
 * strip's layout, the ticket and money balances, the slice that wins and the pop-ups. The manager
 * holds the spin state, the button and the ticket text, while the strip holds the slices, the
 * click sounds and the current reward. A pay-out is reached in three ways: by a whole spin, by
 * closing the wheel in mid-spin, and by calling RewardPlayer directly once the pointer has been
 * placed. Balances live in the store and carry over from one spin to the next, so tests set them
 * to known values before comparing results.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/content/Project.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Settings.h"
#include "game/core/Data.h"
#include "game/core/Dialogs.h"
#include "game/core/SaveSystem.h"
#include "game/rewards/ChunkSlice.h"
#include "game/rewards/Config.h"
#include "game/rewards/ListAnimator.h"
#include "game/rewards/SpinScroller.h"
#include "game/rewards/WheelSpinManager.h"
#include "tests/game/garage/ShippedGarage.h"

namespace {

using engine::SceneObject;
using game::SaveSystem;
using game::WheelSpinManager;
using game::Whirlo::ChunkSlice;
using game::Whirlo::RewardType;
using game::Whirlo::SpinScroller;

/// The shipped garage from a fresh store with the spin wheel opened from the main menu.
class SpinWheelTest : public tarmac::test::ShippedGarage {
 protected:
  // The wheel has to be opened and run for one frame before the two singletons are read. A fatal
  // assertion in here makes GoogleTest skip the test body, so the tests can use both pointers
  // without checking them again.
  void SetUp() override {
    ShippedGarage::SetUp();
    ASSERT_TRUE(ui.Click(Must("Canvas/Panels/MainMenu/SpinWheel")));
    t().Frames(1);
    manager = WheelSpinManager::instance.get();
    strip = SpinScroller::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(strip, nullptr);
  }
  bool SpinButtonWorks() const { return manager->spinButton->interactable; }
  /// Frames until the spin ends (bounded by 10 s).
  void UntilSpinEnds() {
    for (int i = 0; i < 600 && manager->spinning(); ++i) t().Frames(1);
    // A fatal assertion leaves only this helper: the calling test records the failure and carries
    // on with its next statement.
    ASSERT_FALSE(manager->spinning());
  }
  /// A slice of the strip (not of its copy) of `type`.
  ChunkSlice* SliceOf(RewardType type) const {
    // Goes through the slices in strip order and returns the first match, or null when the strip
    // has no slice of that type.
    for (const auto& slice : strip->chunkSlices)
      if (slice->rewardType == type) return slice.get();
    return nullptr;
  }
  static bool UnderPointer(const ChunkSlice& slice) {
    const engine::Vector3 tip = Must("SpinWheelRewards/Wheel/Pointer").transform().position();
    // Drops z and asks the slice's own collider whether it covers the pointer's position, so the
    // answer does not depend on which entry physics reported last.
    return slice.GetComponent<engine::BoxCollider2D>()->OverlapPoint({tip.x, tip.y});
  }
  /// Moves the pointer over `slice` and lets physics report the entry.
  void PointAt(const ChunkSlice& slice) {
    engine::Transform& pointer = Must("SpinWheelRewards/Wheel/Pointer").transform();
    const engine::Vector3 at = pointer.position();
    // Only x changes: y and z keep the pointer at its height over the strip. The frames that
    // follow are needed because the entry is reported by physics and not by the move itself.
    pointer.SetPosition({slice.transform().position().x, at.y, at.z});
    t().Frames(3);
  }
  int ClicksPlayed() const {
    int played = 0;
    // Adds up the play counts of the strip's sources. The sum grows over the whole test, so a test
    // that spins several times has to compare it with an earlier reading.
    for (const auto& source : strip->audSource) played += source->playCount();
    return played;
  }

  // Neither pointer is owned here; both are filled in by SetUp.
  WheelSpinManager* manager = nullptr;
  SpinScroller* strip = nullptr;
};

TEST_F(SpinWheelTest, TheStripIsBuiltOnceCentredWithACopyOneLengthToTheRight) {
  const auto& items = game::Whirlo::Config::Instance()->rewarItem;
  // Sizes are fatal assertions because the loops below index both lists with the same i.
  ASSERT_EQ(strip->chunkSlices.size(), items.size());
  ASSERT_EQ(items.size(), 8u);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const ChunkSlice& slice = *strip->chunkSlices[i];
    EXPECT_EQ(slice.gameObject().name(), "Cunk Value " + std::to_string(i));
    // Slices stand 7.5 apart from -30: slice 0 at -30, slice 4 at 0, slice 7 at 22.5. Eight of
    // them span 8 * 7.5 = 60, which is the tile size and the copy's offset checked further down,
    // so the copy continues the row without a gap or overlap.
    EXPECT_FLOAT_EQ(slice.Pos(), 7.5f * static_cast<float>(i) - 30.0f);
    EXPECT_EQ(slice.rewardType, items[i].rewardType);
    EXPECT_EQ(slice.valueText->text, std::to_string(items[i].amountOrID));
    EXPECT_EQ(slice.spRend->color, items[i].itemBgColor);
    EXPECT_EQ(slice.endRewardObj->quantText->text, std::to_string(items[i].amountOrID));
    EXPECT_FALSE(slice.endRewardObj->gameObject().activeSelf());
    const float iconScale = slice.iconSpRend->transform().localScale().x;
    // Car icons are drawn at 2.5 times the scale of the other icons.
    EXPECT_FLOAT_EQ(iconScale, items[i].rewardType == RewardType::Car ? 2.5f : 1.0f);
  }
  EXPECT_FLOAT_EQ(strip->listAnim->tileSizeX, 60.0f);
  ASSERT_TRUE(strip->obj2);
  EXPECT_FLOAT_EQ(strip->obj2->transform().localPosition().x, 60.0f);
  ASSERT_EQ(strip->obj2->childCount(), 8);
  for (int i = 0; i < 8; ++i) {
    // Child i of the copy has to match item i: the strip and its copy share one order, and the
    // twin search in a later test relies on that.
    const auto* copy = strip->obj2->GetChild(i)->GetComponent<ChunkSlice>();
    EXPECT_EQ(copy->rewardType, items[static_cast<std::size_t>(i)].rewardType);
    EXPECT_EQ(copy->valueText->text, std::to_string(items[static_cast<std::size_t>(i)].amountOrID));
  }
  EXPECT_EQ(strip->audSource.size(), 5u);
  EXPECT_FALSE(strip->particleAnim->activeSelf());

  // The first frame put the whole wheel on its layer, hidden pop-ups too.
  const int layer = engine::LayerMask::NameToLayer("WheelSpin");
  ASSERT_GE(layer, 0);
  EXPECT_EQ(strip->chunkSlices[3]->endRewardObj->gameObject().layer(), layer);
  EXPECT_EQ(Must("SpinWheelRewards/Wheel/Pointer").layer(), layer);
  EXPECT_EQ(manager->ticketsText->text, "TICKETS: 1") << "a fresh store holds one ticket";
}

TEST_F(SpinWheelTest, WithoutATicketTheSpinButtonShowsDialog16AndChangesNothing) {
  // With true as second argument the call sets the count instead of adding to it: the fresh
  // store's one ticket becomes 0.
  SaveSystem::SetWheelSpins(0, true);
  const engine::Vector3 before = strip->listAnim->transform().position();
  ASSERT_TRUE(ui.Click(Must("SpinWheelRewards/UI/Spin")));
  const auto* dialogs = game::Dialogs::instance.get();
  EXPECT_TRUE(dialogs->dialog->activeInHierarchy());
  EXPECT_EQ(dialogs->text->text, dialogs->content[16]);
  EXPECT_EQ(SaveSystem::GetWheelSpins(), 0);
  EXPECT_FALSE(manager->spinning());
  EXPECT_TRUE(SpinButtonWorks());
  // A second of frames gives a wrongly started spin time to move the strip, so the exact
  // comparison of positions also covers motion that begins late.
  t().Seconds(1);
  EXPECT_EQ(strip->listAnim->transform().position(), before);
}

// Whatever the seed draws, the slice paid is the one the pointer stopped on.
TEST_F(SpinWheelTest, ASpinSpendsATicketAndPaysTheSliceThePointerStopsOn) {
  // All seeds run in one scene and one store, one spin after the other, so each pass first brings
  // tickets and money back to 1 and 0.
  for (std::uint32_t seed : {1u, 7u, 42u, 1234u, 99999u}) {
    SCOPED_TRACE(seed);
    engine::Random::Seed(seed);
    SaveSystem::SetWheelSpins(1, true);
    SaveSystem::AddMoney(0, true);
    const int clicksBefore = ClicksPlayed();
    ASSERT_TRUE(ui.Click(Must("SpinWheelRewards/UI/Spin")));
    // The ticket is gone right after the click, before any frame has run.
    EXPECT_EQ(SaveSystem::GetWheelSpins(), 0);
    EXPECT_EQ(manager->ticketsText->text, "TICKETS: 0");
    EXPECT_FALSE(SpinButtonWorks());
    // The click's result is left unchecked; what counts is that the balance stays at 0, whether or
    // not the driver accepts a click on a disabled button.
    ui.Click(Must("SpinWheelRewards/UI/Spin"));
    EXPECT_EQ(SaveSystem::GetWheelSpins(), 0) << "no second spin while one runs";

    // At this moment the reward has been paid and its pop-up and particles are showing, but the
    // spin has not ended yet. The checks up to UntilSpinEnds depend on that window.
    t().Seconds(2.05);
    ChunkSlice* won = strip->currentReward.get();
    ASSERT_NE(won, nullptr);
    EXPECT_TRUE(UnderPointer(*won));
    EXPECT_TRUE(strip->particleAnim->activeSelf());
    EXPECT_TRUE(won->endRewardObj->gameObject().activeSelf());
    const int amount = std::stoi(won->valueText->text);
    // Both balances were 0 before the pay-out, so a coin or ticket win has to leave exactly the
    // amount written on the slice. A tire pays no money.
    switch (won->rewardType) {
      case RewardType::Coin: EXPECT_EQ(SaveSystem::GetCurrentMoney(), amount); break;
      case RewardType::Ticket: EXPECT_EQ(SaveSystem::GetWheelSpins(), amount); break;
      case RewardType::Car: EXPECT_TRUE(SaveSystem::IsVehicleUnlocked(2)); break;
      case RewardType::Tire: EXPECT_EQ(SaveSystem::GetCurrentMoney(), 0); break;
    }
    EXPECT_GT(ClicksPlayed(), clicksBefore) << "the pins clicked past the pointer";

    UntilSpinEnds();
    EXPECT_TRUE(SpinButtonWorks());
    EXPECT_FALSE(strip->particleAnim->activeSelf());
    EXPECT_FALSE(won->endRewardObj->gameObject().activeSelf());
  }
}

// One kind of slice with the store expected after its pay-out and the animator state its pop-up
// plays.
struct RewardCase {
  RewardType type;
  int money;
  int tickets;
  bool carUnlocked;
  const char* popUp;
};

// RewardPlayer is called without a spin, so no ticket is spent: a ticket slice worth 1 takes the
// balance from 1 to 2. The car row has to stay last, because the unlock remains in the store and
// the rows before it expect vehicle 2 to be locked.
TEST_F(SpinWheelTest, EachKindOfSlicePaysItsRewardAndEndsTheSpin) {
  const RewardCase cases[] = {
      {RewardType::Coin, 500, 1, false, "coinReward"},
      {RewardType::Ticket, 0, 2, false, "prizeReward"},
      {RewardType::Tire, 0, 1, false, "prizeReward"},
      {RewardType::Car, 0, 1, true, "prizeReward"},
  };
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    SaveSystem::AddMoney(0, true);
    SaveSystem::SetWheelSpins(1, true);
    ChunkSlice* slice = SliceOf(c.type);
    ASSERT_NE(slice, nullptr);
    // The pointer moved onto the slice, as a spin that stops there leaves it.
    PointAt(*slice);
    ASSERT_EQ(strip->currentReward.get(), slice);
    const int amount = std::stoi(slice->valueText->text);
    strip->RewardPlayer();
    // The balance that a kind pays into is compared with the amount on the slice itself, the
    // others with the row.
    EXPECT_EQ(SaveSystem::GetCurrentMoney(), c.type == RewardType::Coin ? amount : c.money);
    EXPECT_EQ(SaveSystem::GetWheelSpins(), c.type == RewardType::Ticket ? 1 + amount : c.tickets);
    EXPECT_EQ(SaveSystem::IsVehicleUnlocked(2), c.carUnlocked);
    EXPECT_TRUE(slice->endRewardObj->_anim->IsInState(c.popUp));
    // Long enough for the pop-up's clip to reach its end, which is what hides it.
    t().Seconds(2.5);
    EXPECT_FALSE(slice->endRewardObj->gameObject().activeSelf()) << "the clip's end hid the pop-up";
    EXPECT_TRUE(SpinButtonWorks());
  }
  // A second car win changes nothing more.
  PointAt(*SliceOf(RewardType::Coin));
  // The pointer has rested on the car slice since the last row, so leaving for the coin slice
  // makes this a new entry.
  PointAt(*SliceOf(RewardType::Car));
  strip->RewardPlayer();
  EXPECT_TRUE(SaveSystem::IsVehicleUnlocked(2));
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 0);
}

TEST_F(SpinWheelTest, WithFiveClicksStillPlayingAPinHitIsSilentButLightsThePin) {
  const auto& sprites = game::Whirlo::Config::Instance()->pointSprite;
  ASSERT_EQ(sprites.size(), 2u);
  auto* pin = Must("SpinWheelRewards/Wheel/Strip/Chunks/Cunk Value 0/Pin").GetComponent<engine::SpriteRenderer>();
  // Each hit takes one of the five sources. No frame runs in between, so none can finish and the
  // sixth hit finds them all busy.
  for (int i = 0; i < 5; ++i) strip->HitStart(*pin);
  EXPECT_EQ(ClicksPlayed(), 5);
  for (const auto& source : strip->audSource) EXPECT_TRUE(source->isPlaying());
  // Back to the unlit sprite, since the five hits before have already lit the pin; the lit sprite
  // seen below can then only come from the sixth.
  pin->sprite = sprites[0];
  strip->HitStart(*pin);
  EXPECT_EQ(ClicksPlayed(), 5);
  EXPECT_EQ(pin->sprite, sprites[1]);
  strip->HitEnd(*pin);
  EXPECT_EQ(pin->sprite, sprites[0]);
}

// Closing mid-spin does not draw again: the spin pays the slice under the pointer where the strip
// stopped, and the next spin needs a ticket of its own.
TEST_F(SpinWheelTest, ClosingTheWheelDuringASpinPaysWhereTheStripStoppedAndFreesTheButton) {
  SaveSystem::SetWheelSpins(1, true);
  SaveSystem::AddMoney(0, true);
  ASSERT_TRUE(ui.Click(Must("SpinWheelRewards/UI/Spin")));
  t().Seconds(0.5);
  ASSERT_TRUE(ui.Click(Must("SpinWheelRewards/UI/Close")));
  EXPECT_FALSE(Must("SpinWheelRewards").activeSelf());
  EXPECT_TRUE(Must("Canvas").activeSelf());
  // No frame has run since the click on Close, so the spin is settled within the click itself,
  // without showing a pop-up on the hidden wheel.
  EXPECT_FALSE(manager->spinning());
  ChunkSlice* won = strip->currentReward.get();
  ASSERT_NE(won, nullptr);
  EXPECT_TRUE(UnderPointer(*won));
  EXPECT_FALSE(won->endRewardObj->gameObject().activeSelf());
  const int amount = std::stoi(won->valueText->text);
  EXPECT_EQ(SaveSystem::GetWheelSpins(), won->rewardType == RewardType::Ticket ? amount : 0) << "no ticket back";
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), won->rewardType == RewardType::Coin ? amount : 0);

  // Sets the balance to 1 whatever the closed spin paid, so the text and the count below do not
  // depend on the draw.
  SaveSystem::SetWheelSpins(1, true);
  ASSERT_TRUE(ui.Click(Must("Canvas/Panels/MainMenu/SpinWheel")));
  t().Frames(1);
  EXPECT_TRUE(SpinButtonWorks());
  EXPECT_EQ(manager->ticketsText->text, "TICKETS: 1");
  ASSERT_TRUE(ui.Click(Must("SpinWheelRewards/UI/Spin")));
  EXPECT_EQ(SaveSystem::GetWheelSpins(), 0);
  UntilSpinEnds();
  EXPECT_TRUE(SpinButtonWorks());
}

// The last slice entered lags behind the strip when no physics step ran after its last move (at
// a wrap, the copy's twin of the slice under the pointer): the pay-out goes by the pointer.
TEST_F(SpinWheelTest, ThePaidSliceIsTheOneUnderThePointerNotTheLastOneEntered) {
  SaveSystem::SetWheelSpins(1, true);
  ASSERT_TRUE(ui.Click(Must("SpinWheelRewards/UI/Spin")));
  // Stops short of the 2.05 s after which the seed test finds the reward paid.
  t().Seconds(1.9);
  ChunkSlice* under = strip->SliceUnderPointer();
  ASSERT_NE(under, nullptr);
  ASSERT_TRUE(UnderPointer(*under));
  // Its twin one strip length away.
  SceneObject* copy = strip->obj2.get();
  ChunkSlice* twin = nullptr;
  for (std::size_t i = 0; i < strip->chunkSlices.size(); ++i) {
    // The slice under the pointer may belong to the strip or to the copy, so both directions are
    // tried: same index, other row.
    ChunkSlice* mine = copy->GetChild(static_cast<int>(i))->GetComponent<ChunkSlice>();
    if (strip->chunkSlices[i].get() == under) twin = mine;
    if (mine == under) twin = strip->chunkSlices[i].get();
  }
  ASSERT_NE(twin, nullptr);
  // Plants the wrong slice on purpose. RewardPlayer has to look under the pointer again and
  // overwrite it, or the pop-up would open one strip length away.
  strip->currentReward = twin;
  strip->RewardPlayer();
  EXPECT_EQ(strip->currentReward.get(), under);
  EXPECT_TRUE(under->endRewardObj->gameObject().activeSelf());
  EXPECT_FALSE(twin->endRewardObj->gameObject().activeSelf());
}

// A spin whose pointer never entered a slice won nothing it could show: the ticket comes back.
TEST_F(SpinWheelTest, ASpinThatEnteredNoSliceGivesItsTicketBack) {
  // Far from the strip in y as well as in x, so no slice meets the pointer while the strip moves
  // sideways.
  Must("SpinWheelRewards/Wheel/Pointer").transform().SetPosition({1000.0f, 1000.0f, 0.0f});
  t().Frames(2);
  SaveSystem::SetWheelSpins(1, true);
  SaveSystem::AddMoney(0, true);
  ASSERT_TRUE(ui.Click(Must("SpinWheelRewards/UI/Spin")));
  EXPECT_EQ(SaveSystem::GetWheelSpins(), 0);
  UntilSpinEnds();
  // The ticket was spent at the click (1 to 0) and is returned when the spin ends (0 to 1).
  EXPECT_EQ(SaveSystem::GetWheelSpins(), 1);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 0);
  EXPECT_TRUE(SpinButtonWorks());
  EXPECT_EQ(manager->ticketsText->text, "TICKETS: 1");
}

}  // namespace
