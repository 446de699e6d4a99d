/*
 * Steps the 2D world on the same roster and contact templates as the 3D one, with its own
 * instance, so the two share no colliders, bodies or pairs. Bodies move before detection, and
 * detection ends before any event goes out.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

PhysicsWorld2D& PhysicsWorld2D::Instance() {
  static PhysicsWorld2D world;
  return world;
}

PhysicsWorld2D& PhysicsWorld2D::Current() {
  PhysicsWorld2D& world = Instance();
  if (Engine::HasCurrent()) Engine::Current().AddSystem(&world);
  return world;
}

void PhysicsWorld2D::Add(Collider2D& c) { roster_.Add(c); }

void PhysicsWorld2D::Remove(Collider2D& c) {
  // Pairs are forgotten only for a collider that was in, so a repeated removal does nothing.
  if (roster_.Remove(c)) contacts_.Forget(&c);
}

// The name appears in the roster's warning when an object already has a body; the refused one is
// not listed and so is never stepped.
void PhysicsWorld2D::Add(Rigidbody2D& body) { roster_.Add(body, "Rigidbody2D"); }

void PhysicsWorld2D::Remove(Rigidbody2D& body) { roster_.Remove(body); }

const std::vector<Collider2D*>& PhysicsWorld2D::colliders() const { return roster_.colliders(); }

Rigidbody2D* PhysicsWorld2D::BodyOf(const SceneObject& object) const { return roster_.BodyOf(object); }

void PhysicsWorld2D::OnPhysicsStep(float dt) {
  for (Rigidbody2D* body : roster_.bodies()) body->Step(dt, gravity);
  if (roster_.colliders().empty() && contacts_.touchingPairs() == 0) return;
  contacts_.Detect(roster_);
  contacts_.Dispatch();
}

// The box covers both axes and Projection passes it on whole, which is why Near can accept every
// pair here, while the 3D world must still test the axis its projection drops.
PhysicsWorld2D::Kind::Extent PhysicsWorld2D::Kind::Measure(const Collider2D& collider) {
  Extent box;
  collider.WorldShape().Bounds(box.min, box.max);
  return box;
}

void PhysicsWorld2D::Kind::Trigger(Component& c, ContactPairs<Collider2D>::Phase phase, Collider2D& other) {
  using Phase = ContactPairs<Collider2D>::Phase;
  switch (phase) {
    case Phase::Enter: c.OnTriggerEnter2D(other); break;
    case Phase::Stay: c.OnTriggerStay2D(other); break;
    case Phase::Exit: c.OnTriggerExit2D(other); break;
  }
}

// Unlike the 3D version, the receiver's own collider is handed on as well.
Collision2D PhysicsWorld2D::Kind::MakeCollision(Collider2D& other, Collider2D& self, Rigidbody2D* otherBody,
                                                const Vector2& relative, const Vector2& contact) {
  return Collision2D(&other, &self, otherBody, relative, contact);
}

void PhysicsWorld2D::Kind::Collide(Component& c, ContactPairs<Collider2D>::Phase phase, Collision2D& collision) {
  if (phase == ContactPairs<Collider2D>::Phase::Enter) c.OnCollisionEnter2D(collision);
  else c.OnCollisionExit2D(collision);
}

}  // namespace engine
