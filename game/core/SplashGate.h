#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/SplashLoad.h"

namespace game {

/// Waits in the splash scene until the remote settings fetch has ended, however it ended, and
/// then has SplashLoad load the garage, once.
class SplashGate : public engine::Component {
  TARMAC_COMPONENT(SplashGate)
 public:
  /// The scene's SplashLoad (designers' value; one on this object is used when it is unset).
  engine::Ref<SplashLoad> splashLoad;
  /// The garage load has been requested.
  bool shown = false;

  static void Describe(engine::ClassBuilder<SplashGate>& c);
  void OnFrame() override;
};

}  // namespace game
