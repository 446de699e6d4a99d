#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/content/Project.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/packages/RewardedVideoClient.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiScreen.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"
#include "game/core/SaveSystem.h"
#include "game/core/ServerAppSettings.h"
#include "game/driving/GameplayMode.h"
#include "game/driving/LevelFailed.h"
#include "game/driving/LevelPassed.h"
#include "game/driving/LevelUIController.h"
#include "game/driving/LoadingMessages.h"
#include "game/driving/MessageDialog.h"
#include "game/driving/Pause.h"
#include "game/driving/VehicleSpawner.h"
#include "tests/support/CaseName.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestEngine.h"

namespace {

using game::GamePlayData;
using game::SaveSystem;

engine::SceneObject* Find(const std::string& path) { return engine::SceneManager::activeScene()->Find(path); }
bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }
std::string TextOf(const std::string& path) { return Find(path)->GetComponent<engine::Text>()->text; }
/// The screen lists the control or text at `path`.
bool OnScreen(const std::string& path) {
  for (const auto& item : engine::UiScreen::Shown())
    if (item.path == path) return true;
  return false;
}

// The city number the menus store and the terrain scene it loads are one table, read both ways.
TEST(CityNumbers, EachCityNumberAndItsTerrainSceneReadBothWays) {
  using game::GameplayMode;
  EXPECT_EQ(GameplayMode::TerrainScene(0), "Terrain1");
  EXPECT_EQ(GameplayMode::TerrainScene(1), "Terrain2");
  for (int city = 0; city < 2; ++city) EXPECT_EQ(GameplayMode::TerrainNumber(GameplayMode::TerrainScene(city)), city);
  for (int none : {-1, 2}) EXPECT_EQ(GameplayMode::TerrainScene(none), "") << none;
  for (const char* none : {"", "terrain1", "Terrain3", "Garage"}) EXPECT_EQ(GameplayMode::TerrainNumber(none), -1) << none;
}

/// The game's own content with one owned car; the career state put back afterwards.
class CareerFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
    engine::RewardedVideoClient::Reset();
    engine::AudioListener::Reset();
    engine::Analytics::Reset();
    SaveSystem::OwnedVehicleSetIndex(0);
    SaveSystem::OwnedVehicleSetName("Car1");
    SaveSystem::OwnedVehicleSetType(game::VehicleType::Truck);
    SaveSystem::SetOwnedVehiclesNumber();
    GamePlayData::mode = 1;
    GamePlayData::terrain = 0;
    GamePlayData::level = 0;
    GamePlayData::infractions = 0;
  }
  void TearDown() override {
    engine::RewardedVideoClient::Reset();
    engine::AudioListener::Reset();
    engine::Time::SetTimeScale(1.0f);
    GamePlayData::mode = 0;
    GamePlayData::terrain = 0;
    GamePlayData::level = 0;
    GamePlayData::infractions = 0;
  }

  /// Starts a career lesson of the first city, in the car (the HUD's controls in reach).
  void StartLesson(int level) {
    GamePlayData::level = level;
    ASSERT_TRUE(t.engine().LoadSceneNow("Terrain1"));
    t.Frames(2);
    ASSERT_TRUE(Click("ThirdPerson/TPCObject/Controls/GetIn"));
  }
  /// The game is held by a dialog: slowed to 0.001 with its sound paused.
  static bool Held() { return engine::Time::timeScale() == 0.001f && engine::AudioListener::pause; }
  static bool Running() { return engine::Time::timeScale() == 1.0f && !engine::AudioListener::pause; }
  bool Click(const std::string& path) { return ui.Click(*Find(path)); }

  tarmac::test::TestEngine t;
  engine::UiDriver ui;
};

