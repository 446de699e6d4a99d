/*
 * Plays the free-drive challenges, crates and their rewards on the game's loaded content. Tests
 * move the car onto a zone, checkpoint or crate, let frames pass so physics reports the contact,
 * click HUD buttons by path, and then compare panels, texts and saved balances. Start comes first,
 * because it loads the scene that the challenge, HUD and car lookups depend on. Game state is
 * largely static and outlives a test, so the fixture sets what it relies on, and balances are
 * compared with values read earlier in the same test. Tier and crate roll limits are checked with
 * parameters instead of a full drive.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Project.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/packages/CarController.h"
#include "engine/packages/RewardedVideoClient.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/core/Data.h"
#include "game/core/GamePlayData.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/core/ServerAppSettings.h"
#include "game/driving/Crate.h"
#include "game/driving/Crates.h"
#include "game/driving/LevelController.h"
#include "game/driving/LevelInterface.h"
#include "game/driving/VehicleSpawner.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestEngine.h"

namespace {

using game::GamePlayData;
using game::LevelController;
using game::LevelInterface;
using game::SaveSystem;

// Callers dereference the result at once, so a path must name an object in the active scene.
engine::SceneObject* Find(const std::string& path) { return engine::SceneManager::activeScene()->Find(path); }
// Asks for activity in the hierarchy, so a panel also counts as hidden when a parent of it is off;
// checks on activeSelf look at the object's own switch.
bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }
// Returns a copy, so a text read now can be compared after later frames have changed the label.
std::string TextOf(const std::string& path) { return Find(path)->GetComponent<engine::Text>()->text; }

constexpr const char* kHud = "ChallengeHud";

/// A free drive of the first city on the game's own content, with one owned car.
class FreeDrive : public ::testing::Test {
 protected:
  // Mode, terrain and level are static and would otherwise carry over from the test before. A
  // failed ASSERT in SetUp keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
    engine::RewardedVideoClient::Reset();
    SaveSystem::OwnedVehicleSetIndex(0);
    SaveSystem::OwnedVehicleSetName("Car1");
    SaveSystem::SetOwnedVehiclesNumber();
    GamePlayData::mode = 0;
    GamePlayData::terrain = 0;
    GamePlayData::level = 0;
  }
  // Time scale and mode are global too: a test that stops during the slow-motion opening, or one
  // that chose career mode, must not pass its setting on to the next.
  void TearDown() override {
    engine::RewardedVideoClient::Reset();
    engine::Time::SetTimeScale(1.0f);
    GamePlayData::mode = 0;
  }

  /// Loads the city, waits out its slow-motion opening on foot and gets into the car.
  void Start(const char* terrain = "Terrain1") {
    // ASSERT macros return from the enclosing function without a value, which is why the helpers
    // that use them are void.
    ASSERT_TRUE(t.engine().LoadSceneNow(terrain));
    t.Frames(2);
    // Has to outlast the slow-motion opening; the assertion below stops here if the scale is not
    // back at 1, before any countdown is measured.
    t.Seconds(6.2);
    ASSERT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(ui.Click(*Find("ThirdPerson/TPCObject/Controls/GetIn")));
    // Points into the scene just loaded, so each Start replaces it. A test that loads several
    // times must not keep an older car pointer.
    car = game::VehicleSpawner::instance->carController.get();
    ASSERT_TRUE(car);
  }
  // Numbers start at 0. The reference belongs to the active scene and must be fetched again after
  // another load.
  LevelController& Challenge(int n) {
    return *Find("Challenges/Challenge" + std::to_string(n))->GetComponent<LevelController>();
  }
  /// Puts the car on a point (x and z of `where`) and lets physics see it there.
  void Teleport(const engine::Vector3& where, int frames = 2) {
    // The car keeps its own height and the y of the target is ignored, so a point such as (-200,
    // 0, -200) moves it sideways without sinking or lifting it.
    car->transform().SetPosition({where.x, car->transform().position().y, where.z});
    t.Frames(frames);
  }
  // Only moves the car and expects nothing, so it also serves to touch a checkpoint out of turn.
  // The index k must be below the number of checkpoints.
  void PassCheckpoint(LevelController& challenge, int k) { Teleport(challenge.checkpoints[k]->transform().position()); }
  /// Drives into challenge `n`'s zone and presses play.
  void Play(int n) {
    // The information panel opens because the zone notices the car, so the move has to come before
    // the click on its play button.
    Teleport(Challenge(n).transform().position());
    ASSERT_TRUE(Shown(std::string(kHud) + "/LevelInfo"));
    ASSERT_TRUE(ui.Click(*Find(std::string(kHud) + "/LevelInfo/Play")));
  }
  /// Plays challenge `n`, waits out the countdown and passes every checkpoint in order.
  void Run(int n) {
    Play(n);
    // Just past the 3 s countdown, so the run is already being timed when the first checkpoint is
    // reached.
    t.Seconds(3.1);
    LevelController& challenge = Challenge(n);
    for (int k = 0; k < static_cast<int>(challenge.checkpoints.size()); ++k) PassCheckpoint(challenge, k);
  }

  // Declared first, so it is built before the other members and destroyed after them.
  tarmac::test::TestEngine t;
  engine::UiDriver ui;
  // Borrowed from the scene and never deleted here; null until Start has put the player in the
  // car.
  engine::CarController* car = nullptr;
};

TEST_F(FreeDrive, ChallengesTakeTheirTimesFromTheRouteAndTheirRewardsTimesTheBonusMultiplier) {
  Start();
  EXPECT_TRUE(Shown("Challenges"));
  EXPECT_TRUE(Shown("Crates"));
  for (const char* panel : {"LevelInfo", "LevelStarted", "LevelTimer", "LevelCompleted", "CratePopup"})
    EXPECT_FALSE(Shown(std::string(kHud) + "/" + panel)) << panel;
  // The vehicle's pointer is handed over and hidden until a run.
  ASSERT_TRUE(LevelInterface::instance->arrow);
  EXPECT_EQ(LevelInterface::instance->arrow->name(), "Arrow");
  EXPECT_FALSE(LevelInterface::instance->arrow->activeSelf());

  for (int n = 0; n < 3; ++n) {
    LevelController& c = Challenge(n);
    // Two checkpoints are the fewest that give a leg to measure; with one the distance, and with
    // it both target times, would be 0.
    ASSERT_GE(c.checkpoints.size(), 2u);
    // Sums the legs from checkpoint to checkpoint; the way from the start zone to checkpoint 0 is
    // not part of it. A route of 75 m would give 75 / 7.5 = 10 s for time1 and 15 s for time2.
    float distance = 0.0f;
    for (std::size_t k = 0; k < c.checkpoints.size(); ++k) {
      EXPECT_EQ(c.checkpoints[k]->name(), "Checkpoint_" + std::to_string(k));
      EXPECT_FALSE(c.checkpoints[k]->activeSelf());
      if (k > 0)
        distance += engine::Vector3::Distance(c.checkpoints[k - 1]->transform().position(),
                                              c.checkpoints[k]->transform().position());
    }
    EXPECT_FLOAT_EQ(c.totalDistance, distance);
    // The shipped challenges take their tier-1 time at 7.5 m/s, a pace a player can make.
    EXPECT_FLOAT_EQ(c.speedToCoverLevel, 7.5f);
    EXPECT_FLOAT_EQ(c.time1, distance / c.speedToCoverLevel);
    EXPECT_FLOAT_EQ(c.time2, c.time1 * 1.5f);
  }
  // The first city's first challenge: designers' 100 / 75 / 50 money, 2 / 1 / 0 gold, 10 / 6 / 3 XP.
  LevelController& first = Challenge(0);
  // The fields already hold the multiplied rewards: 100, 75 and 50 times 4 make 400, 300 and 200.
  // Gold 2, 1, 0 becomes 8, 4, 0 and XP 10, 6, 3 becomes 40, 24, 12.
  EXPECT_EQ(std::vector<int>({first.money1, first.money2, first.money3}), std::vector<int>({400, 300, 200}));
  EXPECT_EQ(std::vector<int>({first.gold1, first.gold2, first.gold3}), std::vector<int>({8, 4, 0}));
  EXPECT_EQ(std::vector<int>({first.xp1, first.xp2, first.xp3}), std::vector<int>({40, 24, 12}));
}

TEST_F(FreeDrive, ARunCountsDownWithTheHandbrakeHeldThenTimesTheCheckpointsInOrderAndPays) {
  Start();
  LevelController& challenge = Challenge(0);
  Teleport(challenge.transform().position());
  ASSERT_TRUE(Shown("ChallengeHud/LevelInfo"));
  // The label spells out base, multiplier and product, and the product must agree with money1.
  EXPECT_EQ(TextOf("ChallengeHud/LevelInfo/Money1"), "100 x4 = 400");
  EXPECT_EQ(TextOf("ChallengeHud/LevelInfo/Money3"), "50 x4 = 200");
  EXPECT_EQ(TextOf("ChallengeHud/LevelInfo/Time1"), game::Helper::FormatTime(challenge.time1));
  EXPECT_EQ(TextOf("ChallengeHud/LevelInfo/Time2"), game::Helper::FormatTime(challenge.time2));

  ASSERT_TRUE(ui.Click(*Find("ChallengeHud/LevelInfo/Play")));
  t.Frames(1);
  EXPECT_TRUE(challenge.started);
  // The zone's mesh and its collider both go off for the run; OK or a cancel brings the zone back.
  EXPECT_FALSE(challenge.GetComponent<engine::MeshRenderer>()->enabled());
  EXPECT_FALSE(challenge.GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_FALSE(Shown("ChallengeHud/LevelInfo"));
  // The car was turned to face the first checkpoint.
  const engine::Vector3 toFirst = challenge.checkpoints[0]->transform().position() - car->transform().position();
  // Both vectors have length 1, so the dot product is the cosine of the angle between them: above
  // 0.99 means within about 8 degrees.
  EXPECT_GT(engine::Vector3::Dot(car->transform().forward(), toFirst.normalized()), 0.99f);
  // 3, 2 and 1 at 0, 1 and 2 s, the handbrake held; the run starts at 3 s.
  std::vector<std::string> shown;
  // The first pass reads the label one frame after the click, the next ones a second apart, so
  // each sample falls just after a change of the number.
  for (int second = 0; second < 3; ++second) {
    EXPECT_TRUE(Shown("ChallengeHud/LevelStarted"));
    shown.push_back(TextOf("ChallengeHud/LevelStarted/Countdown"));
    EXPECT_EQ(car->handbrakeInput, 1.0f);
    t.Seconds(1.0);
  }
  EXPECT_EQ(shown, std::vector<std::string>({"3", "2", "1"}));
  // The loop ends close to the 3 s mark; two more frames carry the test over it.
  t.Frames(2);
  ASSERT_TRUE(Shown("ChallengeHud/LevelTimer"));
  EXPECT_FALSE(Shown("ChallengeHud/LevelStarted"));
  EXPECT_EQ(car->handbrakeInput, 0.0f);
  EXPECT_TRUE(LevelInterface::instance->arrow->activeSelf());
  // Two checkpoints at a time: the one to pass and the one after it.
  EXPECT_TRUE(challenge.checkpoints[0]->activeSelf());
  EXPECT_TRUE(challenge.checkpoints[1]->activeSelf());
  EXPECT_FALSE(challenge.checkpoints[2]->activeSelf());

  // Out of turn counts nothing: neither the shown next one nor a later one.
  PassCheckpoint(challenge, 1);
  // Needs a challenge with at least four checkpoints. Index 1 is visible at this point and index 3
  // is not, so both kinds of wrong checkpoint are tried.
  PassCheckpoint(challenge, 3);
  EXPECT_EQ(challenge.nextCheckpoint, 0);
  // Read before the last checkpoint, since reaching that one pays the reward.
  const int money = SaveSystem::GetCurrentMoney();
  const int gold = SaveSystem::GetCurrentGold();
  const int xp = SaveSystem::GetCurrentXP();
  for (int k = 0; k < static_cast<int>(challenge.checkpoints.size()); ++k) {
    PassCheckpoint(challenge, k);
    EXPECT_EQ(challenge.nextCheckpoint, k + 1);
    EXPECT_FALSE(challenge.checkpoints[k]->activeSelf());
    // The last checkpoint swaps the timer for the result panel, so the timer text is compared only
    // while another checkpoint remains.
    if (k + 1 < static_cast<int>(challenge.checkpoints.size())) {
      // Binding the returned temporary to a const reference keeps it alive to the end of this
      // block.
      const std::string& timer = TextOf("ChallengeHud/LevelTimer/Timer");
      const LevelInterface& display = *LevelInterface::instance;
      EXPECT_EQ(timer, display.minutes + ":" + display.seconds + ":" + display.miliseconds);
      // Seconds are padded to two digits, so 5 s reads 05.
      EXPECT_EQ(display.seconds.size(), 2u);
    }
  }
  // Passed within a second of teleports: tier 1.
  ASSERT_TRUE(Shown("ChallengeHud/LevelCompleted"));
  EXPECT_FALSE(Shown("ChallengeHud/LevelTimer"));
  EXPECT_FALSE(LevelInterface::instance->arrow->activeSelf());
  EXPECT_FALSE(LevelInterface::instance->levelInProgress);
  EXPECT_EQ(TextOf("ChallengeHud/LevelCompleted/YourTime"), game::Helper::FormatTime(LevelInterface::instance->t));
  EXPECT_EQ(TextOf("ChallengeHud/LevelCompleted/Money"), "400");
  EXPECT_EQ(TextOf("ChallengeHud/LevelCompleted/Gold"), "8");
  EXPECT_EQ(TextOf("ChallengeHud/LevelCompleted/XP"), "40");
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), money + 400);
  EXPECT_EQ(SaveSystem::GetCurrentGold(), gold + 8);
  EXPECT_EQ(SaveSystem::GetCurrentXP(), xp + 40) << "what the result shows is what it pays";

  // OK: idle again, the zone back; a replay counts down from checkpoint 0 again and pays again.
  ASSERT_TRUE(ui.Click(*Find("ChallengeHud/LevelCompleted/OK")));
  t.Frames(1);
  EXPECT_FALSE(challenge.started);
  EXPECT_TRUE(challenge.GetComponent<engine::BoxCollider>()->enabled());
  // The counter must be back at 3 before a replay, or the next countdown would start from where
  // the last one ended.
  EXPECT_EQ(LevelInterface::instance->countdown, 3);
  Run(0);
  EXPECT_TRUE(Shown("ChallengeHud/LevelCompleted"));
  // Two runs at tier 1 since the balance was read: 400 + 400.
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), money + 800);
}

// One finishing time in seconds and the money it should earn.
struct TierCase {
  const char* name;
  float t;
  int money;
};

// FreeDrive is already a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class ChallengeTier : public FreeDrive, public ::testing::WithParamInterface<TierCase> {};

// A time equal to a target misses it.
TEST_P(ChallengeTier, TheTimeChoosesTheTier) {
  Start();
  LevelInterface& display = *LevelInterface::instance;
  // Targets, rewards and time are written straight into the display, so the tier is chosen from
  // known numbers without driving a route.
  display.time1 = 10.0f, display.time2 = 15.0f;
  display.money1 = 400, display.money2 = 300, display.money3 = 200;
  display.t = GetParam().t;
  const int money = SaveSystem::GetCurrentMoney();
  display.LevelCompleted();
  EXPECT_EQ(display.moneyWon, GetParam().money);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), money + GetParam().money);
  // Shown already: a second call pays nothing.
  display.LevelCompleted();
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), money + GetParam().money);
}

// Each target is tried just below and exactly on it. 9.99 is under 10 and pays 400; 10.0 is not,
// but is under 15, and pays 300; 15.0 is under neither and pays 200. There is no upper limit, so
// 80 s still pays 200.
INSTANTIATE_TEST_SUITE_P(Times, ChallengeTier,
                         ::testing::Values(TierCase{"UnderTime1", 9.99f, 400}, TierCase{"AtTime1", 10.0f, 300},
                                           TierCase{"UnderTime2", 14.99f, 300}, TierCase{"AtTime2", 15.0f, 200},
                                           TierCase{"Slower", 80.0f, 200}),
                         tarmac::test::CaseName());

TEST_F(FreeDrive, CancelInTheCountdownOrTheRunGoesBackToIdleWithoutReward) {
  Start();
  LevelController& challenge = Challenge(0);
  const int money = SaveSystem::GetCurrentMoney();
  Play(0);
  // Halfway through the countdown, so the cancel meets a pending tick.
  t.Seconds(1.5);
  ASSERT_TRUE(ui.Click(*Find("ChallengeHud/LevelStarted/Cancel")));
  // Brings the total to 4.5 s, past the moment the run would have started; a countdown that
  // survived the cancel would show the timer by now.
  t.Seconds(3.0);
  EXPECT_FALSE(challenge.started);
  EXPECT_FALSE(LevelInterface::instance->IsInvoking("CountdownToStart"));
  EXPECT_FALSE(Shown("ChallengeHud/LevelTimer"));
  EXPECT_EQ(car->handbrakeInput, 0.0f);
  EXPECT_EQ(LevelInterface::instance->countdown, 3);
  // Still in the zone, which is back: its information shows again.
  EXPECT_TRUE(Shown("ChallengeHud/LevelInfo"));

  // No new teleport is needed, as the car never left the zone.
  ASSERT_TRUE(ui.Click(*Find("ChallengeHud/LevelInfo/Play")));
  t.Seconds(3.1);
  // One checkpoint is passed first, so giving up has progress to drop and pays nothing for it.
  PassCheckpoint(challenge, 0);
  ASSERT_EQ(challenge.nextCheckpoint, 1);
  ASSERT_TRUE(ui.Click(*Find("ChallengeHud/LevelTimer/GiveUp")));
  t.Frames(1);
  for (const auto& checkpoint : challenge.checkpoints) EXPECT_FALSE(checkpoint->activeSelf());
  EXPECT_FALSE(LevelInterface::instance->levelInProgress);
  EXPECT_FALSE(Shown("ChallengeHud/LevelTimer"));
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), money);
}

TEST_F(FreeDrive, LeavingTheZoneClosesTheInformation) {
  Start();
  Teleport(Challenge(1).transform().position());
  EXPECT_TRUE(Shown("ChallengeHud/LevelInfo"));
  // Compares addresses: the display must hold this very challenge, not one with equal values.
  EXPECT_EQ(LevelInterface::instance->levelController.get(), &Challenge(1));
  // A point clear of the zone, so physics reports the car leaving it.
  Teleport({-200.0f, 0.0f, -200.0f});
  EXPECT_FALSE(Shown("ChallengeHud/LevelInfo"));
  EXPECT_FALSE(Challenge(1).canClose);
}

TEST_F(FreeDrive, AnotherStartZoneCrossedDuringARunLeavesTheRunAlone) {
  Start();
  Play(0);
  t.Seconds(3.1);
  LevelController& running = Challenge(0);
  PassCheckpoint(running, 0);
  // The car enters a zone whose collider is still on, which would normally open its information
  // and make it the current challenge.
  Teleport(Challenge(1).transform().position());
  EXPECT_FALSE(Shown("ChallengeHud/LevelInfo"));
  EXPECT_TRUE(Shown("ChallengeHud/LevelTimer"));
  EXPECT_EQ(LevelInterface::instance->levelController.get(), &running);
  // Goes on from checkpoint 1, because crossing the other zone must not have reset the progress.
  for (int k = 1; k < static_cast<int>(running.checkpoints.size()); ++k) PassCheckpoint(running, k);
  ASSERT_TRUE(Shown("ChallengeHud/LevelCompleted"));
  // Compared with the running challenge's own reward, so a payout taken from the crossed challenge
  // would show.
  EXPECT_EQ(LevelInterface::instance->moneyWon, running.money1);
}

TEST_F(FreeDrive, PlayWithoutAChallengeShownDoesNothing) {
  Start();
  engine::LogCapture log;
  // Called directly, since the play button is on a hidden panel and cannot be clicked.
  LevelInterface::instance->ClickPlay();
  t.Seconds(1.0);
  EXPECT_FALSE(Shown("ChallengeHud/LevelStarted"));
  EXPECT_TRUE(log.Contains("play without a challenge"));
}

// Three rolls and the rewards they should give, already multiplied.
struct RollCase {
  const char* name;
  int moneyRoll, goldRoll, xpRoll;
  int money, gold, xp;
};

class CrateRoll : public ::testing::TestWithParam<RollCase> {};

TEST_P(CrateRoll, TheRollsChooseTheRewardTimesTheMultiplier) {
  game::Crate crate;
  const RollCase& c = GetParam();
  // The rolls are passed in, so the result depends on no random state and the crate needs no
  // scene.
  crate.Setup(c.moneyRoll, c.goldRoll, c.xpRoll);
  EXPECT_EQ(crate.money, c.money);
  EXPECT_EQ(crate.gold, c.gold);
  EXPECT_EQ(crate.xp, c.xp);
}

// The lower band includes its limit. Money and XP change between 500 and 501, gold between 900 and
// 901: rolls of 500, 900, 500 give 200, 0, 8, and one more on each gives 300, 8, 12.
INSTANTIATE_TEST_SUITE_P(Rolls, CrateRoll,
                         ::testing::Values(RollCase{"Lowest", 0, 0, 0, 200, 0, 8},
                                           RollCase{"TopOfTheLowerBand", 500, 900, 500, 200, 0, 8},
                                           RollCase{"BottomOfTheUpperBand", 501, 901, 501, 300, 8, 12},
                                           RollCase{"Highest", 999, 999, 999, 300, 8, 12}),
                         tarmac::test::CaseName());

TEST_F(FreeDrive, TwoOrThreeCratesStandOnDifferentPoints) {
  std::set<int> counts;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    // Seeded before the load, because the crates are already placed when Start returns.
    engine::Random::Seed(seed);
    Start();
    const auto crates = Find("Crates")->GetComponentsInChildren<game::Crate>();
    counts.insert(static_cast<int>(crates.size()));
    // A set drops duplicates, so two crates on one point would make it smaller than the list of
    // crates.
    std::set<std::pair<float, float>> spots;
    for (auto* crate : crates) {
      spots.insert({crate->transform().position().x, crate->transform().position().z});
      EXPECT_TRUE(crate->money == 200 || crate->money == 300) << crate->money;
    }
    EXPECT_EQ(spots.size(), crates.size()) << "seed " << seed;
    EXPECT_EQ(Find("Crates")->GetComponent<game::Crates>()->cratesNumber, static_cast<int>(crates.size()));
  }
  // Both counts have to turn up within the eight seeds, and no other count may.
  EXPECT_EQ(counts, std::set<int>({2, 3}));
}

TEST_F(FreeDrive, ACrateWithFewerPointsThanCratesFillsThePointsItHas) {
  // The loader is shared by all scenes, so it is kept and put back right after the small scene is
  // loaded.
  auto previous = engine::SceneManager::loader();
  engine::SceneManager::SetLoader([](const std::string& name, int index) {
    // Up to three crates are asked for, but the single child A offers just one point.
    return engine::SceneLoader::LoadText(R"({ "objects": [
      { "name": "Crates", "components": [ { "type": "Crates", "cratePrefab": "res:Challenges/Crate", "maxCrates": 3 } ],
        "children": [ { "name": "A", "position": [5, 0, 0] } ] } ] })",
                                         name, index, "Few.json");
  });
  engine::Random::Seed(3);
  engine::LogCapture log;
  ASSERT_TRUE(t.engine().LoadSceneNow("Few"));
  engine::SceneManager::SetLoader(previous);
  t.Frames(1);
  const auto crates = Find("Crates")->GetComponentsInChildren<game::Crate>();
  ASSERT_EQ(crates.size(), 1u);
  EXPECT_EQ(crates[0]->transform().position().x, 5.0f);
  // The first child is now the crate itself and not the point A.
  EXPECT_EQ(Find("Crates")->GetChild(0)->name(), "Crate_0");
  // The log line is due only if more crates were wanted than the one point can hold.
  if (Find("Crates")->GetComponent<game::Crates>()->cratesNumber > 1) {
    EXPECT_TRUE(log.Contains("one crate on each point"));
  }
}

TEST_F(FreeDrive, DrivingThroughACratePaysItOnceAndShowsItsLabels) {
  Start();
  auto crates = Find("Crates")->GetComponentsInChildren<game::Crate>();
  ASSERT_FALSE(crates.empty());
  // Stays usable after the pickup, because the crate is switched off and not destroyed; its
  // position and rewards are read again below.
  game::Crate* crate = crates[0];
  const int reward = crate->money;
  const int money = SaveSystem::GetCurrentMoney();
  const int gold = SaveSystem::GetCurrentGold();
  const int xp = SaveSystem::GetCurrentXP();
  Teleport(crate->transform().position());
  ASSERT_TRUE(Shown("ChallengeHud/CratePopup"));
  // Takes the base back out of the product: a reward of 200 must read 50 x4 = 200, and 300 must
  // read 75 x4 = 300.
  EXPECT_EQ(TextOf("ChallengeHud/CratePopup/Money"), std::to_string(reward / 4) + " x4 = " + std::to_string(reward));
  EXPECT_EQ(TextOf("ChallengeHud/CratePopup/XP"), std::to_string(crate->xp / 4) + " x4 = " + std::to_string(crate->xp));
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), money + reward);
  EXPECT_EQ(SaveSystem::GetCurrentGold(), gold + crate->gold);
  EXPECT_EQ(SaveSystem::GetCurrentXP(), xp + crate->xp);
  EXPECT_FALSE(crate->gameObject().activeSelf());
  ASSERT_TRUE(ui.Click(*Find("ChallengeHud/CratePopup/OK")));
  t.Frames(1);
  EXPECT_FALSE(Shown("ChallengeHud/CratePopup"));
  EXPECT_EQ(LevelInterface::instance->crateMoney, 0);
  // Gone: back over its place pays nothing more.
  Teleport({-200.0f, 0.0f, -200.0f});
  // The car is moved away first, so this is a fresh arrival and not a contact that merely
  // continues.
  Teleport(crate->transform().position());
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), money + reward);
  EXPECT_EQ(SaveSystem::GetCurrentXP(), xp + crate->xp);
}

TEST_F(FreeDrive, AWatchedVideoDoublesTheRewardItWasAskedFor) {
  Start();
  // Set before the run, since the button is offered according to the client's readiness.
  engine::RewardedVideoClient::SetReady(true);
  engine::RewardedVideoClient::SetOutcome(engine::ShowResult::Finished);
  Run(0);
  ASSERT_TRUE(Shown("ChallengeHud/LevelCompleted"));
  // Read after the run has paid its 400, so the sums below contain only the crate and the
  // doublings.
  const int money = SaveSystem::GetCurrentMoney();
  // A crate picked up while the result is shown.
  game::Crate* crate = Find("Crates")->GetComponentsInChildren<game::Crate>()[0];
  const int crateReward = crate->money;
  Teleport(crate->transform().position());
  ASSERT_TRUE(Shown("ChallengeHud/CratePopup"));
  // Two rewards are on screen at once; the video asked for here must double the crate's and leave
  // the run's at 400.
  ASSERT_TRUE(ui.Click(*Find("ChallengeHud/CratePopup/DoubleMoney")));
  t.Seconds(1.0);
  EXPECT_EQ(TextOf("ChallengeHud/CratePopup/Money"), std::to_string(2 * crateReward));
  EXPECT_EQ(TextOf("ChallengeHud/LevelCompleted/Money"), "400");
  // The pickup paid the crate once and the video adds the same again: a crate of 200 brings money
  // + 400.
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), money + 2 * crateReward);
  // Doubled once: the crate's button goes, the result's stays for its own doubling.
  EXPECT_FALSE(Shown("ChallengeHud/CratePopup/DoubleMoney"));
  EXPECT_TRUE(Shown("ChallengeHud/LevelCompleted/DoubleMoney"));
  ASSERT_TRUE(ui.Click(*Find("ChallengeHud/CratePopup/OK")));
  ASSERT_TRUE(ui.Click(*Find("ChallengeHud/LevelCompleted/DoubleMoney")));
  t.Seconds(1.0);
  EXPECT_EQ(TextOf("ChallengeHud/LevelCompleted/Money"), "800");
  // Doubling adds only the missing half. The run's 400 was paid before the balance was read, so
  // the label goes to 800 while the balance grows by 400.
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), money + 2 * crateReward + 400);
  EXPECT_FALSE(Shown("ChallengeHud/LevelCompleted/DoubleMoney"));
  EXPECT_FALSE(ui.Click(*Find("ChallengeHud/LevelCompleted/DoubleMoney"))) << "nothing to tap a second time";
  t.Seconds(1.0);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), money + 2 * crateReward + 400);

  // The next reward offers its doubling again: the next run, the next crate.
  ASSERT_TRUE(ui.Click(*Find("ChallengeHud/LevelCompleted/OK")));
  t.Frames(1);
  Run(0);
  ASSERT_TRUE(Shown("ChallengeHud/LevelCompleted"));
  EXPECT_TRUE(Shown("ChallengeHud/LevelCompleted/DoubleMoney"));
  // Crate 0 has been collected above; index 1 relies on there being at least two crates.
  Teleport(Find("Crates")->GetComponentsInChildren<game::Crate>()[1]->transform().position());
  ASSERT_TRUE(Shown("ChallengeHud/CratePopup"));
  EXPECT_TRUE(Shown("ChallengeHud/CratePopup/DoubleMoney"));
}

// Like the pass dialog's: no video ready, or the remote settings off, and no button is offered.
TEST_F(FreeDrive, TheDoubleButtonsFollowTheVideosReadinessAndTheRemoteSetting) {
  Start();
  game::Crate* crate = Find("Crates")->GetComponentsInChildren<game::Crate>()[0];
  engine::RewardedVideoClient::SetReady(false);
  Run(0);
  ASSERT_TRUE(Shown("ChallengeHud/LevelCompleted"));
  EXPECT_FALSE(Shown("ChallengeHud/LevelCompleted/DoubleMoney"));
  // With the video ready again, only the remote setting can hide the button, so each condition is
  // tested alone.
  engine::RewardedVideoClient::SetReady(true);
  game::ServerAppSettings::showDoubleReward = 0;
  Teleport(crate->transform().position());
  ASSERT_TRUE(Shown("ChallengeHud/CratePopup"));
  EXPECT_FALSE(Shown("ChallengeHud/CratePopup/DoubleMoney"));
  // The setting is static and the fixture does not reset it, so it is put back here for later
  // tests.
  game::ServerAppSettings::showDoubleReward = 1;
}

// A challenge whose checkpoints are gone has nothing to drive: play refuses with a log line
// and pays nothing.
TEST_F(FreeDrive, AChallengeWithoutCheckpointsCannotBePlayed) {
  Start();
  // The checkpoints are this object's children. Removing child 0 moves the next one into its
  // place, and the loop ends because Destroy lowers the child count at once.
  LevelController& challenge = Challenge(0);
  while (challenge.transform().childCount() > 0) engine::Destroy(&challenge.transform().GetChild(0)->gameObject());
  const int money = SaveSystem::GetCurrentMoney();
  engine::LogCapture log;
  Play(0);
  // Longer than the 3 s countdown, so a run that had started after all would be visible.
  t.Seconds(4.0);
  EXPECT_TRUE(log.Contains("has no checkpoints; it cannot be played"));
  EXPECT_FALSE(challenge.started);
  EXPECT_FALSE(Shown("ChallengeHud/LevelCompleted"));
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), money);
}

// The pointer turns towards the next checkpoint during a run only.
TEST_F(FreeDrive, TheArrowTurnsOnlyWhileARunIsTimed) {
  Start();
  engine::SceneObject& arrow = *LevelInterface::instance->arrow;
  Teleport(Challenge(0).transform().position());
  ASSERT_TRUE(Shown("ChallengeHud/LevelInfo"));
  // A known rotation is set by hand, so any turning in the following frames shows as a difference.
  arrow.transform().SetLocalRotation(engine::Quaternion::identity());
  t.Frames(3);
  EXPECT_EQ(arrow.transform().localRotation(), engine::Quaternion::identity()) << "shown, not run";
  Run(0);
  ASSERT_TRUE(Shown("ChallengeHud/LevelCompleted"));
  // The run has turned the arrow, so it is reset before checking that it now stays still.
  arrow.transform().SetLocalRotation(engine::Quaternion::identity());
  t.Frames(3);
  EXPECT_EQ(arrow.transform().localRotation(), engine::Quaternion::identity()) << "finished";
}

TEST_F(FreeDrive, ACareerLessonHasNoChallengesOrCrates) {
  // Set after SetUp has chosen free drive and before Start, so the scene loads as a career lesson.
  GamePlayData::mode = 1;
  GamePlayData::level = 3;
  Start("Terrain2");
  EXPECT_FALSE(Shown("Challenges"));
  EXPECT_FALSE(Shown("Crates"));
  // Hiding the parent is not enough: no crate may have been created under it either.
  EXPECT_TRUE(Find("Crates")->GetComponentsInChildren<game::Crate>().empty());
  // Accepts a lesson without an arrow as well as one whose arrow is hidden; the null check comes
  // first so that a missing arrow is not dereferenced.
  EXPECT_FALSE(LevelInterface::instance->arrow && LevelInterface::instance->arrow->activeSelf());
}

TEST_F(FreeDrive, TheSecondCityHasItsOwnChallengesOnItsStreets) {
  Start("Terrain2");
  for (int n = 0; n < 3; ++n) {
    LevelController& c = Challenge(n);
    EXPECT_GT(c.time1, 2.0f) << n;
    // Its streets run east from x = 0: every checkpoint lies ahead of the start line.
    for (const auto& checkpoint : c.checkpoints) EXPECT_GT(checkpoint->transform().position().x, 0.0f);
  }
  // One full run shows that the route can be completed in this city too, countdown and last
  // checkpoint included.
  Run(2);
  EXPECT_TRUE(Shown("ChallengeHud/LevelCompleted"));
}

}  // namespace
