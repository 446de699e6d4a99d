#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/SceneController.h"
#include "game/driving/DelayedLoad.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// The garage's mode panel: free drive or career lessons in either city. Free drive loads the
/// city 2 s of real time after the click, behind the garage's loading overlay; career opens
/// the level-select panel. Once a load is on its way further clicks are ignored.
class GameplayMode : public engine::Component {
  TARMAC_COMPONENT(GameplayMode)
 public:
  /// The garage's panel switcher.
  engine::Ref<SceneController> sceneController;
  /// Panel number of the level-select panel.
  static constexpr int kLevelSelectPanel = 17;
  static void Describe(engine::ClassBuilder<GameplayMode>& c);
  /// Sends "showModeSelection".
  void OnEnable() override;
  void ClickCity1();
  void ClickCity2();
  void ClickCity1Career();
  void ClickCity2Career();
  void OpenScene(int scene);
  /// Shows the loading overlay, calls the interstitial hook and loads the chosen city after
  /// the delay.
  void LoadGame();
  /// The terrain scene of a city number: "Terrain1", "Terrain2", or "" for any other number.
  static std::string TerrainScene(int terrain);
  /// The city number of a terrain scene (0 for "Terrain1", 1 for "Terrain2"), or -1.
  static int TerrainNumber(std::string_view scene);
  /// A load was started from this panel.
  bool loadPending() const { return load_.pending(); }

 private:
  /// Whether a load is on its way, so the click must be ignored (logged).
  bool Refused() const;
  DelayedLoad load_;
};

}  // namespace game
