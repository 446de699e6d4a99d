#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsDispatch.h"

namespace engine {

template <class T>
class ClassBuilder;
class Rigidbody;
struct RaycastHit;

/// A volume of the 3D physics world. While it is enabled on an active object it takes part in
/// the physics steps: with `isTrigger` it reports trigger events, otherwise collision events
/// (bodies are not pushed apart; see PhysicsWorld). Its layer is its object's layer.
class Collider : public Component {
  TARMAC_COMPONENT(Collider)
 public:
  Collider() = default;
  /// Copies the designers' values; membership in the world starts fresh.
  Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger), center(other.center) {}

  /// Reports overlaps as trigger events instead of collisions.
  bool isTrigger = false;
  /// Centre of the volume in the object's own space.
  Vector3 center;

  /// The live rigidbody on this object or the nearest ancestor that has one.
  Rigidbody* attachedRigidbody() const;
  /// The world-space box around the volume as it stands now, bit for bit WorldShape().bounds():
  /// all a physics step measures of every collider (the exact volume only for pairs whose
  /// boxes meet). A collider that keeps its turned volume works the box out without the shape.
  virtual Bounds bounds() const { return WorldShape().bounds(); }
  /// The point of the volume nearest to `point` (the point itself when it is inside).
  Vector3 ClosestPoint(const Vector3& point) const { return WorldShape().ClosestPoint(point); }
  /// Casts a ray against this collider alone (direction need not be unit length).
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance) const;
  /// The volume in world space, from the transform as it stands now (scale applied).
  virtual ColliderShape WorldShape() const = 0;

  static void Describe(ClassBuilder<Collider>& c);
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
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