TEST_F(CareerFlow, ALessonStartsRunningWithItsDialogsHiddenAndAPauseButton) {
  engine::Time::SetTimeScale(0.001f);
  engine::AudioListener::pause = true;
  StartLesson(0);
  EXPECT_TRUE(Running());
  for (const char* dialog : {"Dialogs/PassDialog", "Dialogs/FailDialog", "Dialogs/PauseDialog", "Loading", "MessageCanvas"})
    EXPECT_FALSE(Shown(dialog)) << dialog;
  EXPECT_TRUE(Shown("Canvas/PauseButton"));
  // The overlay's picture and tip come from one index, drawn when it is first shown.
  game::LoadingMessages::ShowOverlay(Find("Loading"), true);
  t.Frames(1);
  auto* tips = Find("Loading")->GetComponent<game::LoadingMessages>();
  ASSERT_NE(tips, nullptr);
  ASSERT_TRUE(tips->m >= 0 && tips->m < 3);
  EXPECT_EQ(TextOf("Loading/Message"), tips->messages[static_cast<std::size_t>(tips->m)]);
  EXPECT_EQ(Find("Loading/Picture")->GetComponent<engine::Image>()->sprite, tips->images[static_cast<std::size_t>(tips->m)]);
  // The wheel turns 15 degrees a drawn frame whatever the time scale.
  engine::Time::SetTimeScale(0.001f);
  const float before = Find("Loading/Wheel")->transform().localEulerAngles().z;
  t.Frames(2);
  EXPECT_NEAR(std::fmod(Find("Loading/Wheel")->transform().localEulerAngles().z - before + 360.0f, 360.0f), 30.0f, 0.01f);
}

// The parking test raises its event on every step the car stands in the box: the lesson pays once.
TEST_F(CareerFlow, PassingPaysAndUnlocksOnceHoweverOftenTheParkingEventComes) {
  StartLesson(4);
  const int money = SaveSystem::GetCurrentMoney();
  for (int k = 0; k < 3; ++k) {
    game::EventManager::Trigger("SuccessfulParking");
    t.Frames(1);
  }
  EXPECT_TRUE(Shown("Dialogs/PassDialog"));
  EXPECT_TRUE(Held());
  EXPECT_EQ(TextOf("Dialogs/PassDialog/Money"), "300");
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), money + 300);
  EXPECT_TRUE(SaveSystem::IsLevelUnlocked(5, 0));
  EXPECT_FALSE(SaveSystem::IsLevelUnlocked(6, 0));
  EXPECT_FALSE(SaveSystem::IsLevelUnlocked(5, 1)) << "only this city's next level";
}

struct VideoCase {
  const char* name;
  bool ready;
  engine::ShowResult outcome;
  const char* shown;
  int paid;
  bool buttonStays;
  const char* dialog;
};

class DoublingVideo : public CareerFlow, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(DoublingVideo, DoublesOnlyAWatchedVideoAndThenDropsItsButton) {
  const VideoCase& c = GetParam();
  StartLesson(2);
  engine::RewardedVideoClient::SetOutcome(c.outcome);
  const int money = SaveSystem::GetCurrentMoney();
  game::EventManager::Trigger("SuccessfulParking");
  t.Frames(1);
  // The button is offered when the dialog opens with a video ready; it may be gone by the click.
  engine::RewardedVideoClient::SetReady(c.ready);
  engine::LogCapture log;
  ASSERT_TRUE(Click("Dialogs/PassDialog/DoubleMoney"));
  t.Seconds(1.0);
  EXPECT_EQ(TextOf("Dialogs/PassDialog/Money"), c.shown);
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), money + c.paid);
  EXPECT_EQ(Shown("Dialogs/PassDialog/DoubleMoney"), c.buttonStays);
  EXPECT_EQ(Shown("MessageCanvas"), c.dialog != nullptr);
  if (c.dialog) {
    EXPECT_EQ(TextOf("MessageCanvas/Dialog/Text"), c.dialog);
  }
  if (!c.buttonStays) return;
  // A failed or skipped video may be tried again.
  engine::RewardedVideoClient::SetReady(true);
  engine::RewardedVideoClient::SetOutcome(engine::ShowResult::Finished);
  if (c.dialog) {
    ASSERT_TRUE(Click("MessageCanvas/Dialog/OK"));
  }
  ASSERT_TRUE(Click("Dialogs/PassDialog/DoubleMoney"));
  t.Seconds(1.0);
  EXPECT_EQ(TextOf("Dialogs/PassDialog/Money"), "600");
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), money + 600);
  EXPECT_FALSE(Shown("Dialogs/PassDialog/DoubleMoney"));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, DoublingVideo,
    ::testing::Values(VideoCase{"Finished", true, engine::ShowResult::Finished, "600", 600, false, nullptr},
                      VideoCase{"Skipped", true, engine::ShowResult::Skipped, "300", 300, true, nullptr},
                      VideoCase{"Failed", true, engine::ShowResult::Failed, "300", 300, true, nullptr},
                      VideoCase{"NotReady", false, engine::ShowResult::Finished, "300", 300, true,
                                "No video is ready right now. Try again in a moment."}),
    tarmac::test::CaseName());

