#pragma once

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

template <class T>
class ClassBuilder;

/// Axes a rigidbody may not move along or turn about (world axes), as bit flags.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
  FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & static_cast<int>(RigidbodyConstraints::FreezeAll));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
  return (static_cast<int>(set) & static_cast<int>(flags)) != 0;
}

/// How AddForce reads its vector: a force (mass and step applied), an acceleration (step
/// applied), an impulse (mass applied) or a change of velocity.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// A body of the 3D physics world: the colliders on its object and on descendants without a
/// body of their own move with it. At each physics step a non-kinematic body takes gravity
/// (when `useGravity`), the forces added since the last step and its drag into `velocity` and
/// moves by it; a kinematic one moves only where MovePosition / MoveRotation or its transform
/// put it. Bodies are not pushed apart where they overlap: the world only reports contacts.
class Rigidbody : public Component {
  TARMAC_COMPONENT(Rigidbody)
 public:
  Rigidbody() = default;
  /// Copies the designers' values and the motion; pending moves and forces start fresh.
  Rigidbody(const Rigidbody& other);

  /// World units per second.
  Vector3 velocity;
  /// Radians per second about each world axis.
  Vector3 angularVelocity;
  float mass = 1.0f;
  /// Fraction of the velocity lost per second.
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  Vector3 position() const { return transform().position(); }
  Quaternion rotation() const { return transform().rotation(); }
  /// Moves the body to `position` at the next physics step (the same step when called from
  /// OnPhysicsStep).
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  /// How fast the body actually moved over the last physics step (also for kinematic ones and
  /// ones whose transform was set directly). Worked out when asked, from where the step found the
  /// transform and where the step before did: few bodies are ever asked, every body steps.
  Vector3 stepVelocity() const { return stepDt_ > 0.0f ? (lastPosition_ - stepFrom_) / stepDt_ : Vector3::zero(); }

  static void Describe(ClassBuilder<Rigidbody>& c);
  void OnEnable() override;
  void OnDisable() override;

  /// Logs, once per body (`warned`), that a NaN or infinite `what` given to `body` was refused.
  static void RefuseNonFinite(const Component& body, const char* what, bool& warned);

 private:
  friend class PhysicsWorld;
  /// One physics step of this body. One that only follows its transform (kinematic, no move
  /// pending: the traffic's) takes the short way inline.
  void Step(float dt, const Vector3& gravity) {
    if (isKinematic && !(hasMove_ || hasTurn_)) Follow(dt);
    else Advance(dt, gravity);
  }
  /// What Advance does for a kinematic body with no move pending.
  void Follow(float dt) {
    if (!MotionFinite()) RefuseMotion();
    Settle(dt);
  }
  /// The end of every step: forces spent, the motion kept as the last finite one, and where the
  /// transform went, for the step velocity.
  void Settle(float dt) {
    force_ = acceleration_ = Vector3::zero();
    finiteVelocity_ = velocity;
    finiteAngularVelocity_ = angularVelocity;
    stepFrom_ = lastPosition_;
    lastPosition_ = transform().position();
    stepDt_ = dt;
  }
  /// The whole step: pending moves, forces, drag, constraints and the motion.
  void Advance(float dt, const Vector3& gravity);
  /// Every component of velocity and angularVelocity finite, in one test: v - v is +0 for a
  /// finite v and NaN otherwise, and a sum with a NaN in it is NaN.
  bool MotionFinite() const {
    const Vector3 v = velocity - velocity, w = angularVelocity - angularVelocity;
    return v.x + v.y + v.z + w.x + w.y + w.z == 0.0f;
  }
  /// Puts back the motion of the last step in place of a non-finite one, and says so once.
  void RefuseMotion();

  bool hasMove_ = false;
  bool hasTurn_ = false;
  Vector3 movePosition_;
  Quaternion moveRotation_;
  Vector3 force_;
  Vector3 acceleration_;
  // Where the transform stood at the last step and at the one before, and that step's length
  // (0 before the first step since enabling: no motion yet).
  Vector3 lastPosition_;
  Vector3 stepFrom_;
  float stepDt_ = 0.0f;
  // The motion as it stood after the last step, put back when a non-finite one is given.
  Vector3 finiteVelocity_;
  Vector3 finiteAngularVelocity_;
  bool warnedNonFinite_ = false;
};

}  // namespace engine
