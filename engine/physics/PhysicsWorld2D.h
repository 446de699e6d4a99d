#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/ColliderShape2D.h"
#include "engine/physics/ContactPairs.h"
#include "engine/physics/PhysicsRoster.h"
#include "engine/physics/BroadPhase.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;

/// The 2D physics world, apart from the 3D one: 2D colliders meet only 2D colliders, 2D bodies
/// carry only 2D colliders. It steps right after the 3D world (system order 101) with the same
/// rules (see PhysicsWorld): a pair reports when at least one side has a 2D body and the bodies
/// differ; enter and exit of triggers reach OnTriggerEnter2D / OnTriggerExit2D, the start of a
/// collision OnCollisionEnter2D; disabling or deactivating forgets without an exit; an event
/// whose colliders or receiver stopped being active and enabled by its turn is dropped.
class PhysicsWorld2D : public EngineSystem {
 public:
  /// Acceleration of non-kinematic 2D bodies (times their gravityScale).
  static inline Vector2 gravity{0.0f, -9.81f};

  /// The world, joined to the running engine's frame loop.
  static PhysicsWorld2D& Current();

  int order() const override { return 101; }
  void OnPhysicsStep(float fixedDeltaTime) override;

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);
  Rigidbody2D* BodyOf(const SceneObject& object) const;

  const std::vector<Collider2D*>& colliders() const { return roster_.colliders(); }
  std::size_t touchingPairs() const { return contacts_.size(); }

 private:
  using Pairs = ContactPairs<Collider2D>;
  struct Entry {
    Collider2D* collider;
    Rigidbody2D* body;
    ColliderShape2D shape;
    Vector2 min;
    Vector2 max;
  };
  struct Event {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    Ref<Rigidbody2D> bodyA;
    Ref<Rigidbody2D> bodyB;
    Pairs::Phase phase;
    bool trigger;
    Vector2 contact;
    Vector2 velocityA;
    Vector2 velocityB;
  };

  static PhysicsWorld2D& Instance();
  void Detect();
  void DeliverSide(const Event& e, bool sideA);

  PhysicsRoster<Collider2D, Rigidbody2D> roster_;
  Pairs contacts_;

  std::vector<Entry> entries_;
  BroadPhase broadPhase_;
  std::vector<BroadPhase::Box> boxes_;
  std::vector<Pairs::Pair> current_;
  std::vector<Event> events_;

  friend class Collider2D;
  friend class Rigidbody2D;
};

}  // namespace engine
