#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Object;

/// The table behind Ref<T>: slot -> (object, generation). Single-threaded like the whole engine.
class ObjectRegistry {
 public:
  struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
  };

  static Handle Add(Object* object);
  /// Bumps the generation: handles issued before read null from now on.
  static void Invalidate(std::uint32_t slot);
  /// Frees the slot for reuse (the object's memory is going away).
  static void Remove(std::uint32_t slot, std::uint32_t generation);
  static Object* Lookup(std::uint32_t slot, std::uint32_t generation) {
    auto& e = Entries();
    if (slot >= e.size()) return nullptr;
    const Entry& entry = e[slot];
    return entry.generation == generation ? entry.object : nullptr;
  }
  static bool IsCurrent(std::uint32_t slot, std::uint32_t generation) { return Lookup(slot, generation) != nullptr; }
  /// Grows with every Invalidate and Remove, the only calls that take an object from its slot:
  /// while it stands, a handle reads what it read before (Add fills a slot only under a
  /// generation no earlier handle has, so a handle that read null goes on reading null).
  static std::uint64_t drops() { return drops_; }
  /// Number of slots holding a live object (tests check for leaks).
  static std::size_t liveCount();

 private:
  struct Entry {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  // Defined here so that Lookup, on the path of every Ref read, inlines whole.
  static std::vector<Entry>& Entries() {
    static std::vector<Entry> entries(1);  // slot 0 is never used: a default Ref is null
    return entries;
  }
  static std::vector<std::uint32_t>& FreeSlots();
  // Not function-local: read on every kept pointer's check, so without a guard.
  static inline std::uint64_t drops_ = 0;
};

}  // namespace engine
