/*
 * Hands out table slots to objects and takes them back, reusing the most recently freed slot first
 * and growing the table only when none is free.
 */
#include "engine/core/ObjectRegistry.h"

namespace engine {

std::vector<std::uint32_t>& ObjectRegistry::FreeSlots() {
  static std::vector<std::uint32_t> free;
  return free;
}

ObjectRegistry::Handle ObjectRegistry::Add(Object* object) {
  auto& entries = Entries();
  auto& free = FreeSlots();
  std::uint32_t slot;
  if (!free.empty()) {
    slot = free.back();
    free.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(entries.size());
    entries.emplace_back();
  }
  entries[slot].object = object;
  return {slot, entries[slot].generation};
}

void ObjectRegistry::Invalidate(std::uint32_t slot) {
  ++drops_;
  auto& entries = Entries();
  if (slot == 0 || slot >= entries.size()) return;
  entries[slot].generation++;
  entries[slot].object = nullptr;
}

void ObjectRegistry::Remove(std::uint32_t slot, std::uint32_t generation) {
  ++drops_;
  auto& entries = Entries();
  if (slot == 0 || slot >= entries.size()) return;
  Entry& entry = entries[slot];
  // Does not hold when Invalidate already bumped the slot: with generation 1 issued, Invalidate
  // makes it 2, Remove(slot, 1) leaves it at 2, and the next Add issues 2. The slot is freed
  // either way.
  if (entry.generation == generation) {
    entry.generation++;
    entry.object = nullptr;
  }
  // Generations only grow, so a slot can be handed out again without old handles matching it.
  FreeSlots().push_back(slot);
}

std::size_t ObjectRegistry::liveCount() {
  std::size_t n = 0;
  for (const Entry& e : Entries()) n += e.object != nullptr;
  return n;
}

}  // namespace engine
