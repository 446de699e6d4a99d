#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/PhysicsRoster.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

/// The 3D physics world: the live colliders and rigidbodies, stepped inside each fixed physics
/// step after the components' OnPhysicsStep and the package stand-ins (system order 100).
///
/// A step moves the bodies, finds the touching pairs (BroadPhase, then the exact volume test)
/// and reports them. A pair reports when at least one side has a rigidbody (on its object or an
/// ancestor) and the two sides have different bodies: trigger events when either is a trigger
/// (enter once, stay every step, exit once), collision events otherwise (enter and exit). A
/// collider that is disabled or whose object is deactivated is forgotten without an exit; back
/// inside, it enters afresh. All events of a step are found first and then handed out: enters
/// and stays in the order the colliders were enabled in, then exits, each to the first
/// collider's side and then the second's. The receivers are the active and enabled components
/// of the collider's object and of its body's object. An event whose colliders or receiver are
/// no longer active and enabled by its turn is dropped, so nothing reaches an object
/// deactivated or destroyed during the dispatch. Collisions are reported only: bodies pass
/// through each other and nothing rests on anything.
///
/// Colliders join the world when enabled; the first one joins the world to the running engine's
/// frame loop. The world serves one engine at a time (tests run engines one after another).
class PhysicsWorld : public EngineSystem {
 public:
  /// The world, joined to the running engine's frame loop.
  static PhysicsWorld& Current();

  int order() const override { return 100; }
  void OnPhysicsStep(float fixedDeltaTime) override;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  /// The live body on `object` or its nearest ancestor with one.
  Rigidbody* BodyOf(const SceneObject& object) const;

  /// The live colliders in the order they were enabled.
  const std::vector<Collider*>& colliders() const;
  std::size_t touchingPairs() const { return contacts_.touchingPairs(); }

 private:
  /// What the shared contact routine needs to know of the 3D world.
  struct Kind {
    using ColliderT = Collider;
    using BodyT = Rigidbody;
    using Shape = ColliderShape;
    using Extent = Bounds;
    using Vec = Vector3;
    static constexpr const char* kTriggerHooks[3] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    static constexpr const char* kCollisionHooks[3] = {"OnCollisionEnter", nullptr, "OnCollisionExit"};
    static constexpr unsigned kTriggerHookBits[3] = {ClassInfo::kTriggerEnter, ClassInfo::kTriggerStay, ClassInfo::kTriggerExit};
    static constexpr unsigned kCollisionHookBits[3] = {ClassInfo::kCollisionEnter, 0u, ClassInfo::kCollisionExit};
    static Bounds Measure(const Collider& collider);
    /// The box of boxes[i] along the two axes the volumes spread widest on, as a function of i.
    static auto Projection(const std::vector<Bounds>& boxes) {
      static constexpr float Vector3::*kAlong[3] = {&Vector3::x, &Vector3::y, &Vector3::z};
      int axes[2];
      BroadPhase::WidestAxes(3, boxes.size(), [&](std::size_t i, int a) { return boxes[i].center.*kAlong[a]; }, axes);
      // Only the two chosen components of Bounds::min and max, each worked out as they do.
      return [&boxes, u = kAlong[axes[0]], v = kAlong[axes[1]]](std::size_t i) {
        const Bounds& b = boxes[i];
        return BroadPhase::Box{{b.center.*u - b.extents.*u, b.center.*v - b.extents.*v},
                               {b.center.*u + b.extents.*u, b.center.*v + b.extents.*v}};
      };
    }
    static bool Near(const Bounds& a, const Bounds& b) { return a.Intersects(b); }
    static void Trigger(Component& c, ContactPairs<Collider>::Phase phase, Collider& other);
    static Collision MakeCollision(Collider& other, Collider& self, Rigidbody* otherBody, const Vector3& relative,
                                   const Vector3& contact);
    static void Collide(Component& c, ContactPairs<Collider>::Phase phase, Collision& collision);
  };

  static PhysicsWorld& Instance();
  void Integrate(float dt);

  PhysicsRoster<Collider, Rigidbody> roster_;
  ContactEvents<Kind> contacts_;

  friend class Collider;
  friend class Rigidbody;
};

}  // namespace engine
