#pragma once
#include <cstring>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

/// A listener of the event bus: one method of one object. Two handlers are equal when they name
/// the same method on the same object, so the subscriber can remove exactly what it added by
/// building the handler again (`{this, &Counter::Redraw}`). A handler on an engine object also
/// remembers it weakly: once that object is destroyed the handler is dead and is not called.
template <class... Args>
class EventHandler {
 public:
  /// Binds `method` (of `object`'s class or one of its bases) to `object`.
  template <class C, class M>
    requires std::is_base_of_v<M, C>
  EventHandler(C* object, void (M::*method)(Args...)) {
    M* target = object;
    object_ = static_cast<void*>(target);
    static_assert(sizeof(method) <= sizeof(method_), "member function pointer larger than expected");
    std::memcpy(method_, &method, sizeof(method));
    call_ = &Call<M>;
    if constexpr (std::is_base_of_v<engine::Object, M>) {
      guarded_ = true;
      guard_ = static_cast<engine::Object*>(target);
    }
  }

  /// Calls the method on the object.
  void operator()(Args... args) const { call_(object_, method_, args...); }

  /// False once the engine object the handler is bound to has been destroyed.
  bool alive() const { return !guarded_ || static_cast<bool>(guard_); }

  /// Same object, same method.
  bool operator==(const EventHandler& other) const {
    return object_ == other.object_ && call_ == other.call_ && std::memcmp(method_, other.method_, sizeof(method_)) == 0;
  }

 private:
  using Thunk = void (*)(void*, const unsigned char*, Args...);

  template <class M>
  static void Call(void* object, const unsigned char* bytes, Args... args) {
    void (M::*method)(Args...) = nullptr;
    std::memcpy(&method, bytes, sizeof(method));
    (static_cast<M*>(object)->*method)(args...);
  }

  void* object_ = nullptr;
  /// The member function pointer's bytes; zero-filled so equal pointers compare equal.
  alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
  /// One thunk per class, so methods of different classes never compare equal.
  Thunk call_ = nullptr;
  engine::Ref<engine::Object> guard_;
  bool guarded_ = false;
};

}  // namespace game