struct OfferCase {
  const char* name;
  bool ready;
  int showDoubleReward;
  bool offered;
};

class DoubleOffer : public CareerFlow, public ::testing::WithParamInterface<OfferCase> {
 protected:
  void TearDown() override {
    game::ServerAppSettings::ResetStatics();
    CareerFlow::TearDown();
  }
};

// The pass dialog offers the doubling only with a video ready when it opens and the remote
// settings allowing it; the lesson pays the same either way.
TEST_P(DoubleOffer, TheDoubleButtonShowsOnlyWhenAVideoCanDoubleTheReward) {
  const OfferCase& c = GetParam();
  game::ServerAppSettings::showDoubleReward = c.showDoubleReward;
  StartLesson(1);
  engine::RewardedVideoClient::SetReady(c.ready);
  const int money = SaveSystem::GetCurrentMoney();
  game::EventManager::Trigger("SuccessfulParking");
  t.Frames(2);
  EXPECT_TRUE(Shown("Dialogs/PassDialog"));
  EXPECT_EQ(Shown("Dialogs/PassDialog/DoubleMoney"), c.offered);
  EXPECT_TRUE(Shown("Dialogs/PassDialog/Next"));
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), money + 300);
}

INSTANTIATE_TEST_SUITE_P(Offers, DoubleOffer,
                         ::testing::Values(OfferCase{"VideoReady", true, 1, true}, OfferCase{"NoVideo", false, 1, false},
                                           OfferCase{"SwitchedOffRemotely", true, 0, false},
                                           OfferCase{"AnyOtherRemoteValue", true, 7, true}),
                         tarmac::test::CaseName());

// The wait is real time: at the held time scale the load still comes 2 s after the click, and
// clicks during the wait start nothing more.
TEST_F(CareerFlow, NextReloadsTheTerrainWithTheNextLevelTwoRealSecondsLaterAndIgnoresMoreClicks) {
  StartLesson(4);
  const int index = engine::SceneManager::activeSceneIndex();
  game::EventManager::Trigger("SuccessfulParking");
  t.Frames(1);
  const engine::Scene* before = engine::SceneManager::activeScene();
  ASSERT_TRUE(Click("Dialogs/PassDialog/Next"));
  ASSERT_TRUE(Click("Dialogs/PassDialog/Next"));
  ASSERT_TRUE(Click("Dialogs/PassDialog/Exit"));
  EXPECT_FALSE(Shown("Loading")) << "the pass dialog stays instead";
  t.Seconds(1.9);
  EXPECT_EQ(engine::SceneManager::activeScene(), before);
  t.Seconds(0.2);
  t.Frames(2);
  EXPECT_NE(engine::SceneManager::activeScene(), before);
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), index);
  EXPECT_EQ(GamePlayData::level, 5);
  EXPECT_TRUE(Running());
  EXPECT_FALSE(Shown("Dialogs/PassDialog"));
  EXPECT_TRUE(Shown("Levels/Level5"));
}

