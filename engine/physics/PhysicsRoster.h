#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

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
    return true;
  }
  /// Takes a collider out; false when it was not in.
  bool Remove(ColliderT& c) {
    if (c.slot_ < 0) return false;
    const auto slot = static_cast<std::size_t>(c.slot_);
    colliders_.erase(colliders_.begin() + static_cast<std::ptrdiff_t>(slot));
    for (std::size_t i = slot; i < colliders_.size(); ++i) colliders_[i]->slot_ = static_cast<int>(i);
    c.slot_ = -1;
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
  }
  void Remove(BodyT& body) {
    auto it = bodyOf_.find(&body.gameObject());
    if (it == bodyOf_.end() || it->second != &body) return;
    bodyOf_.erase(it);
    std::erase(bodies_, &body);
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

 private:
  std::vector<ColliderT*> colliders_;
  std::vector<BodyT*> bodies_;
  std::unordered_map<const SceneObject*, BodyT*> bodyOf_;
  std::uint32_t nextSerial_ = 1;
};

}  // namespace engine
