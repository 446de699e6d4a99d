#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsDispatch.h"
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
  if (roster_.Remove(c)) contacts_.Forget(&c);
}

void PhysicsWorld2D::Add(Rigidbody2D& body) { roster_.Add(body, "Rigidbody2D"); }

void PhysicsWorld2D::Remove(Rigidbody2D& body) { roster_.Remove(body); }

Rigidbody2D* PhysicsWorld2D::BodyOf(const SceneObject& object) const { return roster_.BodyOf(object); }

void PhysicsWorld2D::OnPhysicsStep(float dt) {
  for (Rigidbody2D* body : roster_.bodies()) body->Step(dt, gravity);
  if (roster_.colliders().empty() && contacts_.size() == 0) return;
  Detect();
  std::vector<Event> events;
  events.swap(events_);
  for (const Event& e : events) {
    DeliverSide(e, true);
    DeliverSide(e, false);
  }
  if (events_.empty()) events_.swap(events);
}

void PhysicsWorld2D::Detect() {
  boxes_.clear();
  const std::vector<Collider2D*>& colliders = roster_.colliders();
  const std::vector<Rigidbody2D*>& bodies = roster_.colliderBodies();
  entries_.clear();
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    Entry& e = entries_.emplace_back(colliders[i], bodies[i], colliders[i]->WorldShape());  // built in place: it is large
    e.shape.Bounds(e.min, e.max);
  }
  for (const Entry& e : entries_) boxes_.push_back({{e.min.x, e.min.y}, {e.max.x, e.max.y}});
  current_.clear();
  broadPhase_.Run(boxes_, [this](int i, int j) {
    const Entry& a = entries_[static_cast<std::size_t>(i)];
    const Entry& b = entries_[static_cast<std::size_t>(j)];
    if (a.body == b.body) return;
    if (!a.shape.Overlaps(b.shape)) return;
    current_.push_back(Pairs::Make(a.collider, a.collider->serial_, b.collider, b.collider->serial_,
                                   a.collider->isTrigger || b.collider->isTrigger));
  });
  events_.clear();
  for (const Pairs::Change& change : contacts_.Update(current_)) {
    const Pairs::Pair& p = change.pair;
    // Triggers report enter, stay and exit; collisions enter and exit.
    if (!p.trigger && change.phase == Pairs::Phase::Stay) continue;
    Rigidbody2D* bodyA = BodyOf(p.a->gameObject());
    Rigidbody2D* bodyB = BodyOf(p.b->gameObject());
    Event e{p.a, p.b, bodyA, bodyB, change.phase, p.trigger, {}, {}, {}};
    if (!p.trigger) {
      e.contact = ColliderShape2D::ContactPoint(p.a->WorldShape(), p.b->WorldShape());
      if (bodyA) e.velocityA = bodyA->stepVelocity();
      if (bodyB) e.velocityB = bodyB->stepVelocity();
    }
    events_.push_back(std::move(e));
  }
}

void PhysicsWorld2D::DeliverSide(const Event& e, bool sideA) {
  const Ref<Collider2D>& selfRef = sideA ? e.a : e.b;
  const Ref<Collider2D>& otherRef = sideA ? e.b : e.a;
  auto live = [&selfRef, &otherRef] {
    const Collider2D* s = selfRef.get();
    const Collider2D* o = otherRef.get();
    return s && o && s->isActiveAndEnabled() && o->isActiveAndEnabled();
  };
  if (!live()) return;
  Collider2D& self = *selfRef;
  Collider2D& other = *otherRef;
  Rigidbody2D* body = (sideA ? e.bodyA : e.bodyB).get();
  std::vector<Ref<Component>> receivers;
  PhysicsDispatch::Receivers(self.gameObject(), body ? &body->gameObject() : nullptr, receivers);
  if (e.trigger) {
    if (e.phase == Pairs::Phase::Enter)
      PhysicsDispatch::Deliver(receivers, "OnTriggerEnter2D", live, [&other](Component& c) { c.OnTriggerEnter2D(other); });
    else if (e.phase == Pairs::Phase::Stay)
      PhysicsDispatch::Deliver(receivers, "OnTriggerStay2D", live, [&other](Component& c) { c.OnTriggerStay2D(other); });
    else
      PhysicsDispatch::Deliver(receivers, "OnTriggerExit2D", live, [&other](Component& c) { c.OnTriggerExit2D(other); });
    return;
  }
  const Vector2 relative = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
  Collision2D collision(&other, &self, (sideA ? e.bodyB : e.bodyA).get(), relative, e.contact);
  if (e.phase == Pairs::Phase::Enter)
    PhysicsDispatch::Deliver(receivers, "OnCollisionEnter2D", live, [&collision](Component& c) { c.OnCollisionEnter2D(collision); });
  else
    PhysicsDispatch::Deliver(receivers, "OnCollisionExit2D", live, [&collision](Component& c) { c.OnCollisionExit2D(collision); });
}

}  // namespace engine