TEST_F(CareerFlow, NextAfterTheLastLevelReturnsToTheGarageAfterFourSeconds) {
  const int last = tarmac::test::ShippedContent::Lessons("Terrain1") - 1;
  StartLesson(last);
  EXPECT_EQ(GamePlayData::maxLevels, last);
  game::EventManager::Trigger("SuccessfulParking");
  t.Frames(1);
  EXPECT_TRUE(SaveSystem::IsLevelUnlocked(last + 1, 0));
  ASSERT_TRUE(Click("Dialogs/PassDialog/Next"));
  t.Seconds(2.1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Terrain1");
  EXPECT_TRUE(Shown("Loading"));
  EXPECT_EQ(GamePlayData::level, last);
  t.Seconds(2.1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Garage");
}

// The last level is the loaded terrain's last layout: a city with fewer lessons ends sooner.
TEST_F(CareerFlow, TheLastLevelIsTheLoadedTerrainsLastLayout) {
  nlohmann::json terrain = tarmac::test::ShippedContent::File("scenes/Terrain1.json");
  for (nlohmann::json& object : terrain["objects"])
    if (object.value("name", "") == "Levels") object["children"].erase(object["children"].begin() + 3, object["children"].end());
  GamePlayData::level = 2;
  ASSERT_TRUE(t.LoadSceneText(terrain.dump(), "Terrain1"));
  t.Frames(2);
  EXPECT_EQ(GamePlayData::maxLevels, 2);
  game::EventManager::Trigger("SuccessfulParking");
  t.Frames(1);
  ASSERT_TRUE(Click("Dialogs/PassDialog/Next"));
  t.Seconds(4.3);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Garage") << "not level 3 of the shipped terrain";
  EXPECT_EQ(GamePlayData::level, 2);
}

TEST_F(CareerFlow, TheFourthMistakeFailsTheLessonAndRestartPlaysTheSameLevelAgain) {
  StartLesson(3);
  ASSERT_TRUE(game::MessageDialog::instance);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_FALSE(Shown("Dialogs/FailDialog")) << k;
    GamePlayData::infractions = k;
    game::MessageDialog::instance->AddMessage("MISTAKE", -1);
    t.Frames(1);
  }
  EXPECT_TRUE(Shown("Dialogs/FailDialog"));
  EXPECT_TRUE(Held());
  // Beside the fail dialog the counter shows the count that failed the lesson, and the dialog says why.
  EXPECT_EQ(TextOf("Canvas/Mistakes"), "MISTAKES: 4/4");
  EXPECT_EQ(TextOf("Dialogs/FailDialog/Text"), "LESSON FAILED: TOO MANY MISTAKES");
  const engine::Scene* before = engine::SceneManager::activeScene();
  ASSERT_TRUE(Click("Dialogs/FailDialog/Restart"));
  EXPECT_TRUE(Shown("Loading"));
  t.Seconds(2.1);
  t.Frames(2);
  EXPECT_NE(engine::SceneManager::activeScene(), before);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Terrain1");
  EXPECT_EQ(GamePlayData::level, 3);
  EXPECT_EQ(GamePlayData::infractions, 0);
  EXPECT_TRUE(Running());
}

// A traffic car that hits the player's car fails the lesson with its own reason, whatever the
// mistakes so far, and a later mistake does not change it.
TEST_F(CareerFlow, ATrafficCollisionFailsWithItsOwnReason) {
  StartLesson(2);
  GamePlayData::infractions = 3;
  engine::SceneObject* traffic = Find("Traffic/Cars")->GetChild(0);
  ASSERT_NE(traffic, nullptr);
  engine::SceneObject* car = game::VehicleSpawner::instance->player.get();
  car->transform().SetPosition(traffic->transform().position());
  t.Frames(2);
  ASSERT_TRUE(Shown("Dialogs/FailDialog"));
  EXPECT_EQ(TextOf("Dialogs/FailDialog/Text"), "LESSON FAILED: YOU HIT A CAR");
  EXPECT_EQ(TextOf("Canvas/Mistakes"), "MISTAKES: 3/4");
  GamePlayData::infractions = 4;
  game::MessageDialog::instance->AddMessage("MISTAKE", -1);
  EXPECT_EQ(TextOf("Dialogs/FailDialog/Text"), "LESSON FAILED: YOU HIT A CAR");
}

// The limit sign stands where a limit applies: in a lesson, not in the free drive of the city.
TEST_F(CareerFlow, TheLimitSignShowsOnlyInALesson) {
  StartLesson(0);
  EXPECT_TRUE(OnScreen("Canvas/SpeedLimit"));
  GamePlayData::mode = 0;
  ASSERT_TRUE(t.engine().LoadSceneNow("Terrain1"));
  t.Frames(2);
  EXPECT_TRUE(OnScreen("Canvas/PauseButton"));
  EXPECT_FALSE(OnScreen("Canvas/SpeedLimit"));
}

TEST_F(CareerFlow, AFailRaisedOverThePassDialogShowsBothAndExitGoesToTheGarage) {
  StartLesson(1);
  game::EventManager::Trigger("SuccessfulParking");
  game::EventManager::Trigger("LevelFailed");
  t.Frames(1);
  EXPECT_TRUE(Shown("Dialogs/PassDialog"));
  EXPECT_TRUE(Shown("Dialogs/FailDialog"));
  EXPECT_TRUE(Held());
  // The dialogs cover the HUD's pause button; a pause and resume from code must not let the
  // game go on either.
  EXPECT_FALSE(Click("Canvas/PauseButton"));
  Find("Career")->GetComponent<game::Pause>()->ClickPause();
  EXPECT_FALSE(Shown("Dialogs/PauseDialog"));
  Find("Career")->GetComponent<game::Pause>()->ClickResume();
  EXPECT_TRUE(Held());
  ASSERT_TRUE(Click("Dialogs/FailDialog/Exit"));
  t.Seconds(2.1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Garage");
}

TEST_F(CareerFlow, PauseHoldsTheGameAndResumeLetsItGoOn) {
  StartLesson(0);
  ASSERT_TRUE(Click("Canvas/PauseButton"));
  EXPECT_TRUE(Shown("Dialogs/PauseDialog"));
  EXPECT_TRUE(Held());
  ASSERT_TRUE(Click("Dialogs/PauseDialog/Resume"));
  EXPECT_FALSE(Shown("Dialogs/PauseDialog"));
  EXPECT_TRUE(Running());
  EXPECT_TRUE(Shown("Dialogs")) << "a pause from the driving controls leaves the dialog's parent as it was";

  // From the walking character's controls the dialog's parent is shown and hidden with it.
  auto* pause = Find("Career")->GetComponent<game::Pause>();
  Find("Dialogs")->SetActive(false);
  pause->ClickPauseTPC();
  EXPECT_TRUE(Shown("Dialogs/PauseDialog"));
  ASSERT_TRUE(Click("Dialogs/PauseDialog/Resume"));
  EXPECT_FALSE(Find("Dialogs")->activeSelf());
  EXPECT_FALSE(pause->fromTPC);
  EXPECT_TRUE(Running());
}

// On foot the walking character's controls have their own pause button; its resume leaves the
// dialogs' canvas as it found it, so a later fail dialog still shows.
TEST_F(CareerFlow, TheWalkingCharacterPausesAndAFailAfterItsResumeStillShows) {
  StartLesson(0);
  ASSERT_TRUE(Click("Canvas/DrivingControls/GetOut"));
  ASSERT_TRUE(Shown("ThirdPerson/TPCObject/Controls/PauseButton"));
  ASSERT_TRUE(Click("ThirdPerson/TPCObject/Controls/PauseButton"));
  EXPECT_TRUE(Shown("Dialogs/PauseDialog"));
  EXPECT_TRUE(Held());
  ASSERT_TRUE(Click("Dialogs/PauseDialog/Resume"));
  EXPECT_TRUE(Running());
  EXPECT_TRUE(Shown("Dialogs"));
  game::EventManager::Trigger("LevelFailed");
  EXPECT_TRUE(Shown("Dialogs/FailDialog"));
}

// Pause asks the pass and fail dialogs whether they hold the game, whatever the time scale reads.
TEST_F(CareerFlow, PauseIsRefusedOnlyWhileThePassOrFailDialogIsShown) {
  StartLesson(0);
  engine::Time::SetTimeScale(0.001f);
  ASSERT_TRUE(Click("Canvas/PauseButton"));
  EXPECT_TRUE(Shown("Dialogs/PauseDialog")) << "a slow game is no dialog";
  ASSERT_TRUE(Click("Dialogs/PauseDialog/Resume"));
  game::EventManager::Trigger("SuccessfulParking");
  engine::Time::SetTimeScale(0.5f);
  Find("Career")->GetComponent<game::Pause>()->ClickPause();
  EXPECT_FALSE(Shown("Dialogs/PauseDialog"));
}

TEST_F(CareerFlow, ExitFromPauseShowsTheLoadingOverlayAndKeepsTheGameHeldUntilTheGarage) {
  StartLesson(0);
  ASSERT_TRUE(Click("Canvas/PauseButton"));
  ASSERT_TRUE(Click("Dialogs/PauseDialog/Exit"));
  EXPECT_TRUE(Shown("Loading"));
  Find("Career")->GetComponent<game::Pause>()->ClickResume();
  EXPECT_TRUE(Held()) << "resume is ignored once the garage is on its way";
  t.Seconds(2.1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Garage");
}

/// The garage from the play button's mode panel on.
class CareerGarage : public CareerFlow {
 protected:
  void OpenModePanel() {
    ASSERT_TRUE(t.engine().LoadSceneNow("Garage"));
    t.Frames(2);
    ASSERT_TRUE(Click("Canvas/Panels/MainMenu/UnlockBar/UnlockedBar/Play"));
    t.Seconds(1.5);
    ASSERT_TRUE(Shown("Canvas/Panels/ModeSelection"));
  }
  std::string Label(const std::string& page, int k) {
    return TextOf("Canvas/Panels/LevelSelect/" + page + "/Level" + std::to_string(k) + "/Label");
  }
  engine::Color Colour(const std::string& page, int k) {
    return Find("Canvas/Panels/LevelSelect/" + page + "/Level" + std::to_string(k))->GetComponent<engine::Image>()->color;
  }
};

TEST_F(CareerGarage, CareerInTheSecondCityShowsNumberedPagesAndPlaysAnUnlockedLevel) {
  for (int level = 1; level <= 6; ++level) SaveSystem::SetLevelUnlocked(level, 1);
  SaveSystem::SetLevelUnlocked(7, 0);
  OpenModePanel();
  ASSERT_EQ(engine::Analytics::events().back().name, "showModeSelection");
  ASSERT_TRUE(Click("Canvas/Panels/ModeSelection/City2Career"));
  t.Seconds(1.5);
  ASSERT_TRUE(Shown("Canvas/Panels/LevelSelect"));
  EXPECT_EQ(GamePlayData::mode, 1);
  EXPECT_EQ(GamePlayData::terrain, 1);
  auto* page1 = Find("Canvas/Panels/LevelSelect/Page1")->GetComponent<game::LevelUIController>();
  ASSERT_NE(page1, nullptr);
  EXPECT_EQ(page1->levelStart, 5);
  EXPECT_EQ(page1->levelButtons.size(), 5u);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(Label("Page1", k), std::to_string(5 + k));
    EXPECT_EQ(Colour("Page1", k) == page1->unlockedColor, k <= 2) << "button " << 5 + k;
  }
  EXPECT_EQ(Label("Page0", 1), "1");
  EXPECT_EQ(Colour("Page0", 1), page1->unlockedColor) << "level 0 is always unlocked";
  // The pages end with the lessons: the last button shows the last lesson's number.
  const int lessons = tarmac::test::ShippedContent::Lessons("Terrain2");
  constexpr int perPage = game::LevelUIController::levelsPerPage;
  const std::string lastPage = "Page" + std::to_string((lessons - 1) / perPage);
  EXPECT_EQ(Label(lastPage, (lessons - 1) % perPage + 1), std::to_string(lessons));
  EXPECT_EQ(Find("Canvas/Panels/LevelSelect/" + lastPage)->childCount(), (lessons - 1) % perPage + 1);

  // A locked level does nothing; an unlocked one loads the city 2 s of real time later.
  ASSERT_TRUE(Click("Canvas/Panels/LevelSelect/Page1/Level3"));
  t.Seconds(2.5);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Garage");
  EXPECT_FALSE(Shown("LoadingGame"));
  engine::Time::SetTimeScale(0.001f);
  ASSERT_TRUE(Click("Canvas/Panels/LevelSelect/Page1/Level2"));
  EXPECT_TRUE(Shown("LoadingGame"));
  EXPECT_EQ(GamePlayData::level, 6);
  t.Seconds(1.9);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Garage");
  t.Seconds(0.2);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Terrain2");
  t.Frames(1);
  EXPECT_TRUE(Shown("Levels/Level6"));
  EXPECT_TRUE(Running());
}

// The loading overlay tells a lesson tip before a lesson only: not before a free drive, and in
// the city not on the way out to the garage, but before the lesson played again.
TEST_F(CareerGarage, TheLoadingOverlayTellsALessonTipOnlyBeforeALesson) {
  OpenModePanel();
  ASSERT_TRUE(Click("Canvas/Panels/ModeSelection/City1FreeDrive"));
  t.Frames(2);
  EXPECT_TRUE(OnScreen("LoadingGame/Text"));
  EXPECT_FALSE(OnScreen("LoadingGame/Message"));
  EXPECT_FALSE(Find("LoadingGame/Picture")->activeInHierarchy());

  OpenModePanel();
  ASSERT_TRUE(Click("Canvas/Panels/ModeSelection/City1Career"));
  t.Seconds(1.5);
  ASSERT_TRUE(Click("Canvas/Panels/LevelSelect/Page0/Level1"));
  t.Frames(2);
  EXPECT_TRUE(OnScreen("LoadingGame/Message"));
  EXPECT_TRUE(Find("LoadingGame/Picture")->activeInHierarchy());
  t.Seconds(2.5);
  ASSERT_EQ(engine::SceneManager::activeSceneName(), "Terrain1");

  auto* failed = Find("Career")->GetComponent<game::LevelFailed>();
  game::EventManager::Trigger("LevelFailed");
  failed->ClickRestart();
  t.Frames(1);
  EXPECT_TRUE(OnScreen("Loading/Message"));
  ASSERT_TRUE(t.engine().LoadSceneNow("Terrain1"));
  t.Frames(2);
  game::EventManager::Trigger("LevelFailed");
  failed = Find("Career")->GetComponent<game::LevelFailed>();
  failed->ClickExit();
  t.Frames(1);
  EXPECT_TRUE(OnScreen("Loading/Text"));
  EXPECT_FALSE(OnScreen("Loading/Message"));
}

TEST_F(CareerGarage, FreeDriveLoadsItsCityOnceHoweverOftenItIsClicked) {
  OpenModePanel();
  auto* mode = Find("Canvas/Panels/ModeSelection")->GetComponent<game::GameplayMode>();
  engine::LogCapture log;
  mode->ClickCity2();
  mode->ClickCity1();
  EXPECT_TRUE(log.Contains("a city is loading already"));
  EXPECT_EQ(GamePlayData::mode, 0);
  EXPECT_EQ(GamePlayData::terrain, 1);
  t.Seconds(2.1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Terrain2");
  t.Frames(1);
  EXPECT_FALSE(Shown("Levels"));
}

}  // namespace
