#pragma once

#include "engine/core/Component.h"

namespace engine {

/// The ears of the scene (on the camera). Its two switches are global: `pause` holds every
/// audio source where it is, `volume` scales everything heard.
class AudioListener : public Component {
  TARMAC_COMPONENT(AudioListener)
 public:
  static inline bool pause = false;
  /// 0 (silent) to 1.
  static inline float volume = 1.0f;

  /// Back to the start values (tests).
  static void Reset() {
    pause = false;
    volume = 1.0f;
  }
};

}  // namespace engine
