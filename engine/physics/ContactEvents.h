#pragma once
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/ContactPairs.h"
#include "engine/physics/PhysicsDispatch.h"
#include "engine/physics/PhysicsRoster.h"

namespace engine {

/// What both physics worlds do after moving their bodies: find the touching pairs (BroadPhase,
/// then the exact test), turn what changed into events and hand them out (see PhysicsWorld for
/// the rules). `Kind` tells one world from the other: its collider, body, shape and vector types,
/// how it measures the box around a collider, how it projects those boxes onto the broad phase's
/// two axes (Projection: a function of the collider's place), the Collision it builds and the
/// hooks it calls. Only the pairs whose boxes meet
/// have their exact shapes worked out, from the same transforms, so to the same bits.
template <class Kind>
class ContactEvents {
 public:
  using ColliderT = typename Kind::ColliderT;
  using BodyT = typename Kind::BodyT;
  using Pairs = ContactPairs<ColliderT>;
  using Phase = typename Pairs::Phase;

  /// Finds the pairs touching now and queues the events of what changed since the last step.
  void Detect(PhysicsRoster<ColliderT, BodyT>& roster) {
    const std::vector<ColliderT*>& colliders = roster.colliders();
    // The box of each collider, by its place in the roster: the only list a step fills per
    // collider (the broad phase works its projections out from it as it reads them).
    // Measuring changes neither list, so their ends are read once. Each box is made in its place
    // in the list: a box handed back through a temporary is written in pieces and read back
    // whole, and the read waits for the pieces to reach memory.
    const std::size_t n = colliders.size();
    ColliderT* const* collider = colliders.data();
    boxes_.resize(n);
    typename Kind::Extent* box = boxes_.data();
    for (std::size_t i = 0; i < n; ++i) {
      // Each collider lies apart in memory and leads to its transform, which lies apart again:
      // the colliders are fetched four ahead and the transforms two ahead, so that both have
      // arrived by the time they are measured (one ahead leaves each a wait for the other).
      if (i + 4 < n) {
        __builtin_prefetch(collider[i + 4]);
        __builtin_prefetch(reinterpret_cast<const char*>(collider[i + 4]) + 64);
      }
      if (i + 2 < n) {
        const char* t = reinterpret_cast<const char*>(&collider[i + 2]->transform());
        __builtin_prefetch(t);
        __builtin_prefetch(t + 64);
        __builtin_prefetch(t + 128);
      }
      ::new (static_cast<void*>(box + i)) typename Kind::Extent(Kind::Measure(*collider[i]));
    }
    current_.clear();
    // Room for twice as many touching pairs as there are colliders: a steady step allocates nothing.
    contacts_.Reserve(2 * colliders.size(), current_);
    // Two colliders of one body move as one, and two without a body touch nothing: the broad
    // phase leaves out the pairs of one group.
    const std::int32_t* groups = roster.colliderGroups().data();
    const auto group = [groups](std::size_t i) { return groups[i]; };
    broadPhase_.Run(boxes_.size(), Kind::Projection(boxes_), group, [this, &colliders](int i, int j) {
      const auto ui = static_cast<std::size_t>(i), uj = static_cast<std::size_t>(j);
      ColliderT* a = colliders[ui];
      ColliderT* b = colliders[uj];
      if (!Kind::Near(boxes_[ui], boxes_[uj]) || !a->WorldShape().Overlaps(b->WorldShape())) return;
      current_.push_back(Pairs::Make(a, roster_t::SerialOf(*a), b, roster_t::SerialOf(*b), a->isTrigger || b->isTrigger));
    });

    events_.clear();
    for (const typename Pairs::Change& change : contacts_.Update(current_)) {
      const typename Pairs::Pair& p = change.pair;
      if (!p.trigger && change.phase == Phase::Stay) continue;  // collisions report enter and exit only
      // Both are in the roster: a collider that leaves it takes its pairs along (Forget).
      BodyT* bodyA = roster.KeptBodyOf(*p.a);
      BodyT* bodyB = roster.KeptBodyOf(*p.b);
      Event e{p.a, p.b, bodyA, bodyB, change.phase, p.trigger, {}, {}, {}};
      if (!p.trigger) {
        e.contact = Kind::Shape::ContactPoint(p.a->WorldShape(), p.b->WorldShape());
        if (bodyA) e.velocityA = bodyA->stepVelocity();
        if (bodyB) e.velocityB = bodyB->stepVelocity();
      }
      events_.push_back(std::move(e));
    }
  }

