#pragma once
#include "engine/core/Component.h"
#include "engine/core/KeptPointer.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/packages/WaypointMover.h"

namespace engine {
template <class T>
class ClassBuilder;
class Animator;
class Collider;
}  // namespace engine

namespace game {

/// The obstacle detector on a trigger volume in front of a traffic car or a pedestrian: while
/// something is in front, or the car stands in a stop area that is still active, it brakes the
/// mover towards 0; otherwise it brings it back to its first speed. A pedestrian's animator (on
/// the detector's parent) stops with it. One flag serves every detected thing, so the first of
/// them to leave clears the way.
class Radar : public engine::Component {
  TARMAC_COMPONENT(Radar)
 public:
  /// The detector belongs to a pedestrian: it stops at "StopAreaCharacter" zones and switches
  /// the walking animation.
  bool isCharacter = false;
  /// The mover it brakes.
  engine::Ref<engine::WaypointMover> _splineMove;
  /// Speed-up and braking factors per second.
  float _acceleration = 15.0f;
  float _brakingSpeed = 75.0f;
  bool _somethingDetected = false;
  /// The stop area it stands in, until that area's object is deactivated.
  engine::Ref<engine::SceneObject> _stopArea;
  /// Speed control suspended during a rewind.
  bool _isRewind = false;
  /// The mover's speed before the first frame.
  float baseSpeed = 0.0f;

  static void Describe(engine::ClassBuilder<Radar>& c);
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void OnStartRewind();
  void OnStopRewind();

 private:
  /// Tags of the things a detector stops for.
  static bool IsObstacle(const engine::Collider& other);
  /// Whether the stop area kept is still there and active; forgets it once it is not.
  [[gnu::noinline]] bool InStopArea();
  /// Switches the parent's animator on or off unless it is so already (inlined where the
  /// frame asks it).
  void SetAnimatorEnabled(bool on);
  /// SetAnimatorEnabled off its quick way: the animator looked up anew or switched.
  [[gnu::noinline]] void SwitchAnimator(bool on);

  /// The parent's first animator as last looked up: looked up again only when it is gone or is
  /// no longer on the parent, since components are only ever appended.
  engine::Ref<engine::Animator> animator_;
  engine::KeptPointer<engine::Animator> animatorKept_;
  engine::KeptPointer<engine::WaypointMover> mover_;
};

}  // namespace game
