/*
 * Collects moves, turns and forces between physics steps and applies them all in Step, which
 * PhysicsWorld2D drives once OnEnable has added the body to it. Step places the body first, then
 * integrates velocity if it is not kinematic, and last measures how far the transform really went.
 * Non-finite input is refused at the setters, and the last finite motion is kept so that Step can
 * fall back on it.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/core/ClassBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(Rigidbody2D, Component)

void Rigidbody2D::Describe(ClassBuilder<Rigidbody2D>& c) {
  c.Field("velocity", &Rigidbody2D::velocity)
      .Field("angularVelocity", &Rigidbody2D::angularVelocity)
      .Field("mass", &Rigidbody2D::mass)
      .Field("gravityScale", &Rigidbody2D::gravityScale)
      .Field("drag", &Rigidbody2D::drag)
      .Field("isKinematic", &Rigidbody2D::isKinematic)
      .Field("freezeRotation", &Rigidbody2D::freezeRotation);
}

Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o),
      velocity(o.velocity),
      angularVelocity(o.angularVelocity),
      mass(o.mass),
      gravityScale(o.gravityScale),
      drag(o.drag),
      isKinematic(o.isKinematic),
      freezeRotation(o.freezeRotation) {}

void Rigidbody2D::MovePosition(const Vector2& position) {
  if (!position.isFinite()) return Rigidbody::RefuseNonFinite(*this, "position", warnedNonFinite_);
  movePosition_ = position;
  hasMove_ = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!std::isfinite(degrees)) return Rigidbody::RefuseNonFinite(*this, "rotation", warnedNonFinite_);
  moveRotation_ = degrees;
  hasTurn_ = true;
}

// An impulse changes velocity at once, while a force waits in force_ until the next Step, which
// clears it even for a kinematic body. The mass floor avoids dividing by zero: an impulse of 4 on
// mass 2 adds 2.
void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
  if (!force.isFinite()) return Rigidbody::RefuseNonFinite(*this, "force", warnedNonFinite_);
  if (mode == ForceMode2D::Impulse) velocity += force / (mass > 1e-6f ? mass : 1e-6f);
  else force_ += force;
}

void Rigidbody2D::OnEnable() {
  // Measuring starts from here, so the first stepVelocity does not include distance covered while
  // disabled.
  lastPosition_ = Vector2::FromVector3(transform().position());
  stepVelocity_ = Vector2::zero();
  finiteVelocity_ = velocity.isFinite() ? velocity : Vector2::zero();
  finiteAngularVelocity_ = std::isfinite(angularVelocity) ? angularVelocity : 0.0f;
  PhysicsWorld2D::Current().Add(*this);
}

void Rigidbody2D::OnDisable() { PhysicsWorld2D::Instance().Remove(*this); }

void Rigidbody2D::Step(float dt, const Vector2& gravity) {
  Transform& t = transform();
  // Both fields are public, so a non-finite value can arrive without passing the setters' checks.
  if (!velocity.isFinite() || !std::isfinite(angularVelocity)) {
    velocity = finiteVelocity_;
    angularVelocity = finiteAngularVelocity_;
    Rigidbody::RefuseNonFinite(*this, "velocity", warnedNonFinite_);
  }
  Vector3 p = t.position();
  if (hasMove_) {
    p.x = movePosition_.x;
    p.y = movePosition_.y;
    t.SetPosition(p);
  }
  if (hasTurn_) {
    const Vector3 e = t.eulerAngles();
    t.SetEulerAngles({e.x, e.y, moveRotation_});
  }
  hasMove_ = hasTurn_ = false;
  if (!isKinematic && dt > 0.0f) {
    // Gravity is not divided by mass. Velocity changes before position: gravity -10 with dt 0.02
    // gives -0.2, then a move of -0.004.
    velocity += (force_ / (mass > 1e-6f ? mass : 1e-6f) + gravity * gravityScale) * dt;
    // The divisor is at least 1, so drag slows the body but cannot reverse it.
    velocity *= 1.0f / (1.0f + Mathf::Max(0.0f, drag) * dt);
    if (freezeRotation) angularVelocity = 0.0f;
    if (!velocity.isFinite()) {  // the forces overflowed
      velocity = finiteVelocity_;
      Rigidbody::RefuseNonFinite(*this, "velocity", warnedNonFinite_);
    }
    if (velocity != Vector2::zero()) {
      p = t.position();
      t.SetPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
    }
    if (angularVelocity != 0.0f) t.SetRotation(Quaternion::AngleAxis(angularVelocity * dt, Vector3::forward()) * t.rotation());
  }
  force_ = Vector2::zero();
  finiteVelocity_ = velocity;
  finiteAngularVelocity_ = angularVelocity;
  const Vector2 now = Vector2::FromVector3(t.position());
  // Taken from the transform, so MovePosition and outside position changes since the last step
  // count too.
  stepVelocity_ = dt > 0.0f ? (now - lastPosition_) / dt : Vector2::zero();
  lastPosition_ = now;
}

}  // namespace engine
