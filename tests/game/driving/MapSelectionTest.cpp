/*
 * Checks the map cards of the race and solo screens: what a card shows for its unlock state, what
 * a click buys, writes or loads, and how the search for an opponent ends. The MapCards tests
 * prepare SaveSystem and GamePlayData, click a card directly or through UiDriver, and then compare
 * panels, static game values, scene loads and recorded HTTP requests. The scripted transport and
 * stepped time let a download time out without a real wait. The last test checks number formatting
 * alone and needs no scene.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/UiDriver.h"
#include "game/core/GamePlayData.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/driving/DestroyMultiplayerData.h"
#include "tests/game/driving/RaceScreenFixture.h"
#include "tests/support/ShippedPrices.h"

namespace {

using game::GamePlayData;
using game::MapSelection;
using game::SaveSystem;
using tarmac::test::ShippedPrices;

class MapCards : public ::testing::Test, public tarmac::test::RaceScreenFixture {
 protected:
  // Both helpers use the result of Find directly, so the path must exist, and TextOf also needs a
  // Text component on that object.
  bool Shown(const std::string& path) { return Find(path).activeSelf(); }
  std::string TextOf(const std::string& path) { return Find(path).GetComponent<engine::Text>()->text; }
};

TEST_F(MapCards, EachCardShowsWhatItsUnlockStateAllows) {
  SaveSystem::UnlockWorld(2, false);
  // Seven digits need two separators, so the text checked below proves repeated grouping.
  SaveSystem::SetHighScore(2, 1234567);
  Find("Solo").SetActive(true);
  // The save data changed just above, so each card is refreshed by hand before its panels are
  // read.
  for (const char* screen : {"Race", "Solo"})
    for (int map : {0, 1, 2}) Card(screen, map).RefreshUI();

  // Map 0 is always unlocked; map 1 is locked; map 2 was unlocked above.
  for (const char* card : {"Solo/Map0", "Solo/Map2"}) {
    SCOPED_TRACE(card);
    EXPECT_FALSE(Shown(std::string(card) + "/Locked"));
    EXPECT_TRUE(Shown(std::string(card) + "/TopPanel"));
    EXPECT_TRUE(Shown(std::string(card) + "/BottomPanel"));
    EXPECT_FALSE(Shown(std::string(card) + "/MultiplayerPanel"));
  }
  EXPECT_EQ(TextOf("Solo/Map2/TopPanel/HighScore"), "1,234,567");
  // Map 0 has no score set in this test and shows "0" rather than a blank.
  EXPECT_EQ(TextOf("Solo/Map0/TopPanel/HighScore"), "0");

  for (const char* card : {"Race/Map0", "Race/Map2"}) {
    SCOPED_TRACE(card);
    EXPECT_FALSE(Shown(std::string(card) + "/Locked"));
    EXPECT_FALSE(Shown(std::string(card) + "/TopPanel"));
    EXPECT_FALSE(Shown(std::string(card) + "/BottomPanel"));
    EXPECT_TRUE(Shown(std::string(card) + "/MultiplayerPanel"));
  }
  // A race card shows its own prize and bet, grouped by thousands.
  for (int map : {0, 2}) {
    const std::string card = "Race/Map" + std::to_string(map);
    EXPECT_EQ(TextOf(card + "/MultiplayerPanel/Prize"), ShippedPrices::Shown(ShippedPrices::RacePrize(map)));
    EXPECT_EQ(TextOf(card + "/MultiplayerPanel/Bet"), "BET: " + ShippedPrices::Shown(ShippedPrices::RaceBet(map)));
  }

  for (const char* card : {"Race/Map1", "Solo/Map1"}) {
    // A locked card hides its other panels on both screens. Its price depends on the screen: the
    // flag passed to MapCard is true for "Race/Map1" and false for "Solo/Map1".
    SCOPED_TRACE(card);
    EXPECT_TRUE(Shown(std::string(card) + "/Locked"));
    EXPECT_EQ(TextOf(std::string(card) + "/Locked/Price"),
              ShippedPrices::Shown(ShippedPrices::MapCard(1, std::string(card).starts_with("Race"))));
    EXPECT_FALSE(Shown(std::string(card) + "/TopPanel"));
    EXPECT_FALSE(Shown(std::string(card) + "/BottomPanel"));
    EXPECT_FALSE(Shown(std::string(card) + "/MultiplayerPanel"));
  }

  // A card without a lock overlay only shows its high score.
  auto& bare = t.engine().CreateObject("Bare");
  auto& score = t.engine().CreateObject("Score").AddComponent<engine::Text>();
  auto& top = t.engine().CreateObject("Top");
  auto& card = bare.AddComponent<MapSelection>();
  // Map 1 is still locked here, yet the top panel must show, because this card has no overlay to
  // put in its place. The other references stay unset, so RefreshUI has to cope without them.
  card.mapIndex = 1;
  card.highscore = &score;
  card.topPanel = &top;
  SaveSystem::SetHighScore(1, 950);
  card.RefreshUI();
  EXPECT_EQ(score.text, "950");
  EXPECT_TRUE(top.activeSelf());
}

TEST_F(MapCards, ALockedMapUnlocksForItsPriceAndOnlyTheNextClickStartsIt) {
  struct Row {
    int money;
    bool unlocks;
  };
  // The two rows sit on either side of the limit: one coin short must fail and the exact price
  // must pass. The failing row comes first because it leaves the map locked for the second.
  const int price = ShippedPrices::MapCard(1, true);
  for (const Row row : {Row{price - 1, false}, Row{price, true}}) {
    SCOPED_TRACE(row.money);
    // With true the amount replaces the balance. The first row leaves price - 1 behind, so adding
    // price to it would leave price - 1 after the purchase instead of the expected 0.
    SaveSystem::AddMoney(row.money, true);
    // The refused click of the first row opens this dialog, so it is closed again before the next
    // row checks it.
    Find("DialogCanvas").SetActive(false);
    Card("Race", 1).Click();
    t.Frames(2);
    EXPECT_EQ(SaveSystem::IsWorldUnlocked(1, false), row.unlocks);
    EXPECT_EQ(SaveSystem::GetCurrentMoney(), row.unlocks ? 0 : row.money);
    EXPECT_EQ(Find("Race/Map1/Locked").activeSelf(), !row.unlocks);
    EXPECT_EQ(Find("DialogCanvas").activeSelf(), !row.unlocks);
    if (!row.unlocks) {
      EXPECT_EQ(Find("DialogCanvas/Dialog/Text").GetComponent<engine::Text>()->text, "NOT ENOUGH MONEY");
    }
    // Unlocking and starting are separate clicks, so neither a search, a request nor a scene load
    // may follow this one.
    EXPECT_FALSE(searchPanel().activeSelf()) << "an unlocking click starts nothing";
    EXPECT_TRUE(t.http().requests().empty());
    EXPECT_TRUE(loads.empty());
  }
}

TEST_F(MapCards, ARaceCardWritesTheRaceAndSearchesARecordForItsMap) {
  SaveSystem::UnlockWorld(1, false);
  SaveSystem::AddMoney(100, true);  // less than the bet: the race scene takes it anyway
  // The click goes through UiDriver to the card's object instead of calling Click on the
  // component, so the card's wiring is tested too.
  ASSERT_TRUE(engine::UiDriver().Click(Find("Race/Map1")));
  EXPECT_FALSE(GamePlayData::singlePlayer);
  EXPECT_EQ(GamePlayData::terrain, 1);
  EXPECT_EQ(GamePlayData::distance, 2100);
  EXPECT_EQ(GamePlayData::bet, 2500);
  EXPECT_EQ(GamePlayData::moneyWin, 5500);
  EXPECT_EQ(GamePlayData::mode, 0) << "a career mode must not follow the player into a race map";
  EXPECT_EQ(SaveSystem::GameplayModeGet(), 0);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 100);
  EXPECT_TRUE(searchPanel().activeSelf());
  EXPECT_EQ(info(), "SEARCHING FOR AN OPPONENT...") << "the status text keeps its designers' value";
  EXPECT_EQ(canvas().mapIndex, 1);
  // A fatal assertion is needed here, since the next lines index the first request.
  ASSERT_EQ(t.http().requests().size(), 1u);
  EXPECT_EQ(t.http().requests()[0].method, "GET");
  // The version is "2.0 beta", and its space must be escaped as %20 in the query.
  EXPECT_EQ(t.http().requests()[0].url, "http://game.test/ios/multiplayer_tq.php?action=read&map=1&version=2.0%20beta");
}

TEST_F(MapCards, ASoloCardLoadsItsMapAtOnceWithoutARecord) {
  SaveSystem::UnlockWorld(2, false);
  // Starting from false shows that the click itself sets the flag.
  GamePlayData::singlePlayer = false;
  Find("Race").SetActive(false);
  Find("Solo").SetActive(true);
  ASSERT_TRUE(engine::UiDriver().Click(Find("Solo/Map2")));
  EXPECT_TRUE(GamePlayData::singlePlayer);
  EXPECT_EQ(GamePlayData::terrain, 2);
  // The scene name carries the index of the clicked map, and the list also proves that it was
  // loaded once.
  EXPECT_EQ(loads, std::vector<std::string>{"Map2"});
  EXPECT_TRUE(loadingAtLoad);
  EXPECT_TRUE(t.http().requests().empty());
}

TEST_F(MapCards, ADownloadWithoutAnswerEndsAfterTenSecondsWithTheErrorText) {
  t.http().Silence("http://game.test/ios/multiplayer_tq.php");
  Card("Race", 0).Click();
  // The two waits add up to 10.2 s and so enclose the ten-second limit, with room for whole frames
  // on both sides.
  t.Seconds(9.9);
  EXPECT_EQ(info(), "SEARCHING FOR AN OPPONENT...");
  t.Seconds(0.3);
  EXPECT_EQ(info(), "ERROR. PLEASE, CHECK YOUR INTERNET CONNECTION.");
  EXPECT_TRUE(searchPanel().activeSelf()) << "the panel stays open for another try";
  EXPECT_TRUE(loads.empty());
  EXPECT_FALSE(GamePlayData::multiplayerData);
}

TEST_F(MapCards, AnEmptyVersionIsSentAsAnEmptyValue) {
  engine::Settings::Set("version", "");
  // The scene is loaded again after the setting changed, so its components start with the new
  // version. The card is looked up after that, because the reload creates new objects.
  t.engine().LoadSceneNow("Screens");
  t.Frames(1);
  Card("Race", 0).Click();
  ASSERT_EQ(t.http().requests().size(), 1u);
  EXPECT_EQ(t.http().requests()[0].url, "http://game.test/ios/multiplayer_tq.php?action=read&map=0&version=");
}

TEST_F(MapCards, ScreensReportTheirOpeningAndTheRecordEndsWithItsKeeper) {
  Find("Solo").SetActive(true);
  std::vector<std::string> names;
  for (const auto& event : engine::Analytics::events()) names.push_back(event.name);
  // The multiplayer entry comes first although this test opens only the solo screen: the race
  // screen had already reported itself during the set-up.
  EXPECT_EQ(names, (std::vector<std::string>{"showMapSelectionMultiplayer", "showMapSelectionSingleplayer"}));
  EXPECT_FALSE(searchPanel().activeSelf()) << "the search panel starts hidden";

  auto& keeper = t.engine().CreateObject("Keeper");
  keeper.AddComponent<game::DestroyMultiplayerData>();
  GamePlayData::multiplayerData = std::make_shared<game::MultiplayerData>(Record(3));
  t.Frames(1);
  EXPECT_TRUE(GamePlayData::multiplayerData) << "kept while its keeper is enabled";
  // Disabling the keeper's object drops the shared record at once, with no frame in between.
  keeper.SetActive(false);
  EXPECT_FALSE(GamePlayData::multiplayerData);
}

TEST(HelperFormat, N0GroupsThousandsWithCommas) {
  struct Row {
    long long value;
    const char* text;
  };
  // The rows cover the step from three to four digits, the sign, and both ends of the int range.
  // The value is a long long because the lowest int has no positive counterpart in int.
  for (const Row row : {Row{0, "0"}, Row{999, "999"}, Row{1000, "1,000"}, Row{-1500, "-1,500"},
                        Row{2147483647, "2,147,483,647"}, Row{-2147483648LL, "-2,147,483,648"}})
    EXPECT_EQ(game::Helper::FormatN0(row.value), row.text);
}

}  // namespace
