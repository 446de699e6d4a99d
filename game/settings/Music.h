#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// The garage's music: its audio source is enabled while the music setting is on, switched on
/// "RefreshMusic".
class Music : public engine::Component {
  TARMAC_COMPONENT(Music)
 public:
  /// The audio source on the same object (taken before the first frame).
  engine::Ref<engine::AudioSource> source;

  static void Describe(engine::ClassBuilder<Music>& c);
  void OnEnable() override;
  void OnDisable() override;
  /// Takes the source and applies the setting once.
  void OnStart() override;

  /// Enables the source when the music setting is on, else disables it.
  void RefreshMusic();
};

}  // namespace game
