#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/content/Project.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiScreen.h"
#include "game/core/Data.h"
#include "game/core/GamePlayData.h"
#include "game/core/SaveSystem.h"
#include "game/driving/MultiplayerData.h"
#include "tests/support/TestEngine.h"

namespace tarmac::test {
namespace {

using game::GamePlayData;

/// How a player arrives in a build scene: what the garage's cards hand over before it loads.
struct Arrival {
  std::string scene;
  /// City: 0 free drive, 1 career lesson; track: the card's mode.
  int mode = 0;
  /// A race map entered for a race, not a solo drive.
  bool race = false;

  std::string Name() const {
    return scene + " mode " + std::to_string(mode) + (scene.rfind("Map", 0) == 0 ? (race ? " race" : " solo") : "");
  }
};

/// Every way into every build scene that a garage card leads to: each city in free drive and in
/// a lesson, each track and its reverse (the track modes taken in turn), each map solo and raced.
std::vector<Arrival> Arrivals() {
  std::vector<Arrival> out;
  int trackMode = 0;
  for (const std::string& scene : engine::SceneManager::buildScenes()) {
    if (scene.rfind("Terrain", 0) == 0) {
      out.push_back({scene, 0});
      out.push_back({scene, 1});
    } else if (scene.rfind("Track", 0) == 0) {
      out.push_back({scene, trackMode++ % 4});
    } else if (scene.rfind("Map", 0) == 0) {
      out.push_back({scene, 0, false});
      out.push_back({scene, 0, true});
    }
  }
  return out;
}

/// The paths of the usable buttons that the screen lists and a tap reaches.
std::vector<std::string> ButtonsToTap() {
  std::vector<std::string> out;
  for (const auto& item : engine::UiScreen::Shown())
    if (item.kind == engine::UiScreen::Item::Kind::Button && item.usable && engine::UiDriver::Reaches(*item.object))
      out.push_back(item.path);
  return out;
}

/// The real content with one owned car; a load of the garage is recorded and brings an empty
/// scene, every other scene loads from content.
class WayBack : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
    game::SaveSystem::OwnedVehicleSetIndex(0);
    game::SaveSystem::OwnedVehicleSetName("Car1");
    game::SaveSystem::SetOwnedVehiclesNumber();
    game::SaveSystem::AddMoney(10000, true);
    game::Data::selectedVehicle = 0;
    saved_ = engine::SceneManager::loader();
    engine::SceneManager::SetLoader([this](const std::string& name, int index) -> std::unique_ptr<engine::Scene> {
      if (name != "Garage") return saved_(name, index);
      ++garageLoads;
      return std::make_unique<engine::Scene>(name, index);
    });
  }
  void TearDown() override {
    engine::SceneManager::SetLoader(saved_);
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::Reset();
    GamePlayData::multiplayerData.reset();
    GamePlayData::singlePlayer = true;
    GamePlayData::mode = GamePlayData::level = GamePlayData::terrain = 0;
    GamePlayData::distance = GamePlayData::bet = GamePlayData::moneyWin = 0;
  }

  /// Enters the scene as its card does and runs its first frames.
  void Enter(const Arrival& a) {
    GamePlayData::mode = a.mode;
    GamePlayData::level = 0;
    GamePlayData::terrain = 0;
    GamePlayData::singlePlayer = !a.race;
    GamePlayData::distance = 1400;
    GamePlayData::bet = 1000;
    GamePlayData::moneyWin = 2000;
    GamePlayData::timeLimit = 120.0f;
    GamePlayData::multiplayerData.reset();
    if (a.race) {
      auto record = std::make_shared<game::MultiplayerData>();
      for (int i = 0; i < 40; ++i) record->AddSample({0.0f, 0.0f, 2.0f * static_cast<float>(i)});
      GamePlayData::multiplayerData = record;
    }
    ASSERT_TRUE(t.engine().LoadSceneNow(a.scene)) << a.scene;
    t.Frames(2);
  }

