#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsDispatch.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

PhysicsWorld& PhysicsWorld::Instance() {
  static PhysicsWorld world;
  return world;
}

PhysicsWorld& PhysicsWorld::Current() {
  PhysicsWorld& world = Instance();
  if (Engine::HasCurrent()) Engine::Current().AddSystem(&world);
  return world;
}

void PhysicsWorld::Add(Collider& c) { roster_.Add(c); }

void PhysicsWorld::Remove(Collider& c) {
  if (roster_.Remove(c)) contacts_.Forget(&c);
}

void PhysicsWorld::Add(Rigidbody& body) { roster_.Add(body, "Rigidbody"); }

void PhysicsWorld::Remove(Rigidbody& body) { roster_.Remove(body); }

Rigidbody* PhysicsWorld::BodyOf(const SceneObject& object) const { return roster_.BodyOf(object); }

void PhysicsWorld::OnPhysicsStep(float dt) {
  if (!roster_.bodies().empty()) Integrate(dt);
  if (roster_.colliders().empty() && contacts_.size() == 0) return;
  Detect();
  Dispatch();
}

void PhysicsWorld::Integrate(float dt) {
  for (Rigidbody* body : roster_.bodies()) body->Step(dt, Physics::gravity);
}

void PhysicsWorld::Detect() {
  boxes_.clear();
  const std::vector<Collider*>& colliders = roster_.colliders();
  const std::vector<Rigidbody*>& bodies = roster_.colliderBodies();
  entries_.clear();
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    Entry& e = entries_.emplace_back(colliders[i], bodies[i], colliders[i]->WorldShape());  // built in place: it is large
    e.box = e.shape.bounds();
  }
  auto along = [](const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
  int axes[2];
  BroadPhase::WidestAxes(3, entries_.size(), [&](std::size_t i, int a) { return along(entries_[i].box.center, a); }, axes);
  for (const Entry& e : entries_) {
    const Vector3 lo = e.box.min(), hi = e.box.max();
    boxes_.push_back({{along(lo, axes[0]), along(lo, axes[1])}, {along(hi, axes[0]), along(hi, axes[1])}});
  }
  current_.clear();
  broadPhase_.Run(boxes_, [this](int i, int j) {
    const Entry& a = entries_[static_cast<std::size_t>(i)];
    const Entry& b = entries_[static_cast<std::size_t>(j)];
    if (a.body == b.body) return;  // neither has a body, or both move as one
    if (!a.box.Intersects(b.box) || !a.shape.Overlaps(b.shape)) return;
    current_.push_back(Pairs::Make(a.collider, a.collider->serial_, b.collider, b.collider->serial_,
                                   a.collider->isTrigger || b.collider->isTrigger));
  });

  events_.clear();
  for (const Pairs::Change& change : contacts_.Update(current_)) {
    const Pairs::Pair& p = change.pair;
    if (!p.trigger && change.phase == Pairs::Phase::Stay) continue;  // collisions report enter and exit only
    Rigidbody* bodyA = BodyOf(p.a->gameObject());
    Rigidbody* bodyB = BodyOf(p.b->gameObject());
    Event e{p.a, p.b, bodyA, bodyB, change.phase, p.trigger, {}, {}, {}};
    if (!p.trigger) {
      e.contact = ColliderShape::ContactPoint(p.a->WorldShape(), p.b->WorldShape());
      if (bodyA) e.velocityA = bodyA->stepVelocity();
      if (bodyB) e.velocityB = bodyB->stepVelocity();
    }
    events_.push_back(std::move(e));
  }
}

void PhysicsWorld::Dispatch() {
  if (events_.empty()) return;
  std::vector<Event> events;
  events.swap(events_);
  for (const Event& e : events) {
    DeliverSide(e, true);
    DeliverSide(e, false);
  }
  if (events_.empty()) events_.swap(events);  // keep the capacity
}

void PhysicsWorld::DeliverSide(const Event& e, bool sideA) {
  const Ref<Collider>& selfRef = sideA ? e.a : e.b;
  const Ref<Collider>& otherRef = sideA ? e.b : e.a;
  auto live = [&selfRef, &otherRef] {
    const Collider* s = selfRef.get();
    const Collider* o = otherRef.get();
    return s && o && s->isActiveAndEnabled() && o->isActiveAndEnabled();
  };
  if (!live()) return;
  Collider& self = *selfRef;
  Collider& other = *otherRef;
  Rigidbody* body = (sideA ? e.bodyA : e.bodyB).get();
  std::vector<Ref<Component>> receivers;
  PhysicsDispatch::Receivers(self.gameObject(), body ? &body->gameObject() : nullptr, receivers);
  using Phase = Pairs::Phase;
  if (e.trigger) {
    switch (e.phase) {
      case Phase::Enter:
        PhysicsDispatch::Deliver(receivers, "OnTriggerEnter", live, [&other](Component& c) { c.OnTriggerEnter(other); });
        break;
      case Phase::Stay:
        PhysicsDispatch::Deliver(receivers, "OnTriggerStay", live, [&other](Component& c) { c.OnTriggerStay(other); });
        break;
      case Phase::Exit:
        PhysicsDispatch::Deliver(receivers, "OnTriggerExit", live, [&other](Component& c) { c.OnTriggerExit(other); });
        break;
    }
    return;
  }
  const Vector3 relative = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
  Collision collision(&other, (sideA ? e.bodyB : e.bodyA).get(), relative, e.contact);
  if (e.phase == Phase::Enter)
    PhysicsDispatch::Deliver(receivers, "OnCollisionEnter", live, [&collision](Component& c) { c.OnCollisionEnter(collision); });
  else
    PhysicsDispatch::Deliver(receivers, "OnCollisionExit", live, [&collision](Component& c) { c.OnCollisionExit(collision); });
}

}  // namespace engine
