/*
 * Runs the 3D step: bodies move first, then contacts_ finds the touching pairs among the roster's
 * colliders and hands out their events. The roster holds who is in and contacts_ the pairs, so a
 * leaving collider is dropped from both. Kind's functions turn a phase into the matching component
 * hook.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

PhysicsWorld& PhysicsWorld::Instance() {
  static PhysicsWorld world;
  return world;
}

PhysicsWorld& PhysicsWorld::Current() {
  PhysicsWorld& world = Instance();
  // Done on every call, not just the first: the static world outlives an engine, and the next one
  // has to receive it too.
  if (Engine::HasCurrent()) Engine::Current().AddSystem(&world);
  return world;
}

void PhysicsWorld::Add(Collider& c) { roster_.Add(c); }

void PhysicsWorld::Remove(Collider& c) {
  if (roster_.Remove(c)) contacts_.Forget(&c);
}

void PhysicsWorld::Add(Rigidbody& body) { roster_.Add(body, "Rigidbody"); }

void PhysicsWorld::Remove(Rigidbody& body) { roster_.Remove(body); }

const std::vector<Collider*>& PhysicsWorld::colliders() const { return roster_.colliders(); }

Rigidbody* PhysicsWorld::BodyOf(const SceneObject& object) const { return roster_.BodyOf(object); }

void PhysicsWorld::OnPhysicsStep(float dt) {
  // Reading bodies() closes the holes removed bodies left, so Integrate can use each entry without
  // a null test.
  if (!roster_.bodies().empty()) Integrate(dt);
  // Leftover pairs keep detection running even when no collider remains.
  if (roster_.colliders().empty() && contacts_.touchingPairs() == 0) return;
  contacts_.Detect(roster_);
  contacts_.Dispatch();
}

void PhysicsWorld::Integrate(float dt) {
  const std::vector<Rigidbody*>& bodies = roster_.bodies();
  Rigidbody* const* body = bodies.data();
  const std::size_t n = bodies.size();
  // Bodies lie apart in memory, and each step reads the body's three lines and its transform:
  // the bodies are fetched four ahead and their transforms two ahead. All but the last four
  // have a body four ahead, so they are stepped without asking.
  const auto fetchTransform = [body](std::size_t i) {
    const char* t = reinterpret_cast<const char*>(&body[i]->transform());
    __builtin_prefetch(t);
    __builtin_prefetch(t + 64);
  };
  std::size_t i = 0;
  // With n = 6, bodies 0 and 1 are stepped here while 4 and 5 are fetched; 2 to 5 are left to the
  // loop below.
  for (; i + 4 < n; ++i) {
    const char* ahead = reinterpret_cast<const char*>(body[i + 4]);
    __builtin_prefetch(ahead);
    __builtin_prefetch(ahead + 64);
    __builtin_prefetch(ahead + 128);
    fetchTransform(i + 2);
    body[i]->Step(dt, Physics::gravity);
  }
  // Takes all bodies when n is 4 or less; the test keeps i + 2 inside the array.
  for (; i < n; ++i) {
    if (i + 2 < n) fetchTransform(i + 2);
    body[i]->Step(dt, Physics::gravity);
  }
}

Bounds PhysicsWorld::Kind::Measure(const Collider& collider) { return collider.bounds(); }

void PhysicsWorld::Kind::Trigger(Component& c, ContactPairs<Collider>::Phase phase, Collider& other) {
  using Phase = ContactPairs<Collider>::Phase;
  switch (phase) {
    case Phase::Enter: c.OnTriggerEnter(other); break;
    case Phase::Stay: c.OnTriggerStay(other); break;
    case Phase::Exit: c.OnTriggerExit(other); break;
  }
}

Collision PhysicsWorld::Kind::MakeCollision(Collider& other, Collider&, Rigidbody* otherBody, const Vector3& relative,
                                            const Vector3& contact) {
  return Collision(&other, otherBody, relative, contact);
}

// Collisions have no stay hook (its name is null and its bit 0), so whatever is not Enter counts
// as the exit.
void PhysicsWorld::Kind::Collide(Component& c, ContactPairs<Collider>::Phase phase, Collision& collision) {
  if (phase == ContactPairs<Collider>::Phase::Enter) c.OnCollisionEnter(collision);
  else c.OnCollisionExit(collision);
}

}  // namespace engine
