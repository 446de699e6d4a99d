#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace game {

/// The splash scene's move to the garage: keeps the screen awake while the game runs and, when
/// told, counts the run and loads "Garage".
class SplashLoad : public engine::Component {
  TARMAC_COMPONENT(SplashLoad)
 public:
  static void Describe(engine::ClassBuilder<SplashLoad>& c);
  void OnStart() override;
  /// Raises the run count, logs "Load Garage now?" and loads the garage scene.
  void Load();
};

}  // namespace game
