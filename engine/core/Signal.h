#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/SignalBinding.h"

namespace engine {

/// An event of a control (a click, a value change): the designer-bound listeners from content
/// run first, in order, then the runtime listeners in the order they were added. Runtime
/// listeners have handles so one can be removed alone.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;
  using Handle = int;

  Handle AddListener(Listener listener) {
    listeners_.push_back({++lastHandle_, std::move(listener)});
    return lastHandle_;
  }
  void RemoveListener(Handle handle) {
    std::erase_if(listeners_, [handle](const Entry& e) { return e.handle == handle; });
  }
  /// Removes every runtime listener; designer bindings stay.
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) {
    MethodArg dynamicArg = ToArg(args...);
    auto bindingsCopy = bindings;
    for (const SignalBinding& b : bindingsCopy) b.Call(dynamicArg);
    // Listeners may add or remove listeners while they run: walk a copy.
    auto copy = listeners_;
    for (auto& e : copy) e.listener(args...);
  }

  std::vector<SignalBinding> bindings;

 private:
  struct Entry {
    Handle handle;
    Listener listener;
  };
  static MethodArg ToArg() { return {}; }
  template <class A>
  static MethodArg ToArg(const A& a) {
    if constexpr (std::is_same_v<A, bool>) return a;
    else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>) return static_cast<int>(a);
    else if constexpr (std::is_floating_point_v<A>) return static_cast<float>(a);
    else if constexpr (std::is_convertible_v<A, std::string>) return std::string(a);
    else return {};
  }
  std::vector<Entry> listeners_;
  Handle lastHandle_ = 0;
};

}  // namespace engine
