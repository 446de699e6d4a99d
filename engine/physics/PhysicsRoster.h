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
/// worlds each keep one.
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
    const auto slot = static_cast<std::size_t>(c.slot_);
    colliders_.erase(colliders_.begin() + static_cast<std::ptrdiff_t>(slot));
    for (std::size_t i = slot; i < colliders_.size(); ++i) colliders_[i]->slot_ = static_cast<int>(i);
    c.slot_ = -1;
    bodiesKept_ = false;
    return true;
  }
  /// Joins a body; a second body on one object is refused with a warning naming `kind`.
  void Add(BodyT& body, const char* kind) {
    auto [it, added] = bodyOf_.emplace(&body.gameObject(), &body);
    if (!added) {
      if (it->second != &body)
        Log::Warning("'" + body.name() + "' has a second " + kind + "; only the first one moves the object");
      return;
    }
    bodies_.push_back(&body);
    bodiesKept_ = false;
  }
  void Remove(BodyT& body) {
    auto it = bodyOf_.find(&body.gameObject());
    if (it == bodyOf_.end() || it->second != &body) return;
    bodyOf_.erase(it);
    std::erase(bodies_, &body);
    bodiesKept_ = false;
  }
  /// The live body on `object` or its nearest ancestor with one.
  BodyT* BodyOf(const SceneObject& object) const {
    if (bodyOf_.empty()) return nullptr;
    for (const SceneObject* o = &object; o; o = o->parent()) {
      auto it = bodyOf_.find(o);
      if (it != bodyOf_.end()) return it->second;
    }
    return nullptr;
  }
  const std::vector<ColliderT*>& colliders() const { return colliders_; }
  const std::vector<BodyT*>& bodies() const { return bodies_; }
  /// BodyOf each collider's object, in collider order. It depends only on who is in and on the
  /// parents, so it is kept until a collider or body joins or leaves or any parent changes.
  const std::vector<BodyT*>& colliderBodies() {
    if (!bodiesKept_ || bodiesAt_ != Transform::parentChanges()) {
      colliderBodies_.clear();
      for (ColliderT* c : colliders_) colliderBodies_.push_back(BodyOf(c->gameObject()));
      bodiesKept_ = true;
      bodiesAt_ = Transform::parentChanges();
    }
    return colliderBodies_;
  }

 private:
  std::vector<ColliderT*> colliders_;
  std::vector<BodyT*> bodies_;
  std::unordered_map<const SceneObject*, BodyT*> bodyOf_;
  std::uint32_t nextSerial_ = 1;
  std::vector<BodyT*> colliderBodies_;
  bool bodiesKept_ = false;
  std::uint64_t bodiesAt_ = 0;
};

}  // namespace engine
