/*
 * Plays shipped track scenes frame by frame and checks what a run shows on screen, what it pays
 * and what it saves, for time attack, drift, battle and training. A test sets the goals in the
 * static GamePlayData, loads a scene with Play, releases the car with DriveOff, sets the car's
 * inputs and steps frames until the result appears. The session and car pointers come from the
 * loaded scene, so Play has to run before anything that uses them. Settings and time scale are
 * static and outlive a test, which is why TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/content/Project.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/packages/CarController.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiScreen.h"
#include "game/core/Data.h"
#include "game/core/GamePlayData.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/driving/TrackSession.h"
#include "game/driving/VehicleSpawner.h"
#include "tests/support/TestEngine.h"

namespace {

using game::GamePlayData;
using game::SaveSystem;
using game::TrackSession;

// Looks in whichever scene is active at the time of the call, so the same path finds the new
// object after a reload.
engine::SceneObject* Find(const std::string& path) { return engine::SceneManager::activeScene()->Find(path); }
// Dereferences the result of Find, so the path has to exist; an object under an inactive parent
// counts as not shown.
bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }
std::string TextOf(const std::string& path) { return Find(path)->GetComponent<engine::Text>()->text; }

/// Whether the screen lists a text reading `text`.
bool OnScreen(const std::string& text) {
  // The whole text has to match, so callers build the exact string, separators and prefix
  // included.
  for (const auto& item : engine::UiScreen::Shown())
    if (item.text == text) return true;
  return false;
}

/// The shipped track scenes with one owned truck; each test hands over a card's settings as the
/// card's play button does.
class TrackRun : public ::testing::Test {
 protected:
  // Time goals rise from first to third place while point goals fall, since a lower time but a
  // higher score is better. Tests override single values, such as the time limit, before calling
  // Play.
  void SetUp() override {
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
    SaveSystem::OwnedVehicleSetIndex(0);
    SaveSystem::OwnedVehicleSetName("Car1");
    SaveSystem::SetOwnedVehiclesNumber();
    game::Data::selectedVehicle = 0;
    GamePlayData::timeLimit = 120.0f;
    GamePlayData::firstPlaceTime = 65.5f;
    GamePlayData::secondPlaceTime = 70.0f;
    GamePlayData::thirdPlaceTime = 80.0f;
    GamePlayData::firstPlacePoints = 10000;
    GamePlayData::secondPlacePoints = 5000;
    GamePlayData::thirdPlacePoints = 1000;
    GamePlayData::firstPlaceAward = 3000;
    GamePlayData::secondPlaceAward = 2000;
    GamePlayData::thirdPlaceAward = 1000;
    GamePlayData::isPlayerWinner = false;
  }
  void TearDown() override {
    // A result leaves the time scale at 0.001; without this the next test would start almost
    // frozen.
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::Reset();
    GamePlayData::mode = GamePlayData::terrain = 0;
    GamePlayData::reverseTrack = false;
    GamePlayData::timeLimit = 0.0f;
    GamePlayData::isPlayerWinner = false;
  }

  /// Loads the track as its card does and drives off from the loading card.
  void Play(const std::string& scene, int mode) {
    // Written before the load, so objects starting with the scene already find this run's
    // settings.
    GamePlayData::mode = mode;
    // rfind from position 0 is a prefix test: Track2_Reverse gives terrain 1 and reverse true,
    // Track1 gives 0 and false.
    GamePlayData::terrain = scene.rfind("Track2", 0) == 0 ? 1 : 0;
    GamePlayData::reverseTrack = scene.find("_Reverse") != std::string::npos;
    ASSERT_TRUE(t.engine().LoadSceneNow(scene));
    t.Frames(2);
    // Fetched anew on each load, as a second Play in one test replaces the scene these point into.
    session = Find("Finish")->GetComponent<TrackSession>();
    car = game::VehicleSpawner::instance->carController.get();
    ASSERT_TRUE(session && car);
  }
  void DriveOff() { ASSERT_TRUE(engine::UiDriver().Click(*engine::UiScreen::FindControl("DRIVE"))); }
  /// Runs frames until the result shows (or `seconds` of game time).
  void RunToResult(double seconds, const std::function<void()>& each = {}) {
    // Counts 60 frames to a second, so 10 seconds allow 600 frames. Reaching the limit is no
    // failure here, so callers assert afterwards that the result is shown.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !Shown("Result"); ++i) {
      if (each) each();
      t.Frames(1);
    }
  }
  /// Circles at `kmh` with full steering: drift points at every step.
  void Circle(float kmh) {
    // The inputs stay as set, so one call keeps the car circling through all later frames.
    car->maxSpeed = kmh;
    car->throttleInput = 1.0f;
    car->steerInput = 1.0f;
  }

  tarmac::test::TestEngine t;
  TrackSession* session = nullptr;
  engine::CarController* car = nullptr;
};

TEST_F(TrackRun, ATimeAttackRunsItsTimerToTheFinishPaysItsPlaceOnceAndTheNextCardShowsTheBestTime) {
  Play("Track1_Reverse", TrackSession::kTimeAttack);
  // Under the loading card the car is held, whatever the pedal says.
  const engine::Vector3 start = car->transform().position();
  car->throttleInput = 1.0f;
  t.Seconds(2.0);
  EXPECT_LT(engine::Vector3::Distance(car->transform().position(), start), 0.01f);
  EXPECT_FALSE(Shown("Canvas/TrackHud"));
  DriveOff();
  t.Seconds(1.0);
  EXPECT_TRUE(Shown("Canvas/TrackHud"));
  EXPECT_TRUE(OnScreen(game::Helper::FormatSeconds(session->elapsed)));
  EXPECT_FALSE(Shown("Canvas/TrackHud/Points"));
  car->throttleInput = 1.0f;
  RunToResult(120.0);
  ASSERT_TRUE(Shown("Result"));
  // Copied now because the second Play below points session at another scene's object.
  const float time = session->elapsed;
  EXPECT_GT(time, 30.0f);
  EXPECT_EQ(session->place, TrackSession::PlaceOfTime(time));
  EXPECT_EQ(session->place, 1) << "the stock truck flat out makes the first place";
  EXPECT_TRUE(OnScreen("1ST PLACE!"));
  EXPECT_TRUE(OnScreen("TIME " + game::Helper::FormatSeconds(time)));
  EXPECT_TRUE(OnScreen("3,000"));
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 3000);
  // Best times are kept per direction: the reverse run fills its own slot and the forward one
  // still reads 0.
  EXPECT_FLOAT_EQ(SaveSystem::GetBestTime(0, true), time);
  EXPECT_FLOAT_EQ(SaveSystem::GetBestTime(0, false), 0.0f);
  EXPECT_EQ(engine::Time::timeScale(), 0.001f);
  // The result covers the pause button; a crossing after the end pays nothing more.
  EXPECT_FALSE(engine::UiDriver::Reaches(*Find("Canvas/PauseButton")));
  // Moves the car away and back with frames between, so that both positions are seen and a fresh
  // crossing could register.
  car->transform().SetPosition({0.0f, 0.0f, 20.0f});
  t.Frames(2);
  car->transform().SetPosition({0.0f, 0.0f, 0.0f});
  t.Frames(2);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 3000);
  // Its button leads back to the garage; the next play of the card shows the best time.
  ASSERT_TRUE(engine::UiDriver().Click(*engine::UiScreen::FindControl("GARAGE")));
  EXPECT_TRUE(Shown("Loading"));
  Play("Track1_Reverse", TrackSession::kTimeAttack);
  EXPECT_TRUE(Shown("LoadingCard/BestResult"));
  EXPECT_EQ(TextOf("LoadingCard/BestResult/Value"), game::Helper::FormatSeconds(time));
}

TEST_F(TrackRun, ATimeAttackThatRunsOutOfTimeTakesNoPlaceAndStoresNoTime) {
  // Far below the 30 seconds a lap is expected to exceed in the test above, so the limit ends the
  // run first.
  GamePlayData::timeLimit = 4.0f;
  Play("Track1", TrackSession::kTimeAttack);
  DriveOff();
  car->throttleInput = 1.0f;
  RunToResult(10.0);
  ASSERT_TRUE(Shown("Result"));
  EXPECT_TRUE(OnScreen("TIME IS UP"));
  EXPECT_EQ(session->award, 0);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 0);
  EXPECT_FLOAT_EQ(SaveSystem::GetBestTime(0, false), 0.0f);
}

// At 600 points a second the 10,000 for first place take about 17 seconds. Battle ends there,
// ahead of its 30-second limit, and marks the player as winner; drift runs its full time and
// stores a best score instead.
TEST_F(TrackRun, DriftAndBattleScoreDriftPointsAndPlaceThem) {
  struct Case {
    const char* scene;
    int mode;
    float kmh;
    int place;
    bool endsEarly, storesBest, winner;
  };
  // 30 s of points: circling at 60 km/h scores 600 a second, at 20 km/h none.
  for (const Case& c : {Case{"Track1", TrackSession::kDrift, 60.0f, 1, false, true, false},
                        Case{"Track1_Reverse", TrackSession::kDrift, 20.0f, 0, false, false, false},
                        Case{"Track2_Reverse", TrackSession::kBattle, 60.0f, 1, true, false, true},
                        Case{"Track2_Reverse", TrackSession::kBattle, 20.0f, 0, false, false, false}}) {
    SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(c.kmh));
    // Brings the money back to 0, since the first case earns 3,000 and the second expects none.
    SaveSystem::AddMoney(0, true);
    GamePlayData::timeLimit = 30.0f;
    Play(c.scene, c.mode);
    DriveOff();
    Circle(c.kmh);
    t.Seconds(3.0);
    EXPECT_TRUE(Shown("Canvas/TrackHud/Points"));
    // The cast drops the fraction: 1800.7 points have to read 1,800.
    EXPECT_TRUE(OnScreen(game::Helper::FormatN0(static_cast<int>(session->points)) + " POINTS"));
    RunToResult(40.0);
    ASSERT_TRUE(Shown("Result"));
    EXPECT_EQ(session->place, c.place);
    EXPECT_EQ(session->elapsed < 29.0f, c.endsEarly) << session->elapsed;
    const int award = c.place == 1 ? 3000 : 0;
    EXPECT_EQ(SaveSystem::GetCurrentMoney(), award);
    // The battles use terrain 1 reversed, a slot neither drift case writes, so a score found there
    // could only come from a battle.
    EXPECT_EQ(SaveSystem::GetBestDrift(GamePlayData::terrain, GamePlayData::reverseTrack) > 0, c.storesBest);
    // The third case ends with this flag true and the loop doesn't clear it, so the fourth also
    // shows that a lost battle doesn't keep an earlier win.
    EXPECT_EQ(GamePlayData::isPlayerWinner, c.winner);
    // Held after the end: no more points, no second award.
    const float points = session->points;
    t.Seconds(5.0);
    EXPECT_EQ(session->points, points);
    EXPECT_EQ(SaveSystem::GetCurrentMoney(), award);
  }
}

TEST_F(TrackRun, TrainingHasNoGoalNoHudAndNoResult) {
  // The run lasts 8 seconds, well past this limit, to show that training ignores it.
  GamePlayData::timeLimit = 3.0f;
  Play("Track2", TrackSession::kTraining);
  DriveOff();
  car->throttleInput = 1.0f;
  t.Seconds(8.0);
  EXPECT_FALSE(Shown("Canvas/TrackHud"));
  EXPECT_FALSE(Shown("Result"));
  EXPECT_GT(car->speed(), 50.0f) << "the car is released from the loading card on";
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 0);
}

}  // namespace
