#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// Queues one slow-motion request when its scene starts: by default, 1 s after the start the
/// game runs at half speed for 5 s of real time. Only the duration, time scale and delay are
/// passed on, so the effect always ends at normal speed.
class ApplyingSlowMotion : public engine::Component {
  TARMAC_COMPONENT(ApplyingSlowMotion)
 public:
  /// Not passed on.
  std::string identifier;
  /// Seconds of game time before the effect.
  float delay = 1.0f;
  /// Seconds of real time the effect lasts.
  float desiredFreezeDuration = 5.0f;
  float desiredTimeScale = 0.5f;
  /// Not passed on.
  float desiredEndTimeScale = 1.0f;
  /// Not passed on.
  std::function<void()> callback;

  static void Describe(engine::ClassBuilder<ApplyingSlowMotion>& c);
  void OnStart() override;
};

}  // namespace game