  /// Enters the scene afresh and taps the buttons in turn, each given 2.5 s to act; whether the
  /// garage was on its way at the end. `next` gets the buttons a tap would reach then.
  bool Replay(const Arrival& a, const std::vector<std::string>& taps, std::vector<std::string>* next) {
    garageLoads = 0;
    Enter(a);
    for (const std::string& path : taps) {
      engine::SceneObject* button = engine::UiScreen::FindControl(path);
      if (!button || !engine::UiDriver().Click(*button)) return false;
      t.Seconds(2.5);
      if (garageLoads > 0) return true;
    }
    if (next) *next = ButtonsToTap();
    return false;
  }

  /// The shortest run of taps (at most `depth`) from the first frame that leads back to the
  /// garage; empty when none does.
  std::vector<std::string> WayBackFrom(const Arrival& a, int depth) {
    std::deque<std::vector<std::string>> todo{{}};
    while (!todo.empty()) {
      const std::vector<std::string> taps = todo.front();
      todo.pop_front();
      std::vector<std::string> next;
      if (Replay(a, taps, &next)) return taps;
      if (static_cast<int>(taps.size()) == depth) continue;
      for (const std::string& path : next) {
        std::vector<std::string> longer = taps;
        longer.push_back(path);
        todo.push_back(std::move(longer));
      }
    }
    return {};
  }

  TestEngine t;
  int garageLoads = 0;

 private:
  engine::SceneManager::Loader saved_;
};

std::string Joined(const std::vector<std::string>& taps) {
  std::string text;
  for (const std::string& tap : taps) text += (text.empty() ? "" : " -> ") + tap;
  return text;
}

TEST_F(WayBack, EveryDrivingSceneLeadsBackToTheGarageFromItsFirstFrame) {
  const std::vector<Arrival> arrivals = Arrivals();
  ASSERT_EQ(arrivals.size(), 14u) << "two ways into each city and each map, one into each track";
  for (const Arrival& a : arrivals) {
    SCOPED_TRACE(a.Name());
    const std::vector<std::string> taps = WayBackFrom(a, 3);
    EXPECT_FALSE(taps.empty()) << "no shown control leads back to the garage";
    EXPECT_GT(garageLoads, 0);
    EXPECT_EQ(garageLoads, 1) << Joined(taps);
  }
}

// Whatever the pause dialog covers takes no tap, as under the garage's dialogs: only the
// dialog's own buttons can be reached.
TEST_F(WayBack, ThePauseDialogCoversEveryControlUnderItInEveryDrivingScene) {
  for (const Arrival& a : Arrivals()) {
    SCOPED_TRACE(a.Name());
    Enter(a);
    // A track shows its loading card until the player drives off.
    if (engine::SceneObject* drive = engine::UiScreen::FindControl("DRIVE")) {
      ASSERT_TRUE(engine::UiDriver().Click(*drive));
    }
    engine::SceneObject* pause = engine::UiScreen::FindControl("II");
    ASSERT_TRUE(pause);
    ASSERT_TRUE(engine::UiDriver().Click(*pause));
    const std::vector<std::string> reachable = ButtonsToTap();
    EXPECT_EQ(reachable, (std::vector<std::string>{"Dialogs/PauseDialog/Resume", "Dialogs/PauseDialog/Exit"}));
    // Everything else that is listed is there, and covered.
    int covered = 0;
    for (const auto& item : engine::UiScreen::Shown()) {
      if (item.kind != engine::UiScreen::Item::Kind::Button || item.path.rfind("Dialogs/PauseDialog/", 0) == 0) continue;
      EXPECT_FALSE(engine::UiDriver::Reaches(*item.object)) << item.path;
      ++covered;
    }
    EXPECT_GE(covered, 1);
  }
}

}  // namespace
}  // namespace tarmac::test
