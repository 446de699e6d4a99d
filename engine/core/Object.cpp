/*
 * Claims a registry slot on construction and gives it back on destruction; in between, liveness is
 * looked up in the registry, not stored here.
 */
#include "engine/core/Object.h"

#include "engine/core/ObjectRegistry.h"

namespace engine {

Object::Object() {
  auto handle = ObjectRegistry::Add(this);
  slot_ = handle.slot;
  generation_ = handle.generation;
}

Object::~Object() { ObjectRegistry::Remove(slot_, generation_); }

bool Object::alive() const { return ObjectRegistry::IsCurrent(slot_, generation_); }

void Object::Invalidate() { ObjectRegistry::Invalidate(slot_); }

}  // namespace engine
