#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
class Collider;
}  // namespace engine

namespace game {

class LevelController;

/// A checkpoint of a free-drive challenge (a trigger with a renderer). Its number is the first
/// run of digits in its name, read each time it is shown. The player's vehicle passes it only
/// in turn: it then tells its challenge and hides itself; entered out of turn it does nothing.
class Checkpoint : public engine::Component {
  TARMAC_COMPONENT(Checkpoint)
 public:
  /// The challenge it belongs to (content key "LevelController").
  engine::Ref<LevelController> levelController;
  /// Passed since it was last shown.
  bool triggered = false;
  /// Position in the challenge's route, from the name.
  int index = 0;

  static void Describe(engine::ClassBuilder<Checkpoint>& c);
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
