#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

template <class T>
class ClassBuilder;

/// How Rigidbody2D::AddForce reads its vector: a force over the step, or an impulse at once.
enum class ForceMode2D { Force, Impulse };

/// A body of the 2D physics world, moving in the x-y plane (its z stays as it is). A
/// non-kinematic body takes gravity times `gravityScale`, the forces added and its drag into
/// `velocity` at each physics step and moves by it; a kinematic one moves only where
/// MovePosition / MoveRotation or its transform put it. Overlapping bodies are not pushed apart.
class Rigidbody2D : public Component {
  TARMAC_COMPONENT(Rigidbody2D)
 public:
  Rigidbody2D() = default;
  /// Copies the designers' values and the motion; pending moves and forces start fresh.
  Rigidbody2D(const Rigidbody2D& other);

  Vector2 velocity;
  /// Degrees per second about z.
  float angularVelocity = 0.0f;
  float mass = 1.0f;
  float gravityScale = 1.0f;
  /// Fraction of the velocity lost per second.
  float drag = 0.0f;
  bool isKinematic = false;
  bool freezeRotation = false;

  /// Moves the body to (x, y) at the next physics step.
  void MovePosition(const Vector2& position);
  /// Turns the body to `degrees` about z at the next physics step.
  void MoveRotation(float degrees);
  void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
  /// How fast the body actually moved over the last physics step.
  const Vector2& stepVelocity() const { return stepVelocity_; }

  static void Describe(ClassBuilder<Rigidbody2D>& c);
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;
  void Step(float dt, const Vector2& gravity);

  bool hasMove_ = false;
  bool hasTurn_ = false;
  Vector2 movePosition_;
  float moveRotation_ = 0.0f;
  Vector2 force_;
  Vector2 lastPosition_;
  Vector2 stepVelocity_;
  // The motion as it stood after the last step, put back when a non-finite one is given.
  Vector2 finiteVelocity_;
  float finiteAngularVelocity_ = 0.0f;
  bool warnedNonFinite_ = false;
};

}  // namespace engine
