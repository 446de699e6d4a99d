/*
 * Drives the garage scene through repeated entries and checks what a first start writes, what
 * later ones leave alone, and when the rate dialog appears. EnterGarage counts a run, loads the
 * scene and runs two frames; the tests then read SaveSystem, the raw preferences and the engine's
 * statics. The preference store lasts as long as the fixture, so a second entry within one test
 * acts as a later launch over the same saved data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/content/Project.h"
#include "engine/content/Template.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/packages/AnalyticsClient.h"
#include "engine/packages/SocialClient.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "game/core/Data.h"
#include "game/core/Dialogs.h"
#include "game/core/SaveSystem.h"
#include "game/vehicles/OwnedVehicles.h"
#include "game/vehicles/VehicleObjects.h"
#include "tests/support/TestEngine.h"

namespace {

using game::SaveSystem;

/// Entries into the shipped garage scene from a fresh in-memory store.
class FirstStartTest : public ::testing::Test {
 protected:
  // The clients keep static state that outlives a test, so they are reset before the scene can
  // touch them. A failed content load is fatal here, and gtest then skips the test body.
  void SetUp() override {
    engine::SocialClient::Reset();
    engine::AnalyticsClient::Reset();
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
  }
  void TearDown() override {
    engine::Project::Reset();
    engine::Settings::Reset();
    engine::SocialClient::Reset();
    engine::AnalyticsClient::Reset();
    // The selection is a static too; -1 puts it back to no vehicle, since an entry leaves it at 0.
    game::Data::selectedVehicle = -1;
  }

  /// As the launch enters it: the run counted, the scene loaded, its first frames run.
  void EnterGarage() {
    // The run is counted before the load because the garage reads the count while it starts.
    SaveSystem::SetNumberOfRuns();
    ASSERT_TRUE(t.engine().LoadSceneNow("Garage"));
    t.Frames(2);
  }
  static bool RateDialogShown() {
    // Tests the whole parent chain, so a dialog switched on under a hidden canvas counts as not
    // shown.
    return engine::SceneManager::activeScene()->Find("DialogCanvas/RateDialog")->activeInHierarchy();
  }

  tarmac::test::TestEngine t;
};

TEST_F(FirstStartTest, TheFirstEntryWritesTheDefaultsAndALaterOneWritesNoneOfThemAgain) {
  engine::LogCapture log;
  EnterGarage();
  EXPECT_TRUE(log.Contains("Number of runs: 1"));
  EXPECT_FALSE(RateDialogShown());
  EXPECT_FALSE(SaveSystem::IsFirstRun());
  EXPECT_EQ(t.prefs().GetInt("world_0_unlocked"), 1);
  EXPECT_TRUE(SaveSystem::IsVehicleUnlocked(0));
  EXPECT_EQ(t.prefs().GetInt("ControllerType"), 1);
  std::smatch number;
  const std::string name = SaveSystem::GetUsername();
  // The match object holds iterators into the matched string, so the name is kept in a local and
  // not passed as a temporary. Group 1 is the digits alone; the checks below allow 99 up to 99998.
  ASSERT_TRUE(std::regex_match(name, number, std::regex("player([0-9]{2,5})"))) << name;
  EXPECT_GE(std::stoi(number[1]), 99);
  EXPECT_LT(std::stoi(number[1]), 99999);

  ASSERT_TRUE(game::VehicleObjects::instance);
  const auto trucks = game::VehicleObjects::instance->trucks;  // a copy: the next entry replaces the scene
  ASSERT_GE(trucks.size(), 3u);
  ASSERT_EQ(SaveSystem::GetOwnedVehiclesNumber(), static_cast<int>(trucks.size()));
  for (int i = 0; i < static_cast<int>(trucks.size()); ++i) {
    SCOPED_TRACE(i);
    // On a clean first run slot i holds truck i, in the scene's own order.
    EXPECT_EQ(SaveSystem::OwnedVehicleGetIndex(i), i);
    EXPECT_EQ(SaveSystem::OwnedVehicleGetType(i), "Truck");
    EXPECT_EQ(SaveSystem::OwnedVehicleGetName(i), trucks[static_cast<std::size_t>(i)]->name());
    EXPECT_FLOAT_EQ(SaveSystem::OwnedVehicleGetWindowsTint(i), 0.2f);
  }
  EXPECT_EQ(game::OwnedVehicles::vehicles.size(), trucks.size()) << "the list is loaded after the first run wrote it";
  EXPECT_EQ(game::Data::selectedVehicle, 0);

  log.Clear();
  EnterGarage();
  EXPECT_TRUE(log.Contains("Number of runs: 2"));
  EXPECT_TRUE(RateDialogShown()) << "offered from the second run on";
  EXPECT_EQ(SaveSystem::GetUsername(), name);
  EXPECT_EQ(SaveSystem::GetOwnedVehiclesNumber(), static_cast<int>(trucks.size()));

  // Declining is not stored; the don't-ask answer is.
  game::Dialogs::instance->ClickRateNo();
  // Every entry counts a run as well, so this is run 3 and the one after the don't-ask answer is
  // run 4.
  EnterGarage();
  EXPECT_TRUE(RateDialogShown());
  game::Dialogs::instance->ClickDontask();
  EnterGarage();
  EXPECT_FALSE(RateDialogShown());
}

TEST_F(FirstStartTest, AFirstRunWhoseFlagWasNotWrittenIsCompletedWithoutASecondSetOfVehicles) {
  EnterGarage();
  const int owned = SaveSystem::GetOwnedVehiclesNumber();
  ASSERT_GT(owned, 0);
  // Only the flag goes; the vehicles stay stored. That is the state left when a start stops after
  // giving the trucks but before marking itself done.
  t.prefs().DeleteKey("firstrun");
  ASSERT_TRUE(SaveSystem::IsFirstRun());
  EnterGarage();
  EXPECT_FALSE(SaveSystem::IsFirstRun());
  EXPECT_EQ(SaveSystem::GetOwnedVehiclesNumber(), owned);
}

TEST_F(FirstStartTest, ALaunchEndedBeforeTheGaragesFirstFrameLeavesTheFirstGarageVisitUngreeted) {
  SaveSystem::SetNumberOfRuns();  // the launch counted its run, then ended before the garage ran
  EnterGarage();
  // Two runs are counted although the garage was never seen, so the run count alone must not bring
  // up the dialog.
  ASSERT_EQ(SaveSystem::GetNumberOfRuns(), 2);
  EXPECT_FALSE(RateDialogShown());
  EXPECT_FALSE(SaveSystem::IsFirstRun());
  EnterGarage();
  EXPECT_TRUE(RateDialogShown()) << "the next visit is offered the question";
}

TEST_F(FirstStartTest, ATruckThatCouldNotBeGivenIsGivenAtTheNextStartAndOnlyThenIsTheFirstRunDone) {
  // The steps of EnterGarage are written out here because the truck has to be taken away after the
  // load and before the first frame gives the vehicles out.
  SaveSystem::SetNumberOfRuns();
  ASSERT_TRUE(t.engine().LoadSceneNow("Garage"));
  ASSERT_TRUE(game::VehicleObjects::instance);
  // A reference, so clearing an entry changes the scene's own list. It must not be used after the
  // next load replaces that scene, which is why the count is copied.
  auto& trucks = game::VehicleObjects::instance->trucks;
  const int count = static_cast<int>(trucks.size());
  ASSERT_GE(count, 3);
  trucks[1] = nullptr;  // a truck whose template could not be had this time
  engine::LogCapture log;
  t.Frames(2);
  EXPECT_TRUE(log.Contains("starting truck 1 could not be built"));
  EXPECT_TRUE(SaveSystem::IsFirstRun()) << "not done while a starting truck is missing";
  EXPECT_EQ(SaveSystem::GetOwnedVehiclesNumber(), count - 1);
  const std::string name = SaveSystem::GetUsername();
  ASSERT_FALSE(name.empty());

  EnterGarage();
  EXPECT_FALSE(SaveSystem::IsFirstRun());
  ASSERT_EQ(SaveSystem::GetOwnedVehiclesNumber(), count);
  std::vector<int> given;
  for (int slot = 0; slot < count; ++slot) given.push_back(SaveSystem::OwnedVehicleGetIndex(slot));
  // The late truck may sit in any slot, so the indices are sorted before comparing. With three
  // trucks, slots holding 0, 2, 1 pass, while 0, 0, 2 would fail at position 1.
  std::sort(given.begin(), given.end());
  for (int i = 0; i < count; ++i) EXPECT_EQ(given[static_cast<std::size_t>(i)], i) << "each truck once";
  EXPECT_EQ(SaveSystem::GetUsername(), name) << "the completed first run keeps its name";
  // This is run 2, yet the entry still had first-run work to finish, so the question waits.
  EXPECT_FALSE(RateDialogShown());
}

TEST_F(FirstStartTest, TheGarageStartsRunningAwakeAndAtTheStoredVolume) {
  for (int sound : {0, 1}) {
    SCOPED_TRACE(sound);
    SaveSystem::SetSound(sound);
    // Time scale, pause and sleep setting start at values the garage must change, so a pass shows
    // that it set them. Running with sound 0 and 1 shows that the volume follows the stored value.
    engine::Time::SetTimeScale(0.001f);
    engine::AudioListener::pause = true;
    engine::Screen::sleepTimeout = engine::Screen::kSystemSetting;
    EnterGarage();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, static_cast<float>(sound));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::pause);
    EXPECT_EQ(engine::Screen::sleepTimeout, engine::Screen::kNeverSleep);
  }
}

TEST_F(FirstStartTest, TheSocialClientPausesTheGarageButNotTheSceneAfterIt) {
  EnterGarage();
  ASSERT_TRUE(engine::SocialClient::IsInitialized());
  EXPECT_EQ(engine::SocialClient::activationCount(), 1);
  engine::SocialClient::SetGameShown(false);
  t.Frames(1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  engine::SocialClient::SetGameShown(true);
  t.Frames(1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

  // Replaces the garage while the client stays initialised. The time scale is 1 at this point, so
  // a leftover callback would show up as 0 below.
  t.engine().LoadEmptyScene("Terrain1");
  t.Frames(1);
  engine::SocialClient::SetGameShown(false);
  t.Frames(2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the garage that asked for the calls is gone";

  EnterGarage();
  EXPECT_EQ(engine::SocialClient::activationCount(), 2) << "an initialised client is only told the app opened";
}

}  // namespace
