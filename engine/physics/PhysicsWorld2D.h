#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/ColliderShape2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/PhysicsRoster.h"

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

  /// The live colliders in the order they were enabled.
  const std::vector<Collider2D*>& colliders() const;
  std::size_t touchingPairs() const { return contacts_.touchingPairs(); }

 private:
  /// What the shared contact routine needs to know of the 2D world.
  struct Kind {
    using ColliderT = Collider2D;
    using BodyT = Rigidbody2D;
    using Shape = ColliderShape2D;
    struct Extent {
      Vector2 min;
      Vector2 max;
    };
    using Vec = Vector2;
    static constexpr const char* kTriggerHooks[3] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
    static constexpr const char* kCollisionHooks[3] = {"OnCollisionEnter2D", nullptr, "OnCollisionExit2D"};
    static constexpr unsigned kTriggerHookBits[3] = {ClassInfo::kTriggerEnter2D, ClassInfo::kTriggerStay2D,
                                                     ClassInfo::kTriggerExit2D};
    static constexpr unsigned kCollisionHookBits[3] = {ClassInfo::kCollisionEnter2D, 0u, ClassInfo::kCollisionExit2D};
    static Extent Measure(const Collider2D& collider);
    /// The broad phase's box of boxes[i], as a function of i.
    static auto Projection(const std::vector<Extent>& boxes) {
      return [&boxes](std::size_t i) {
        const Extent& b = boxes[i];
        return BroadPhase::Box{{b.min.x, b.min.y}, {b.max.x, b.max.y}};
      };
    }
    /// The broad phase's boxes are the whole extent already.
    static bool Near(const Extent&, const Extent&) { return true; }
    static void Trigger(Component& c, ContactPairs<Collider2D>::Phase phase, Collider2D& other);
    static Collision2D MakeCollision(Collider2D& other, Collider2D& self, Rigidbody2D* otherBody, const Vector2& relative,
                                     const Vector2& contact);
    static void Collide(Component& c, ContactPairs<Collider2D>::Phase phase, Collision2D& collision);
  };

  static PhysicsWorld2D& Instance();

  PhysicsRoster<Collider2D, Rigidbody2D> roster_;
  ContactEvents<Kind> contacts_;

  friend class Collider2D;
  friend class Rigidbody2D;
};

}  // namespace engine
