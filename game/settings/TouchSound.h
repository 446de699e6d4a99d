#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// A click for every single-finger touch: a touch that begins while exactly one finger is on the
/// screen plays the source, unless the previous click still plays. The master volume silences
/// it with everything else.
class TouchSound : public engine::Component {
  TARMAC_COMPONENT(TouchSound)
 public:
  /// The audio source on the same object (taken before the first frame).
  engine::Ref<engine::AudioSource> audioSource;

  static void Describe(engine::ClassBuilder<TouchSound>& c);
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace game
