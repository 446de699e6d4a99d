#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/SignalBinding.h"

namespace engine {

/// An event of a control (a click, a value change): the designer-bound listeners from content
/// run first, in order, then the runtime listeners in the order they were added. Runtime
/// listeners have handles so one can be removed alone. A listener may add or remove listeners
/// while the signal runs: one added then first hears the next run, one removed hears nothing
/// more. Running it allocates nothing once its lists have grown.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;
  using Handle = int;

  Signal() = default;
  /// A copy (a copied control) has the same bindings and its own copies of the listeners.
  Signal(const Signal& other) : bindings(other.bindings), lastHandle_(other.lastHandle_) {
    for (const std::vector<Entry>* list : {&other.listeners_, &other.added_})
      for (const Entry& e : *list)
        if (e.handle) listeners_.push_back({e.handle, std::make_shared<Listener>(*e.listener)});
  }
  Signal& operator=(const Signal& other) {
    if (this != &other) {
      Signal copy(other);
      bindings = std::move(copy.bindings);
      listeners_ = std::move(copy.listeners_);
      added_.clear();
      lastHandle_ = copy.lastHandle_;
    }
    return *this;
  }
  ~Signal() {
    if (destroyed_) *destroyed_ = true;  // a listener freed the signal while it ran
  }

  Handle AddListener(Listener listener) {
    // While the signal runs, new listeners wait aside so the list being walked stays put.
    (running_ ? added_ : listeners_).push_back({++lastHandle_, std::make_shared<Listener>(std::move(listener))});
    return lastHandle_;
  }
  void RemoveListener(Handle handle) {
    std::erase_if(added_, [handle](const Entry& e) { return e.handle == handle; });
    if (!running_) {
      std::erase_if(listeners_, [handle](const Entry& e) { return e.handle == handle; });
      return;
    }
    for (Entry& e : listeners_)  // it may be the one running: it is erased when the run ends
      if (e.handle == handle) e.handle = 0;
  }
  /// Removes every runtime listener; designer bindings stay.
  void RemoveAllListeners() {
    added_.clear();
    if (!running_) return listeners_.clear();
    for (Entry& e : listeners_) e.handle = 0;
  }
  int listenerCount() const {
    return static_cast<int>(added_.size() + std::count_if(listeners_.begin(), listeners_.end(), [](const Entry& e) { return e.handle; }));
  }

  void Invoke(Args... args) {
    MethodArg dynamicArg = ToArg(args...);
    bool destroyed = false;
    Run run{this, destroyed, destroyed_};
    destroyed_ = &destroyed;
    ++running_;
    for (std::size_t i = 0; !destroyed && i < bindings.size(); ++i) bindings[i].Call(dynamicArg);
    const std::size_t count = destroyed ? 0 : listeners_.size();
    for (std::size_t i = 0; !destroyed && i < count; ++i) {
      if (!listeners_[i].handle) continue;
      // Held for the call: the listener may remove itself or free the signal.
      const std::shared_ptr<Listener> listener = listeners_[i].listener;
      (*listener)(args...);
    }
  }

  std::vector<SignalBinding> bindings;

 private:
  struct Entry {
    Handle handle;
    std::shared_ptr<Listener> listener;
  };
  /// Ends a run, also when a listener throws: the outermost one settles the lists; nothing is
  /// touched once a listener freed the signal (the runs around it learn of it too).
  struct Run {
    Signal* signal;
    bool& destroyed;
    bool* outer;
    ~Run() {
      if (destroyed) {
        if (outer) *outer = true;
        return;
      }
      signal->destroyed_ = outer;
      if (--signal->running_ == 0) signal->Settle();
    }
  };
  /// After the outermost run: drops the listeners removed during it, takes in the ones added.
  void Settle() {
    std::erase_if(listeners_, [](const Entry& e) { return e.handle == 0; });
    for (Entry& e : added_) listeners_.push_back(std::move(e));
    added_.clear();
  }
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
  std::vector<Entry> added_;
  int running_ = 0;
  /// The innermost run's flag, set when the signal is destroyed under it.
  bool* destroyed_ = nullptr;
  Handle lastHandle_ = 0;
};

}  // namespace engine
