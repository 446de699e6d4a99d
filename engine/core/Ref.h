#pragma once
#include <bit>
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {

/// A weak, generation-checked handle to an Object. It reads null as soon as its target is
/// destroyed, so it is safe to keep in statics, caches and fields that outlive their target.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Set(target); }
  Ref(T& target) { Set(&target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Set(static_cast<T*>(other.get()));
  }

  /// The target, or nullptr when there is none or it was destroyed.
  T* get() const {
    if (slot_ == 0) return nullptr;
    Object* o = ObjectRegistry::Lookup(slot_, generation_);
    return o ? static_cast<T*>(o) : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  void reset() { slot_ = 0; generation_ = 0; }
  /// Whether both are the very same handle, whether or not its target is still alive: what a
  /// kept pointer checks so it need not look the handle up.
  /// Both halves are told in one compare of the whole handle.
  bool SameHandle(const Ref& other) const {
    return std::bit_cast<std::uint64_t>(*this) == std::bit_cast<std::uint64_t>(other);
  }

 private:
  void Set(T* target) {
    if (!target) {
      reset();
      return;
    }
    const Object* o = target;
    slot_ = o->slot();
    generation_ = o->generation();
  }

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
