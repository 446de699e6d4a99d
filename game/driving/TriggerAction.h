#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/driving/CheckpointManager.h"

namespace engine {
template <class T>
class ClassBuilder;
class Collider;
}  // namespace engine

namespace game {

/// A route checkpoint that advances the route when the vehicle passes it: on entry in marker
/// mode; in arrows mode on exit, except the last checkpoint, which acts on entry. Its number is
/// the first run of digits in its name; it records the number as the last checkpoint that acted,
/// also when the route ignores it for being out of turn.
class TriggerAction : public engine::Component {
  TARMAC_COMPONENT(TriggerAction)
 public:
  /// The checkpoint's number, read from the name each time it acts.
  int num = 0;
  /// The route on the parent object.
  engine::Ref<CheckpointManager> _checkpointManager;

  static void Describe(engine::ClassBuilder<TriggerAction>& c);
  /// Takes the route of the parent object.
  void OnCreate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  /// Passes the checkpoint: the route advances when it is next in turn.
  void Act();
};

}  // namespace game
