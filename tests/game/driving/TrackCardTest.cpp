/*
 * Opens the garage's track screen in a running test engine, clicks its cards and checks what they
 * show, what an unlock costs and what Play hands on to the track scene. Saved unlocks and balances
 * go in first, then the garage is loaded, and the results are read back from the scene, SaveSystem
 * and the static GamePlayData fields. Time is advanced by hand in frames and seconds, so delayed
 * scene loads and panel changes happen only when a test steps past them. The last test swaps the
 * garage for a small scene written inline.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Project.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"
#include "game/core/Data.h"
#include "game/core/GamePlayData.h"
#include "game/core/SaveSystem.h"
#include "game/core/SceneController.h"
#include "game/driving/ShowLocked.h"
#include "game/driving/VehicleSpawner.h"
#include "tests/support/ShippedPrices.h"
#include "tests/support/TestEngine.h"

namespace {

using game::GamePlayData;
using game::SaveSystem;
using tarmac::test::ShippedPrices;

// The active scene is looked up on each call, so the same path resolves in the new scene after a
// load. Shown and TextOf use the result without a null check, so their paths must exist.
engine::SceneObject* Find(const std::string& path) { return engine::SceneManager::activeScene()->Find(path); }
bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }
std::string TextOf(const std::string& path) { return Find(path)->GetComponent<engine::Text>()->text; }

constexpr const char* kPanel = "Canvas/Panels/TrackSelection";

/// The shipped garage with its track screen open and one owned car.
class TrackCards : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
    GamePlayData::mode = 0;
  }
  // These statics outlive the scene and the fixture, so a track or a day/night choice made in one
  // test would still be set when the next one starts.
  void TearDown() override {
    GamePlayData::mode = 0;
    GamePlayData::terrain = 0;
    GamePlayData::reverseTrack = false;
    GamePlayData::mapTitle.clear();
    GamePlayData::dayNight = 0;
  }
  // Activates the panel directly instead of going through the menu, then runs one frame before
  // anything is read. Callers write unlocks and balances to the save before calling this.
  void OpenTracks() {
    ASSERT_TRUE(t.engine().LoadSceneNow("Garage"));
    t.Frames(2);
    Find(kPanel)->SetActive(true);
    t.Frames(1);
  }
  static std::string Card(const std::string& name) { return std::string(kPanel) + "/" + name; }
  // Gives tests the card's component so they can call its methods where the matching button is
  // hidden, such as Play on a locked card.
  game::ShowLocked& Locked(const std::string& name) { return *Find(Card(name))->GetComponent<game::ShowLocked>(); }
  bool Tap(const std::string& path) { return ui.Click(*Find(path)); }

  tarmac::test::TestEngine t;
  engine::UiDriver ui;
};

// World 1 is unlocked in reverse only, so Track2 and Track2Reverse must differ although they share
// a track index. Track1 is open without an unlock being written here.
TEST_F(TrackCards, OnlyTheFirstTrackForwardIsOpenAtFirstAndTheCardsShowTheirPricesAndTitles) {
  SaveSystem::UnlockWorld(1, true);
  OpenTracks();
  struct Row {
    const char* card;
    int track;
    bool reverse;
    bool unlocked;
    const char* title;
  };
  for (const Row& row : {Row{"Track1", 0, false, true, "HARBOUR RING"},
                         Row{"Track1Reverse", 0, true, false, "HARBOUR RING REVERSE"},
                         Row{"Track2", 1, false, false, "QUARRY RUN"},
                         Row{"Track2Reverse", 1, true, true, "QUARRY RUN REVERSE"}}) {
    SCOPED_TRACE(row.card);
    EXPECT_EQ(Shown(Card(row.card) + "/Play"), row.unlocked);
    EXPECT_EQ(Shown(Card(row.card) + "/Locked"), !row.unlocked);
    EXPECT_EQ(TextOf(Card(row.card) + "/Title"), row.title);
    // The card's own prices, money grouped by thousands.
    EXPECT_EQ(TextOf(Card(row.card) + "/Locked/UnlockMoney/Label"),
              ShippedPrices::Shown(ShippedPrices::TrackCard(row.track, row.reverse)));
    // Gold is expected as plain digits, without grouping. Both prices are also checked on the
    // unlocked cards, so the labels must be filled in even while their Locked group is hidden.
    EXPECT_EQ(TextOf(Card(row.card) + "/Locked/UnlockGold/Label"),
              std::to_string(ShippedPrices::TrackCard(row.track, row.reverse, true)));
  }
}

TEST_F(TrackCards, AnUnlockTakesItsPriceInEitherCurrencyOrShowsTheFundsDialog) {
  struct Row {
    const char* name;
    const char* button;
    int money, gold;
    bool unlocks;
    int moneyAfter, goldAfter;
  };
  // Track2's price in money or in gold; a balance equal to the price is enough, and plenty of
  // the other currency does not make up for a short one.
  const int money = ShippedPrices::TrackCard(1, false);
  const int gold = ShippedPrices::TrackCard(1, false, true);
  // The short rows miss the price by one and must end with both balances unchanged. GoldShort, for
  // example, starts with gold - 1 and 90000 more money than the money price, and still buys
  // nothing.
  for (const Row& row : {Row{"MoneyExact", "UnlockMoney", money, 0, true, 0, 0},
                         Row{"MoneyShort", "UnlockMoney", money - 1, gold + 500, false, money - 1, gold + 500},
                         Row{"GoldExact", "UnlockGold", 100, gold, true, 100, 0},
                         Row{"GoldShort", "UnlockGold", money + 90000, gold - 1, false, money + 90000, gold - 1}}) {
    SCOPED_TRACE(row.name);
    // The rows share one engine, so without this the unlock bought by MoneyExact would still be
    // saved and MoneyShort would find Track2 open.
    t.prefs().DeleteAll();
    SaveSystem::AddMoney(row.money, true);
    SaveSystem::AddGold(row.gold, true);
    OpenTracks();
    ASSERT_TRUE(Tap(Card("Track2") + "/Locked/" + row.button));
    t.Frames(1);
    EXPECT_EQ(SaveSystem::IsWorldUnlocked(1, false), row.unlocks);
    EXPECT_FALSE(SaveSystem::IsWorldUnlocked(1, true));
    EXPECT_EQ(Shown(Card("Track2") + "/Play"), row.unlocks);
    EXPECT_EQ(SaveSystem::GetCurrentMoney(), row.moneyAfter);
    EXPECT_EQ(SaveSystem::GetCurrentGold(), row.goldAfter);
    EXPECT_EQ(Shown("DialogCanvas"), !row.unlocks);
  }
  // An unlocked track is not sold again.
  SaveSystem::AddMoney(20000, true);
  // Called directly because an open card hides its Locked group, and the unlock buttons with it.
  Locked("Track1").UnlockWorldMoney();
  // The last row left money + 90000, so a balance of exactly 20000 shows both that AddMoney with
  // true replaces the balance and that the call charged nothing.
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 20000);
}

TEST_F(TrackCards, BuyingTheReverseLeavesTheForwardTrackLocked) {
  SaveSystem::AddMoney(ShippedPrices::TrackCard(1, true), true);
  OpenTracks();
  ASSERT_TRUE(Tap(Card("Track2Reverse") + "/Locked/UnlockMoney"));
  t.Frames(1);
  EXPECT_TRUE(SaveSystem::IsWorldUnlocked(1, true));
  EXPECT_FALSE(SaveSystem::IsWorldUnlocked(1, false));
  EXPECT_TRUE(Shown(Card("Track2Reverse") + "/Play"));
  EXPECT_TRUE(Shown(Card("Track2") + "/Locked"));
}

TEST_F(TrackCards, PlayHandsTheCardOverAndLoadsTheTrackTwoSecondsLaterUnderItsLoadingCard) {
  SaveSystem::UnlockWorld(0, true);
  OpenTracks();
  game::Data::selectedVehicle = 0;
  // A stale win is planted so that the check after the tap can see Play clear it.
  GamePlayData::isPlayerWinner = true;
  ASSERT_TRUE(Tap(Card("Track1Reverse") + "/Play"));
  EXPECT_EQ(Locked("Track1Reverse").sceneName, "Track1_Reverse");
  EXPECT_EQ(GamePlayData::mode, 1);
  EXPECT_EQ(GamePlayData::terrain, 0);
  EXPECT_TRUE(GamePlayData::reverseTrack);
  EXPECT_EQ(GamePlayData::mapTitle, "HARBOUR RING REVERSE");
  EXPECT_EQ(GamePlayData::timeLimit, 120.0f);
  // The loading card later shows this same time as minutes and seconds: 70 seconds becomes
  // 01:10.00.
  EXPECT_EQ(GamePlayData::secondPlaceTime, 70.0f);
  EXPECT_EQ(GamePlayData::thirdPlaceAward, 1000);
  EXPECT_FALSE(GamePlayData::isPlayerWinner);
  EXPECT_EQ(GamePlayData::vehicle, 0);
  EXPECT_TRUE(Shown("LoadingGame"));
  // The two steps bracket the delay: at 1.9 s the garage is still active, and at 2.1 s the track
  // has replaced it.
  t.Seconds(1.9);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Garage");
  t.Seconds(0.2);
  ASSERT_EQ(engine::SceneManager::activeSceneName(), "Track1_Reverse");
  t.Frames(1);

  // The loading card of a time attack: the place times, no best time stored yet.
  EXPECT_EQ(TextOf("LoadingCard/TitleMode"), "TIME ATTACK");
  EXPECT_EQ(TextOf("LoadingCard/TitleMap"), "HARBOUR RING REVERSE");
  EXPECT_EQ(TextOf("LoadingCard/MapInfo/FirstPointsOrTime"), "01:05.50");
  EXPECT_EQ(TextOf("LoadingCard/MapInfo/SecondPointsOrTime"), "01:10.00");
  EXPECT_EQ(TextOf("LoadingCard/MapInfo/ThirdPointsOrTime"), "01:20.00");
  EXPECT_EQ(TextOf("LoadingCard/MapInfo/FirstAward"), "3,000");
  EXPECT_FALSE(Shown("LoadingCard/BestResult"));
  EXPECT_FALSE(Shown("LoadingCard/Battle"));
  // The reverse run uses the sprite named Track1, with no picture of its own.
  EXPECT_EQ(Find("LoadingCard/Background")->GetComponent<engine::Image>()->sprite->name(), "Track1");
  // The player's car stands at the far end, facing back; the card's drive button lets it go.
  ASSERT_TRUE(game::VehicleSpawner::instance && game::VehicleSpawner::instance->player);
  EXPECT_EQ(game::VehicleSpawner::instance->player->name(), "Car_savedindex-0");
  EXPECT_GT(game::VehicleSpawner::instance->player->transform().position().z, 100.0f);
  ASSERT_TRUE(Tap("LoadingCard/Drive"));
  EXPECT_FALSE(Shown("LoadingCard"));
  // Time attack shares its mode number with a career lesson, but a track polls no speed limit.
  EXPECT_FALSE(game::VehicleSpawner::instance->IsInvoking("CheckSpeedLimits"));
}

// A locked card still writes its mode, terrain and title to GamePlayData; only the load is held
// back. The 2.5 s wait outlasts the two-second delay of an open card, so a load that had been
// scheduled would show.
TEST_F(TrackCards, ALockedTrackHandsItsValuesOverAndLoadsNothing) {
  OpenTracks();
  Locked("Track2").ClickPlay();
  EXPECT_EQ(GamePlayData::mode, 2);
  EXPECT_EQ(GamePlayData::terrain, 1);
  EXPECT_EQ(GamePlayData::mapTitle, "QUARRY RUN");
  EXPECT_FALSE(Locked("Track2").IsInvoking("LoadScene"));
  EXPECT_FALSE(Shown("LoadingGame"));
  t.Seconds(2.5);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Garage");
}

// Goes through the menu instead of OpenTracks, because the panel changes themselves are under
// test. Each change gets 2 s to finish before the panels are checked.
TEST_F(TrackCards, TheModePanelOpensTheTracksAndBackReturnsToIt) {
  ASSERT_TRUE(t.engine().LoadSceneNow("Garage"));
  t.Frames(2);
  Find("Canvas")->GetComponent<game::SceneController>()->SwitchScene(1);
  t.Seconds(2.0);
  ASSERT_TRUE(Shown("Canvas/Panels/ModeSelection"));
  ASSERT_TRUE(Tap("Canvas/Panels/ModeSelection/Tracks"));
  t.Seconds(2.0);
  EXPECT_TRUE(Shown(kPanel));
  EXPECT_FALSE(Shown("Canvas/Panels/ModeSelection"));
  ASSERT_TRUE(Tap(std::string(kPanel) + "/Back"));
  t.Seconds(2.0);
  EXPECT_TRUE(Shown("Canvas/Panels/ModeSelection"));
}

TEST_F(TrackCards, OnlyTheFirstToggleGroupRecordsTheDayOrNightChoice) {
  auto previous = engine::SceneManager::loader();
  // Serves the inline scene whatever name is asked for. The loader is static state of
  // SceneManager, so the previous one is kept and put back once the scene is loaded.
  engine::SceneManager::SetLoader([](const std::string& name, int index) {
    return engine::SceneLoader::LoadText(R"({ "objects": [
      { "name": "A0", "components": [ { "type": "Toggle" } ] }, { "name": "A1", "components": [ { "type": "Toggle" } ] },
      { "name": "B0", "components": [ { "type": "Toggle" } ] },
      { "name": "Selector", "components": [ { "type": "TerrainSelector",
          "terrain1Toggle": [ "@A0#Toggle", "@A1#Toggle" ], "terrain2Toggle": [ "@B0#Toggle" ] } ] } ] })",
                                         name, index, "Toggles.json");
  });
  ASSERT_TRUE(t.engine().LoadSceneNow("Toggles"));
  engine::SceneManager::SetLoader(previous);
  t.Frames(1);
  // The value recorded is the toggle's index in terrain1Toggle, even when it is switched off: A1
  // gives 1 and A0 gives 0. B0 is also at index 0, but in the second group, so the 1 must survive
  // its change.
  Find("A1")->GetComponent<engine::Toggle>()->SetIsOn(false);
  EXPECT_EQ(GamePlayData::dayNight, 1);
  Find("B0")->GetComponent<engine::Toggle>()->SetIsOn(false);
  EXPECT_EQ(GamePlayData::dayNight, 1);
  Find("A0")->GetComponent<engine::Toggle>()->SetIsOn(false);
  EXPECT_EQ(GamePlayData::dayNight, 0);
}

}  // namespace
