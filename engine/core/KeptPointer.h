#pragma once
#include <cstdint>

#include "engine/core/ObjectRegistry.h"
#include "engine/core/Ref.h"

namespace engine {

/// What a Ref read when last looked up, for a caller that reads the same Ref every frame: while
/// the registry dropped nothing since and the Ref is still the handle looked up, the lookup would
/// give that very target, so it is not made. The handle is kept beside the pointer so the check
/// reads neither the registry's entry nor the target.
template <class T>
class KeptPointer {
 public:
  /// `ref`'s target, or nullptr, exactly as `ref.get()`.
  T* get(const Ref<T>& ref) { return holds(ref) ? target_ : Look(ref); }
  /// `ref`'s target while the one kept is sure to be it, else nullptr (also for a null target):
  /// for a quick way that takes no lookup.
  T* ifKept(const Ref<T>& ref) const { return holds(ref) ? target_ : nullptr; }

 private:
  /// Whether the target kept is the one `ref` reads now.
  bool holds(const Ref<T>& ref) const { return at_ == ObjectRegistry::drops() && ref.SameHandle(handle_); }
  /// The lookup, kept out of line so the check stays light where it is inlined.
  [[gnu::noinline]] T* Look(const Ref<T>& ref) {
    target_ = ref.get();
    handle_ = ref;
    at_ = ObjectRegistry::drops();
    return target_;
  }

  T* target_ = nullptr;
  Ref<T> handle_;
  /// The registry's drop count at the lookup; none matches before the first.
  std::uint64_t at_ = ~std::uint64_t{0};
};

}  // namespace engine
