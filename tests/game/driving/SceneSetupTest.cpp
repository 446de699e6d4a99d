/*
 * Checks what a driving scene sets up when it starts: which lesson layout shows, where the
 * player's car appears and from which template, which steering mode applies, and how the spawner
 * answers speed, parking and blinker events. Tests write the static game data and the save first
 * and then load the scene, because the set-up reads them as it starts. Most use a cut-down scene
 * served by a replaced loader, while the last test brings back the original loader and runs real
 * terrains. Events raised by the game are counted by listeners that are registered before each
 * test and removed after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Project.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/Template.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/packages/CarController.h"
#include "engine/packages/VehicleSettings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"
#include "game/core/SaveSystem.h"
#include "game/driving/SceneInterface.h"
#include "game/driving/StaticHelper.h"
#include "game/driving/VehicleSpawner.h"
#include "engine/ui/Text.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestEngine.h"

namespace {

using game::GamePlayData;
using game::VehicleSpawner;

/// A driving scene cut down to the set-up: three layouts with start markers, the two free-drive
/// groups, the start holder, the lesson state, the spawner and two blinker buttons.
constexpr const char* kDrive = R"({ "objects": [
  { "name": "Lesson", "components": [ { "type": "StaticHelper" } ] },
  { "name": "SceneStart", "position": [1, 0, 1] },
  { "name": "Start", "components": [ { "type": "SceneInterface", "startPosition": "@SceneStart" } ] },
  { "name": "Challenges" },
  { "name": "Crates" },
  { "name": "Levels",
    "components": [ { "type": "LevelsManager", "SceneInterface": "@Start#SceneInterface",
                      "challenges": "@Challenges", "crates": "@Crates" } ],
    "children": [
      { "name": "Level0", "active": false, "children": [
        { "name": "StartPosition", "position": [10, 0, 0], "components": [ { "type": "MeshRenderer" } ] } ] },
      { "name": "Level1", "active": false, "children": [ { "name": "Route", "children": [
        { "name": "StartPosition", "position": [20, 0, 5], "rotation": [0, 90, 0],
          "components": [ { "type": "MeshRenderer" } ] } ] } ] },
      { "name": "Level2", "active": false, "children": [
        { "name": "StartPosition", "position": [30, 0, 0] } ] }
    ] },
  { "name": "Spawner", "components": [ { "type": "VehicleSpawner" } ] },
  { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ], "children": [
    { "name": "Left", "components": [
      { "type": "RectTransform", "anchoredPosition": [-300, 0], "sizeDelta": [100, 100] }, { "type": "Image" },
      { "type": "BlinkerButton", "side": 2 },
      { "type": "Button", "onClick": [ { "target": "@Canvas/Left#BlinkerButton", "method": "Press" },
                                        { "target": "@Spawner#VehicleSpawner", "method": "ClickLeftBlinker" } ] } ] },
    { "name": "Right", "components": [
      { "type": "RectTransform", "anchoredPosition": [300, 0], "sizeDelta": [100, 100] }, { "type": "Image" },
      { "type": "BlinkerButton", "side": 1 },
      { "type": "Button", "onClick": [ { "target": "@Canvas/Right#BlinkerButton", "method": "Press" },
                                        { "target": "@Spawner#VehicleSpawner", "method": "ClickRightBlinker" } ] } ] }
  ] }
] })";

/// Counts the events a lesson's listeners hear.
struct EventCounter {
  // One count for each event registered in SetUp; tests compare the totals to see whether and how
  // often an event was raised.
  int stopped = 0;
  int parked = 0;
  int warned = 0;
  void Stopped() { ++stopped; }
  void Parked() { ++parked; }
  void Warned() { ++warned; }
};

class SceneSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
    savedLoader_ = engine::SceneManager::loader();
    // A name other than Drive gives an empty scene, so a return to the garage can be recognised by
    // the scene's name without loading its content.
    engine::SceneManager::SetLoader([](const std::string& name, int index) -> std::unique_ptr<engine::Scene> {
      if (name == "Drive") return engine::SceneLoader::LoadText(kDrive, name, index, "Drive.json");
      return std::make_unique<engine::Scene>(name, index);
    });
    engine::VehicleSettings::Reset();
    GamePlayData::mode = 1;
    GamePlayData::level = 0;
    // Deliberately not zero, so that a test can tell a lesson that clears the count from a mode
    // that leaves it alone.
    GamePlayData::infractions = 3;
    // The listener holds the address of events_, a member of this fixture. TearDown has to remove
    // the same object and method pairs, or a later trigger would call into a fixture that no
    // longer exists.
    game::EventManager::StartListening("SpeedStopped", {&events_, &EventCounter::Stopped});
    game::EventManager::StartListening("SuccessfulParking", {&events_, &EventCounter::Parked});
    game::EventManager::StartListening("SpeedLimitWarning", {&events_, &EventCounter::Warned});
  }
  void TearDown() override {
    game::EventManager::StopListening("SpeedStopped", {&events_, &EventCounter::Stopped});
    game::EventManager::StopListening("SuccessfulParking", {&events_, &EventCounter::Parked});
    game::EventManager::StopListening("SpeedLimitWarning", {&events_, &EventCounter::Warned});
    // The loader and the game data are static and would otherwise reach the tests that follow.
    engine::SceneManager::SetLoader(savedLoader_);
    engine::VehicleSettings::Reset();
    GamePlayData::mode = 0;
    GamePlayData::level = 0;
    GamePlayData::infractions = 0;
  }

  /// Appends an owned-vehicle record naming the template `name`.
  static void Own(const std::string& name) {
    // Records fill the slots in call order: the first call in a test makes slot 0, the second slot
    // 1.
    game::SaveSystem::OwnedVehicleSetIndex(0);
    game::SaveSystem::OwnedVehicleSetName(name);
    game::SaveSystem::SetOwnedVehiclesNumber();
  }

  /// Loads the driving scene and runs its first frame.
  void Drive() {
    // A failed assertion here leaves just this helper; the calling test goes on to its next line.
    ASSERT_TRUE(t_.engine().LoadSceneNow("Drive"));
    t_.Frames(1);
  }

  // Looks in the scene active at the time of the call, so a pointer from before another Drive
  // belongs to the old scene and has to be fetched again.
  static engine::SceneObject* Find(const char* path) { return engine::SceneManager::activeScene()->Find(path); }
  // Usable once a scene with a spawner has been loaded. Like Car() below, it follows the static
  // instance, so ask again after each load instead of keeping the reference.
  static VehicleSpawner& Spawner() { return *VehicleSpawner::instance; }
  static engine::CarController& Car() { return *VehicleSpawner::instance->carController; }

  tarmac::test::TestEngine t_;
  EventCounter events_;
  engine::SceneManager::Loader savedLoader_;
};

TEST_F(SceneSetupTest, CareerAndFreeDriveChooseLayoutStartAndGroups) {
  struct Case {
    int mode;
    int level;
    int shownLayout;  // -1: none
    engine::Vector3 start;
    bool groupsOn;
  };
  // Layout 1 keeps its marker one level deeper, under Route, and turned by 90 degrees, so the
  // first row also covers the search below a layout's direct children and the car's heading.
  const Case cases[] = {
      {1, 1, 1, {20, 0, 5}, false},
      {1, 2, 2, {30, 0, 0}, false},  // a marker without a renderer still starts the lesson
      {0, 1, -1, {10, 0, 0}, true},  // free drive: layout 0's marker, whatever the level
      {2, 0, -1, {1, 0, 1}, true},   // another mode keeps the scene's own start
  };
  Own("Car1");
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " level " + std::to_string(c.level));
    // Set before the load, since the layout, the start and the groups are chosen as the scene
    // starts.
    GamePlayData::mode = c.mode;
    GamePlayData::level = c.level;
    Drive();
    engine::SceneObject* levels = Find("Levels");
    ASSERT_NE(levels, nullptr);
    // With shownLayout -1 no index matches, so all three layouts must be hidden.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(levels->GetChild(k)->activeInHierarchy(), k == c.shownLayout) << k;
    EXPECT_EQ(Find("Challenges")->activeSelf(), c.groupsOn);
    EXPECT_EQ(Find("Crates")->activeSelf(), c.groupsOn);
    ASSERT_TRUE(Spawner().player);
    const engine::Vector3 at = Spawner().player->transform().position();
    EXPECT_NEAR(at.x, c.start.x, 1e-3f);
    EXPECT_NEAR(at.z, c.start.z, 1e-2f);
    EXPECT_EQ(Spawner().player->name(), "Car_savedindex-0");
    // Layout 1 is the one career case here whose marker has a renderer and a rotation, so hiding
    // the marker and copying its heading are checked for it alone.
    if (c.shownLayout == 1) {
      auto* marker = Find("Levels/Level1/Route/StartPosition");
      EXPECT_FALSE(marker->GetComponent<engine::MeshRenderer>()->enabled());
      EXPECT_NEAR(Spawner().player->transform().eulerAngles().y, 90.0f, 0.1f);
    }
    // Career clears the seeded 3, the other modes keep it. The next line seeds it again, because a
    // career row would otherwise leave 0 for the rows after it.
    EXPECT_EQ(GamePlayData::infractions, c.mode == 1 ? 0 : 3);
    GamePlayData::infractions = 3;
  }
}

TEST_F(SceneSetupTest, CareerPollsTheLimitAfterOneSecondThenEveryThree) {
  engine::LogCapture log;
  Own("Car1");
  Drive();
  Car().SetSpeed(40.0f);  // over the 30 in force until a sign is passed
  std::vector<float> polls;
  // At 60 frames a second this is 8 s, enough for the polls at 1, 4 and 7 s and too short for the
  // one at 10 s.
  for (int frame = 0; frame < 60 * 8; ++frame) {
    // Comparing the count around a single frame dates each poll to the frame in which it warned.
    const int before = events_.warned;
    t_.Frames(1);
    if (events_.warned != before) polls.push_back(engine::Time::time());
    // Set again after each frame so that the car does not slow down and slip under the limit
    // before a later poll.
    Car().SetSpeed(40.0f);
  }
  ASSERT_EQ(polls.size(), 3u);
  EXPECT_NEAR(polls[0], 1.0f, 0.05f);
  EXPECT_NEAR(polls[1], 4.0f, 0.05f);
  EXPECT_NEAR(polls[2], 7.0f, 0.05f);
  EXPECT_TRUE(log.Contains("Current speed: 40; SPEED LIMIT: 30"));

  // At the limit exactly is no mistake; free drive polls nothing.
  Car().SetSpeed(30.0f);
  game::StaticHelper::instance->currentSpeedLimit = 30;
  // Slightly longer than the 3 s between polls, so at least one poll falls inside the wait.
  t_.Seconds(3.1);
  EXPECT_EQ(events_.warned, 3);
  GamePlayData::mode = 0;
  Drive();
  Car().SetSpeed(90.0f);
  // In a lesson this wait would include the polls at 1 and 4 s.
  t_.Seconds(5.0);
  EXPECT_EQ(events_.warned, 3);
}

TEST_F(SceneSetupTest, SteeringOptionSetsTheControlModeOnlyInsideZeroToTwo) {
  const struct {
    int option;
    engine::MobileControlMode expected;
  } cases[] = {
      {0, engine::MobileControlMode::TouchButtons},
      {2, engine::MobileControlMode::SteeringWheel},
      {3, engine::MobileControlMode::Tilt},  // joystick is no steering option: Tilt stays
      {-1, engine::MobileControlMode::Tilt},
  };
  Own("Car1");
  for (const auto& c : cases) {
    // Mode 1 is Tilt, the value the two rejected options must leave in place. Setting it for each
    // row also keeps the result of the previous row from passing as the answer.
    engine::VehicleSettings::SetMobileControlMode(1);
    // Saved before the load, because the option is applied as the scene starts.
    game::SaveSystem::SetSteering(c.option);
    Drive();
    EXPECT_EQ(engine::VehicleSettings::mobileControlMode(), c.expected) << c.option;
  }
}

TEST_F(SceneSetupTest, TheSlotsOwnRecordChoosesTheTemplate) {
  // Slot 0 records Car3; slot 1 records a template that is gone; slot 3 records nothing.
  Own("Car3");
  Own("Retired");
  Own("Car2");
  Own("");
  const struct {
    int slot;
    // Slots 1 and 3 have no usable record and fall back to the template numbered slot plus one:
    // slot 1 gives Car2 and slot 3 gives Car4. Slot 0 shows that a valid record wins over that
    // rule, which would have given Car1.
    const char* expectedTemplate;
  } cases[] = {{0, "Car3"}, {1, "Car2"}, {3, "Car4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    game::SaveSystem::SetSelectedVehicle(c.slot);
    Drive();
    ASSERT_TRUE(Spawner().player);
    EXPECT_EQ(Spawner().player->name(), "Car_savedindex-" + std::to_string(c.slot));
    // The player's name carries the slot and not the template, so the template is asked for
    // separately.
    auto expected = VehicleSpawner::TemplateForSlot(c.slot);
    ASSERT_TRUE(expected);
    EXPECT_EQ(expected->name(), c.expectedTemplate);
    // A fallback template is good enough to drive with; the scene must not return to the garage.
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Drive");
  }
}

TEST_F(SceneSetupTest, NoOwnedSlotOrNoTemplateGoesBackToTheGarage) {
  Own("Car1");
  const struct {
    int selected;
    int extraRecords;  // records named after nothing, so slot selected+1 has no numbered template either
  } cases[] = {{-1, 0}, {1, 0}, {9, 9}};
  // Three ways to end without a car: nothing selected, a slot beyond the single record although
  // Car2 exists, and an owned slot without a template. For the last, nine records join Car1, so
  // slot 9 is the tenth record and its fallback would be Car10.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    for (int i = 0; i < c.extraRecords; ++i) Own("Nothing");
    game::SaveSystem::SetSelectedVehicle(c.selected);
    engine::LogCapture log;
    Drive();
    EXPECT_TRUE(log.Contains("going back to the garage"));
    // Gives the requested scene change a frame to be carried out.
    t_.Frames(1);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Garage");
  }
}

TEST_F(SceneSetupTest, StopDetectionFiresOncePerArming) {
  Own("Car1");
  Drive();
  Car().SetSpeed(10.0f);
  // Arms the detection. At 10 the car is moving, so it stays armed and raises nothing.
  game::EventManager::Trigger("CheckSpeed");
  t_.Frames(3);
  EXPECT_EQ(events_.stopped, 0);
  // Slow enough to count as standing, so a stop does not need a speed of exactly zero.
  Car().SetSpeed(0.3f);
  Car().handbrakeInput = 1.0f;
  t_.Frames(3);
  // Three frames of standing still raise one event, because the detection disarms itself when it
  // fires, as the next check shows.
  EXPECT_EQ(events_.stopped, 1);
  EXPECT_FALSE(Spawner().checkSpeed);
  game::EventManager::Trigger("CheckSpeed");
  // Cancels the arming before a frame has run, so the standing car raises no second event.
  game::EventManager::Trigger("StopCheckSpeed");
  t_.Frames(3);
  EXPECT_EQ(events_.stopped, 1);
}

TEST_F(SceneSetupTest, ParkingPassesAtTwentyOrLess) {
  Own("Car1");
  Drive();
  // 25 is refused while 20 and 0 pass, so the limit itself is included. No frame runs between the
  // triggers: the spawner answers within the call, at the speed just set.
  for (const float speed : {25.0f, 20.0f, 0.0f}) {
    Car().SetSpeed(speed);
    game::EventManager::Trigger("CheckParking");
  }
  EXPECT_EQ(events_.parked, 2);
}

TEST_F(SceneSetupTest, BlinkerButtonsSwitchTheIndicatorBeforeTheHandlerReadsIt) {
  Own("Car1");
  Drive();
  engine::UiDriver ui;
  auto& helper = *game::StaticHelper::instance;
  // One click runs two handlers in the order of the scene's onClick list: Press switches the
  // indicator, then the spawner copies its state into the helper. In the opposite order the helper
  // would be one click behind.
  ASSERT_TRUE(ui.Click(*Find("Canvas/Left")));
  EXPECT_EQ(Car().indicatorsOn, engine::IndicatorState::Left);
  EXPECT_TRUE(helper.leftBlinkerOn);
  ASSERT_TRUE(ui.Click(*Find("Canvas/Right")));
  EXPECT_EQ(Car().indicatorsOn, engine::IndicatorState::Right);
  EXPECT_TRUE(helper.rightBlinkerOn);
  EXPECT_TRUE(helper.leftBlinkerOn);  // each handler touches only its own side
  // A second click on the side that is already on switches the indicator off.
  ASSERT_TRUE(ui.Click(*Find("Canvas/Right")));
  EXPECT_EQ(Car().indicatorsOn, engine::IndicatorState::Off);
  EXPECT_FALSE(helper.rightBlinkerOn);

  // Hazard lights count as neither side.
  Car().indicatorsOn = engine::IndicatorState::All;
  // Called directly, since a click would run Press first and change the indicator. The left flag
  // is still true from the first click, so a false afterwards proves that this handler cleared it.
  Spawner().ClickLeftBlinker();
  EXPECT_FALSE(helper.leftBlinkerOn);
}

TEST_F(SceneSetupTest, RealTerrainsStartCareerLevelSevenAndFreeDrive) {
  engine::SceneManager::SetLoader(savedLoader_);  // the game's own scene files
  Own("Car1");
  engine::LogCapture log;
  GamePlayData::mode = 1;
  GamePlayData::level = 7;
  ASSERT_TRUE(t_.engine().LoadSceneNow("Terrain2"));
  t_.Frames(1);
  engine::SceneObject* levels = Find("Levels");
  ASSERT_NE(levels, nullptr);
  const int lessons = tarmac::test::ShippedContent::Lessons("Terrain2");
  ASSERT_EQ(levels->childCount(), lessons);
  // Levels count from 0, so the highest one is the number of layouts less one.
  EXPECT_EQ(GamePlayData::maxLevels, lessons - 1) << "the last level is the terrain's last layout";
  for (int k = 0; k < lessons; ++k) EXPECT_EQ(levels->GetChild(k)->activeInHierarchy(), k == 7) << k;
  EXPECT_FALSE(Find("Challenges")->activeSelf());
  EXPECT_FALSE(Find("Crates")->activeSelf());
  const engine::Vector3 marker = Find("Levels/Level7/StartPosition")->transform().position();
  const engine::Vector3 at = Spawner().player->transform().position();
  EXPECT_NEAR(engine::Vector3::Distance(at, marker), 0.0f, 1e-3f);
  t_.Frames(1);
  // The 0 also shows that the 3 infractions seeded in SetUp were cleared at the start of the
  // lesson.
  EXPECT_EQ(Find("Canvas/Mistakes")->GetComponent<engine::Text>()->text, "MISTAKES: 0/4");
  // The lesson starts on foot; in the car, the HUD's blinker buttons switch the indicator
  // before the spawner reads it.
  engine::UiDriver ui;
  // Has to come before the blinker clicks, because the driving controls are used from inside the
  // car.
  ASSERT_TRUE(ui.Click(*Find("ThirdPerson/TPCObject/Controls/GetIn")));
  ASSERT_TRUE(ui.Click(*Find("Canvas/DrivingControls/RightBlinker")));
  EXPECT_EQ(Car().indicatorsOn, engine::IndicatorState::Right);
  EXPECT_TRUE(game::StaticHelper::instance->rightBlinkerOn);
  ASSERT_TRUE(ui.Click(*Find("Canvas/DrivingControls/RightBlinker")));
  EXPECT_FALSE(game::StaticHelper::instance->rightBlinkerOn);
  // Brackets the first speed poll at 1 s. The frames already run have put the clock a little past
  // zero, so 0.8 s stays below the second and the next 0.2 s crosses it.
  t_.Seconds(0.8);
  EXPECT_FALSE(log.Contains("Current speed: "));
  t_.Seconds(0.2);
  EXPECT_TRUE(log.Contains("Current speed: 0; SPEED LIMIT: 30"));

  // Drops the career poll message just found, which would make the last check of the free-drive
  // part fail.
  log.Clear();
  GamePlayData::mode = 0;
  ASSERT_TRUE(t_.engine().LoadSceneNow("Terrain1"));
  t_.Frames(1);
  // Fetched again, as the earlier pointer belongs to the Terrain2 scene.
  levels = Find("Levels");
  EXPECT_FALSE(levels->activeInHierarchy());
  ASSERT_EQ(levels->childCount(), tarmac::test::ShippedContent::Lessons("Terrain1"));
  for (int k = 0; k < levels->childCount(); ++k) EXPECT_FALSE(levels->GetChild(k)->activeInHierarchy()) << k;
  EXPECT_TRUE(Find("Challenges")->activeSelf());
  // The level is still 7 here, yet free drive starts at the marker of layout 0. The marker is
  // found even though its parents are inactive.
  const engine::Vector3 first = Find("Levels/Level0/StartPosition")->transform().position();
  EXPECT_NEAR(engine::Vector3::Distance(Spawner().player->transform().position(), first), 0.0f, 1e-3f);
  EXPECT_FALSE(Find("Canvas/Mistakes")->activeSelf());
  // Long enough for the polls that a lesson would make at 1 and 4 s.
  t_.Seconds(5.0);
  EXPECT_FALSE(log.Contains("Current speed: "));
}

}  // namespace
