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
  /// The frame's whole way, for any frame that does more than read.
  [[gnu::noinline]] void Step();
  /// The speed the mover is brought to this frame from `speed`.
  float NextSpeed(float speed, bool stop) const;
  /// Whether `next` leaves the mover as it is.
  static bool Settled(float next, float speed);
  /// Whether the stop area kept is still there and active; forgets it once it is not.
  bool InStopArea();
  /// Whether the animator kept is still the parent's and already `on` or off as asked.
  bool AnimatorAsAsked(bool on) const;
  void SetAnimatorEnabled(bool on);

  /// The parent's first animator as last looked up: looked up again only when it is gone or is
  /// no longer on the parent, since components are only ever appended.
  engine::Ref<engine::Animator> animator_;
  engine::KeptPointer<engine::Animator> animatorKept_;
  engine::KeptPointer<engine::WaypointMover> mover_;
};

}  // namespace game
