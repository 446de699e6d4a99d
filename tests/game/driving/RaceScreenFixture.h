/*
 * Puts the real race and solo map screens into a small scene and lets tests play them without
 * loading a real map. The constructor sets the settings and the static game state, swaps the scene
 * loader and then loads the screens, so a test starts with a ready scene. Starting a map goes
 * through the swapped loader, which notes the name and what the race screen showed at that moment.
 * Tests reach the screens by path, step frames until a condition holds, and may switch to a live
 * test server. The destructor puts the loader and the settings back, since these outlive the
 * fixture.
 */
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/Project.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/FakeHttpTransport.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "game/core/Data.h"
#include "game/core/GamePlayData.h"
#include "game/driving/MapSelection.h"
#include "game/driving/MultiplayerCanvas.h"
#include "game/driving/MultiplayerData.h"
#include "tests/support/GameServer.h"
#include "tests/support/TestEngine.h"

namespace tarmac::test {

/// A garage-like scene with the real race and solo map screens from content, the dialogs and
/// the loading overlay. Map scenes "load" as empty scenes whose names are recorded.
class RaceScreenFixture {
 public:
  RaceScreenFixture() {
    engine::Project::Load(TARMAC_CONTENT_DIR);
    // Read before the lines below overwrite them; the destructor writes these values back.
    for (const char* name : {"gameServer", "version"}) saved_.push_back({name, engine::Settings::Get(name)});
    engine::Settings::Set("gameServer", "http://game.test");
    engine::Settings::Set("version", "2.0 beta");
    // This state is static, so without the resets a race or a bet from an earlier test in the same
    // process would carry over into the screens.
    game::GamePlayData::multiplayerData.reset();
    game::GamePlayData::singlePlayer = true;
    game::GamePlayData::terrain = game::GamePlayData::distance = game::GamePlayData::bet = 0;
    game::GamePlayData::moneyWin = 0;
    game::GamePlayData::mode = 1;
    game::Data::selectedVehicle = 0;
    savedLoader_ = engine::SceneManager::loader();
    // Captures the fixture, so it must not stay installed once the fixture is gone. A map load has
    // to start while the screens are active: info() looks up Race in the active scene, and Find
    // throws when it is missing.
    engine::SceneManager::SetLoader([this](const std::string& name, int index) -> std::unique_ptr<engine::Scene> {
      if (name == "Screens") return engine::SceneLoader::LoadText(kScene, name, index);
      loads.push_back(name);
      // Still the screens' scene: what the player saw as the map started loading.
      infoAtLoad = info();
      loadingAtLoad = loadingShown();
      return std::make_unique<engine::Scene>(name, index);
    });
    // Comes last, since the load goes through the loader just set and the screens run their first
    // frame with the settings and game state above.
    t.engine().LoadSceneNow("Screens");
    t.Frames(1);
  }
  ~RaceScreenFixture() {
    engine::SceneManager::SetLoader(savedLoader_);
    for (const auto& [name, value] : saved_) engine::Settings::Set(name, value);
    engine::Http::SetTransport(std::make_unique<engine::FakeHttpTransport>());
    game::GamePlayData::multiplayerData.reset();
  }

  /// Sends every request to the real game server from here on.
  void UseServer(const GameServer& server) {
    // The destructor undoes both steps, with a fresh fake transport and the saved address.
    engine::Http::SetTransport(nullptr);
    engine::Settings::Set("gameServer", server.url());
  }

  // For Race/OpponentSearch the root Race matches and is asked for OpponentSearch, the text after
  // its four letters and the slash. Comparing with the slash keeps a root from matching a longer
  // name that starts the same way. Roots are tried until one yields an object; if none does, this
  // throws, so callers never get a null.
  engine::SceneObject& Find(const std::string& path) {
    engine::SceneObject* object = nullptr;
    for (auto& root : t.engine().activeScene()->roots()) {
      if (path == root->name()) object = root.get();
      else if (path.rfind(root->name() + "/", 0) == 0) object = root->Find(path.substr(root->name().size() + 1));
      if (object) break;
    }
    if (!object) throw std::runtime_error("no object " + path);
    return *object;
  }
  game::MapSelection& Card(const std::string& screen, int map) {
    return *Find(screen + "/Map" + std::to_string(map)).GetComponent<game::MapSelection>();
  }
  game::MultiplayerCanvas& canvas() { return *Find("Race").GetComponent<game::MultiplayerCanvas>(); }
  engine::SceneObject& searchPanel() { return Find("Race/OpponentSearch"); }
  std::string info() { return Find("Race/OpponentSearch/Info").GetComponent<engine::Text>()->text; }
  bool loadingShown() { return Find("LoadingGame").activeSelf(); }

  /// Frames paced a little in real time, so replies of the real server can arrive, until the
  /// predicate holds; false after `maxFrames`.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
    // The predicate is tested before each frame and once more after the last, so one that already
    // holds costs no frame. The default 600 frames sleep for at least 1.2 s in all.
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      t.engine().Frame(engine::Engine::kDefaultFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  /// A record of `samples` samples along z.
  static game::MultiplayerData Record(int samples, int map = 1) {
    game::MultiplayerData record;
    record.username = "rival";
    record.map = map;
    record.bodyColor = "#3366CC";
    record.wrap = 2;
    // Record(3) gives z 0, 2.75 and 5.5 at a fixed x and y; Record(0) has no samples.
    for (int i = 0; i < samples; ++i) record.AddSample({0.5f, 0.25f, 2.75f * static_cast<float>(i)});
    return record;
  }

  TestEngine t;
  // Names of the scenes loaded other than Screens, in order.
  std::vector<std::string> loads;
  // Both are overwritten at each map load, so they tell of the latest one.
  std::string infoAtLoad;
  bool loadingAtLoad = false;

  static constexpr const char* kScene = R"({"objects": [
    {"name": "GameSystems", "components": [
      {"type": "ShowGoldScene"},
      {"type": "Dialogs", "dialogCanvas": "@DialogCanvas", "dialog": "@DialogCanvas/Dialog",
       "text": "@DialogCanvas/Dialog/Text#Text", "loadingGame": "@LoadingGame",
       "rateDialog": "@DialogCanvas/RateDialog", "rateNoDialog": "@DialogCanvas/RateNoDialog",
       "content": ["NOT ENOUGH MONEY"]}]},
    {"name": "DialogCanvas", "children": [{"name": "Dialog", "template": "UI/Dialog"}, {"name": "RateDialog"},
                                          {"name": "RateNoDialog"}]},
    {"name": "LoadingGame"},
    {"name": "Race", "template": "UI/MapSelection/MultiplayerMapSelection", "components": [{"type": "Canvas"}]},
    {"name": "Solo", "template": "UI/MapSelection/SingleplayerMapSelection", "components": [{"type": "Canvas"}],
     "active": false}
  ]})";

 private:
  engine::SceneManager::Loader savedLoader_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

}  // namespace tarmac::test
