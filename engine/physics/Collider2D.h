#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/physics/ColliderShape2D.h"
#include "engine/physics/PhysicsDispatch.h"

namespace engine {

template <class T>
class ClassBuilder;
class Rigidbody2D;

/// An area of the 2D physics world, a world apart from the 3D one: the object's world pose
/// flattened onto the x-y plane (z ignored, turned by the object's angle about z). With
/// `isTrigger` it reports OnTriggerEnter2D / OnTriggerExit2D, otherwise OnCollisionEnter2D.
class Collider2D : public Component {
  TARMAC_COMPONENT(Collider2D)
 public:
  Collider2D() = default;
  /// Copies the designers' values; membership in the world starts fresh.
  Collider2D(const Collider2D& other) : Component(other), isTrigger(other.isTrigger), offset(other.offset) {}

  bool isTrigger = false;
  /// Centre of the area in the object's own space.
  Vector2 offset;

  /// The live 2D body on this object or the nearest ancestor that has one.
  Rigidbody2D* attachedRigidbody() const;
  /// True when the world point (x, y) lies inside the area.
  bool OverlapPoint(const Vector2& point) const { return WorldShape().Contains(point); }
  /// The area in the world's plane, from the transform as it stands now (scale applied).
  virtual ColliderShape2D WorldShape() const = 0;

  static void Describe(ClassBuilder<Collider2D>& c);
  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// The object's centre, x axis and scale in the plane.
  void Flatten(Vector2& center, Vector2& axisX, Vector2& scale) const;

 private:
  friend class PhysicsWorld2D;
  template <class, class>
  friend class PhysicsRoster;
  template <class>
  friend class ContactEvents;
  std::uint32_t serial_ = 0;
  int slot_ = -1;
  /// The hooks this collider's events can reach, as the physics step last found them.
  mutable PhysicsDispatch::KeptHooks keptHooks_;
};

}  // namespace engine
