/*
 * Moves a 3D body through a physics step and keeps NaN and infinity out of its motion. Between
 * steps, moves are queued and forces summed, while impulses and velocity changes act at once.
 * Advance uses up the queue, and Settle records the finite motion that RefuseMotion falls back on.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(Rigidbody, Component)

void Rigidbody::Describe(ClassBuilder<Rigidbody>& c) {
  c.Field("velocity", &Rigidbody::velocity)
      .Field("angularVelocity", &Rigidbody::angularVelocity)
      .Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("constraints", &Rigidbody::constraints);
}

// Members not named here take their defaults, so a copy can also give its own non-finite warning.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      velocity(o.velocity),
      angularVelocity(o.angularVelocity),
      mass(o.mass),
      drag(o.drag),
      angularDrag(o.angularDrag),
      useGravity(o.useGravity),
      isKinematic(o.isKinematic),
      constraints(o.constraints) {}

void Rigidbody::RefuseNonFinite(const Component& body, const char* what, bool& warned) {
  // Position, rotation, force and velocity share this flag, so after one refusal the others stay
  // silent.
  if (warned) return;
  warned = true;
  Log::Warning(body.classInfo().name + " on '" + body.name() + "': a non-finite " + what +
               " was refused; the body keeps its last finite one");
}

void Rigidbody::MovePosition(const Vector3& position) {
  if (!position.isFinite()) return RefuseNonFinite(*this, "position", warnedNonFinite_);
  // A second call before the step replaces the first.
  movePosition_ = position;
  hasMove_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  if (!rotation.isFinite()) return RefuseNonFinite(*this, "rotation", warnedNonFinite_);
  moveRotation_ = rotation.normalized();
  hasTurn_ = true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!force.isFinite()) return RefuseNonFinite(*this, "force", warnedNonFinite_);
  // The floor avoids dividing by a zero or negative mass.
  const float m = mass > 1e-6f ? mass : 1e-6f;
  // With mass 2, an impulse of 10 adds 5 to velocity now; a force of 10 waits for the step and
  // adds 0.1 at dt 0.02.
  switch (mode) {
    case ForceMode::Force: force_ += force; break;
    case ForceMode::Acceleration: acceleration_ += force; break;
    case ForceMode::Impulse: velocity += force / m; break;
    case ForceMode::VelocityChange: velocity += force; break;
  }
}

void Rigidbody::OnEnable() {
  // Starts the step velocity from here, so a move made while disabled is not counted.
  lastPosition_ = transform().position();
  stepDt_ = 0.0f;
  // The fallback must itself be finite, hence zero for a bad starting value.
  finiteVelocity_ = velocity.isFinite() ? velocity : Vector3::zero();
  finiteAngularVelocity_ = angularVelocity.isFinite() ? angularVelocity : Vector3::zero();
  PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisable() { PhysicsWorld::Instance().Remove(*this); }

void Rigidbody::RefuseMotion() {
  velocity = finiteVelocity_;
  angularVelocity = finiteAngularVelocity_;
  RefuseNonFinite(*this, "velocity", warnedNonFinite_);
}

void Rigidbody::Advance(float dt, const Vector3& gravity) {
  Transform& t = transform();
  if (!MotionFinite()) RefuseMotion();
  // Applied to non-kinematic bodies too, which then go on by their velocity from the new place.
  if (hasMove_) t.SetPosition(movePosition_);
  if (hasTurn_) t.SetRotation(moveRotation_);
  hasMove_ = hasTurn_ = false;
  if (!isKinematic && dt > 0.0f) {
    const float m = mass > 1e-6f ? mass : 1e-6f;
    Vector3 accel = force_ / m + acceleration_;
    if (useGravity) accel += gravity;
    velocity += accel * dt;
    // Dividing slows without ever reversing: drag 2 at dt 0.5 halves the velocity, and negative
    // drag counts as 0.
    velocity *= 1.0f / (1.0f + Mathf::Max(0.0f, drag) * dt);
    angularVelocity *= 1.0f / (1.0f + Mathf::Max(0.0f, angularDrag) * dt);
    using C = RigidbodyConstraints;
    // Comes after forces and drag, so gravity leaves nothing on a frozen axis.
    if (HasAny(constraints, C::FreezePositionX)) velocity.x = 0.0f;
    if (HasAny(constraints, C::FreezePositionY)) velocity.y = 0.0f;
    if (HasAny(constraints, C::FreezePositionZ)) velocity.z = 0.0f;
    if (HasAny(constraints, C::FreezeRotationX)) angularVelocity.x = 0.0f;
    if (HasAny(constraints, C::FreezeRotationY)) angularVelocity.y = 0.0f;
    if (HasAny(constraints, C::FreezeRotationZ)) angularVelocity.z = 0.0f;
    if (!MotionFinite()) RefuseMotion();  // the forces overflowed
    // Uses the velocity just updated: from rest under -9.81 at dt 0.02, it is -0.1962 and the body
    // drops 0.003924.
    if (velocity != Vector3::zero()) t.SetPosition(t.position() + velocity * dt);
    const float turn = angularVelocity.magnitude() * dt * Mathf::Rad2Deg;
    if (turn > 0.0f) t.SetRotation(Quaternion::AngleAxis(turn, angularVelocity) * t.rotation());
  }
  Settle(dt);
}

}  // namespace engine
