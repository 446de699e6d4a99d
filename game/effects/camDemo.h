#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// The effect viewer: builds the catalogue before its first frame, ticks it every frame, and
/// shows an effect at the origin on each key press: Space the next one (after the last comes
/// the first), any other key the current one again.
class camDemo : public engine::Component {
  TARMAC_COMPONENT(camDemo)
 public:
  /// The effect shown last; -1 before the first key.
  int eIndex = -1;
  /// Where the last effect was shown.
  engine::Vector3 eOffset;

  static void Describe(engine::ClassBuilder<camDemo>& c);

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace game