  /// Hands out the events Detect queued: each to the first collider's side, then the second's.
  void Dispatch() {
    if (events_.empty()) return;
    std::vector<Event> events;
    events.swap(events_);
    for (const Event& e : events) {
      DeliverSide(e, true);
      DeliverSide(e, false);
    }
    if (events_.empty()) events_.swap(events);  // keep the capacity
  }

  /// Drops every pair of this collider without reporting anything.
  void Forget(const ColliderT* c) { contacts_.Forget(c); }
  std::size_t touchingPairs() const { return contacts_.size(); }

 private:
  using roster_t = PhysicsRoster<ColliderT, BodyT>;
  using Vec = typename Kind::Vec;
  struct Event {
    Ref<ColliderT> a;
    Ref<ColliderT> b;
    Ref<BodyT> bodyA;
    Ref<BodyT> bodyB;
    Phase phase;
    bool trigger;
    Vec contact;
    Vec velocityA;
    Vec velocityB;
  };

  /// Both colliders of an event still there, active and enabled: the event may go on.
  static bool Live(const ColliderT* self, const ColliderT* other) {
    return self && other && self->isActiveAndEnabled() && other->isActiveAndEnabled();
  }

  void DeliverSide(const Event& e, bool sideA) {
    const Ref<ColliderT>& selfRef = sideA ? e.a : e.b;
    const Ref<ColliderT>& otherRef = sideA ? e.b : e.a;
    auto live = [&selfRef, &otherRef] { return Live(selfRef.get(), otherRef.get()); };
    // The first check, with the two colliders it finds kept for the delivery.
    ColliderT* selfLive = selfRef.get();
    ColliderT* otherLive = otherRef.get();
    if (!Live(selfLive, otherLive)) return;
    ColliderT& self = *selfLive;
    ColliderT& other = *otherLive;
    BodyT* body = (sideA ? e.bodyA : e.bodyB).get();
    SceneObject* bodyObject = body ? &body->gameObject() : nullptr;
    const int phase = static_cast<int>(e.phase);
    const unsigned hook = e.trigger ? Kind::kTriggerHookBits[phase] : Kind::kCollisionHookBits[phase];
    // Most stays reach no one: no component on either object overrides their hook. Which hooks
    // the two objects' components override is kept by the collider from one step to the next.
    if (!(PhysicsDispatch::HooksOf(self.gameObject(), bodyObject, self.keptHooks_) & hook)) return;
    // The kept list is lent to this delivery and taken back after it: no allocation per event.
    std::vector<Ref<Component>> receivers;
    receivers.swap(receivers_);
    receivers.clear();
    PhysicsDispatch::Receivers(self.gameObject(), bodyObject, hook, receivers);
    if (e.trigger) {
      PhysicsDispatch::Deliver(receivers, Kind::kTriggerHooks[phase], live,
                               [&other, &e](Component& c) { Kind::Trigger(c, e.phase, other); });
    } else {
      const Vec relative = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
      auto collision = Kind::MakeCollision(other, self, (sideA ? e.bodyB : e.bodyA).get(), relative, e.contact);
      PhysicsDispatch::Deliver(receivers, Kind::kCollisionHooks[phase], live,
                               [&collision, &e](Component& c) { Kind::Collide(c, e.phase, collision); });
    }
    receivers.swap(receivers_);
  }

  Pairs contacts_;
  std::vector<typename Kind::Extent> boxes_;
  BroadPhase broadPhase_;
  std::vector<typename Pairs::Pair> current_;
  std::vector<Event> events_;
  std::vector<Ref<Component>> receivers_;
};

}  // namespace engine
