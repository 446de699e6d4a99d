#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

/// Who takes part in a physics world: its live colliders in the order they were enabled (queries
/// and events answer in that order) and its live bodies by the object they move. The 3D and 2D
/// worlds each keep one. Taking a collider or body out leaves a hole that the next read of the
/// lists closes in one pass, so unloading a scene of n colliders costs O(n), not O(n^2).
template <class ColliderT, class BodyT>
class PhysicsRoster {
 public:
  /// Joins a collider; false when it is in already.
  bool Add(ColliderT& c) {
    if (c.slot_ >= 0) return false;
    c.serial_ = nextSerial_++;
    c.slot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    bodiesKept_ = false;
    return true;
  }
  /// Takes a collider out; false when it was not in.
  bool Remove(ColliderT& c) {
    if (c.slot_ < 0) return false;
    colliders_[static_cast<std::size_t>(c.slot_)] = nullptr;
    ++colliderHoles_;
    c.slot_ = -1;
    bodiesKept_ = false;
    return true;
  }
  /// Joins a body; a second body on one object is refused with a warning naming `kind`.
  void Add(BodyT& body, const char* kind) {
    auto [it, added] = bodyOf_.emplace(&body.gameObject(), Member{&body, bodies_.size()});
    if (!added) {
      if (it->second.body != &body)
        Log::Warning("'" + body.name() + "' has a second " + kind + "; only the first one moves the object");
      return;
    }
    bodies_.push_back(&body);
    bodiesKept_ = false;
  }
  void Remove(BodyT& body) {
    auto it = bodyOf_.find(&body.gameObject());
    if (it == bodyOf_.end() || it->second.body != &body) return;
    bodies_[it->second.slot] = nullptr;
    ++bodyHoles_;
    bodyOf_.erase(it);
    bodiesKept_ = false;
  }
  /// The live body on `object` or its nearest ancestor with one.
  BodyT* BodyOf(const SceneObject& object) const {
    const Member* m = MemberOf(object);
    return m ? m->body : nullptr;
  }
  const std::vector<ColliderT*>& colliders() const {
    if (colliderHoles_) CloseColliderHoles();
    return colliders_;
  }
  const std::vector<BodyT*>& bodies() const {
    if (bodyHoles_) CloseBodyHoles();
    return bodies_;
  }
  /// The number a collider got when it joined: pairs are keyed and ordered by it.
  static std::uint32_t SerialOf(const ColliderT& c) { return c.serial_; }
  /// BodyOf each collider's object, in collider order, as a number: two are the same number
  /// exactly when they are the same body, or both none (0). It depends only on who is in and on
  /// the parents, so it is kept until a collider or body joins or leaves or any parent changes.
  const std::vector<std::int32_t>& colliderGroups() {
    if (!bodiesKept_ || bodiesAt_ != Transform::parentChanges()) {
      colliderBodies_.clear();
      colliderGroups_.clear();
      // A live body's place in the list of bodies is its own while it is in.
      for (ColliderT* c : colliders()) {
        const Member* m = MemberOf(c->gameObject());
        colliderBodies_.push_back(m ? m->body : nullptr);
        colliderGroups_.push_back(m ? static_cast<std::int32_t>(m->slot) + 1 : 0);
      }
      bodiesKept_ = true;
      bodiesAt_ = Transform::parentChanges();
    }
    return colliderGroups_;
  }
  /// What BodyOf gives for the object of a collider that is in, while no collider, body or
  /// parent changed since colliderGroups was read.
  BodyT* KeptBodyOf(const ColliderT& c) const { return colliderBodies_[static_cast<std::size_t>(c.slot_)]; }

 private:
  struct Member {
    BodyT* body;
    std::size_t slot;  // index in bodies_
  };
  /// The body on `object` or its nearest ancestor with one, with its place in bodies_.
  const Member* MemberOf(const SceneObject& object) const {
    if (bodyOf_.empty()) return nullptr;
    for (const SceneObject* o = &object; o; o = o->parent()) {
      auto it = bodyOf_.find(o);
      if (it != bodyOf_.end()) return &it->second;
    }
    return nullptr;
  }
  void CloseColliderHoles() const {
    std::erase(colliders_, nullptr);
    for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->slot_ = static_cast<int>(i);
    colliderHoles_ = 0;
  }
  void CloseBodyHoles() const {
    std::erase(bodies_, nullptr);
    for (std::size_t i = 0; i < bodies_.size(); ++i) bodyOf_.find(&bodies_[i]->gameObject())->second.slot = i;
    bodyHoles_ = 0;
  }

  // The lists keep their holes until the next read; reads close them, hence mutable.
  mutable std::vector<ColliderT*> colliders_;
  mutable std::vector<BodyT*> bodies_;
  mutable std::unordered_map<const SceneObject*, Member> bodyOf_;
  mutable std::size_t colliderHoles_ = 0;
  mutable std::size_t bodyHoles_ = 0;
  std::uint32_t nextSerial_ = 1;
  std::vector<BodyT*> colliderBodies_;
  std::vector<std::int32_t> colliderGroups_;
  bool bodiesKept_ = false;
  std::uint64_t bodiesAt_ = 0;
};

}  // namespace engine
