#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// The driving scene's start position: where the player's vehicle is placed when it spawns.
/// The level manager points it at the chosen layout's start marker before the vehicle spawns.
class SceneInterface : public engine::Component {
  TARMAC_COMPONENT(SceneInterface)
 public:
  /// The scene's start-position holder; a later copy destroys its own object.
  static inline engine::Ref<SceneInterface> instance;

  /// Position and rotation the vehicle is placed at.
  engine::Ref<engine::Transform> startPosition;

  static void Describe(engine::ClassBuilder<SceneInterface>& c);
  void OnCreate() override;
};

}  // namespace game
