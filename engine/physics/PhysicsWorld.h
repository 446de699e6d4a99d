#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ContactPairs.h"
#include "engine/physics/PhysicsRoster.h"
#include "engine/physics/BroadPhase.h"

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

  const std::vector<Collider*>& colliders() const { return roster_.colliders(); }
  std::size_t touchingPairs() const { return contacts_.size(); }

 private:
  using Pairs = ContactPairs<Collider>;
  struct Entry {
    Collider* collider;
    Rigidbody* body;
    ColliderShape shape;
    Bounds box;
  };
  struct Event {
    Ref<Collider> a;
    Ref<Collider> b;
    Ref<Rigidbody> bodyA;
    Ref<Rigidbody> bodyB;
    Pairs::Phase phase;
    bool trigger;
    Vector3 contact;
    Vector3 velocityA;
    Vector3 velocityB;
  };

  static PhysicsWorld& Instance();
  void Integrate(float dt);
  void Detect();
  void Dispatch();
  void DeliverSide(const Event& e, bool sideA);

  PhysicsRoster<Collider, Rigidbody> roster_;
  Pairs contacts_;

  std::vector<Entry> entries_;
  BroadPhase broadPhase_;
  std::vector<BroadPhase::Box> boxes_;
  std::vector<Pairs::Pair> current_;
  std::vector<Event> events_;

  friend class Collider;
  friend class Rigidbody;
};

}  // namespace engine
