#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/EventHandler.h"

namespace game {

/// One table of named events, shared by the untyped bus and each typed one. A name's handler
/// list is never changed in place: every subscription swaps in a new list, so a trigger walks
/// the complete list it found even when its handlers subscribe or unsubscribe meanwhile.
template <class... Args>
class EventTable {
 public:
  using Handler = EventHandler<Args...>;

  /// Appends `handler` to the list of `eventName` (a handler may be in a list several times).
  void StartListening(std::string_view eventName, const Handler& handler) {
    std::lock_guard lock(mutex_);
    auto it = table_.find(eventName);
    if (it == table_.end()) it = table_.emplace(std::string(eventName), std::make_shared<const List>()).first;
    auto next = std::make_shared<List>(*it->second);
    next->push_back(handler);
    it->second = std::move(next);
  }

  /// Removes the most recently added occurrence of `handler`; the name goes once its list is empty.
  void StopListening(std::string_view eventName, const Handler& handler) {
    std::lock_guard lock(mutex_);
    auto it = table_.find(eventName);
    if (it == table_.end()) return;
    const List& list = *it->second;
    auto found = std::find(list.rbegin(), list.rend(), handler);
    if (found == list.rend()) return;
    auto next = std::make_shared<List>(list);
    next->erase(next->begin() + (list.rend() - found - 1));
    if (next->empty()) table_.erase(it);
    else it->second = std::move(next);
  }

  /// Logs the trigger, then calls the handlers found now in subscription order. A handler's
  /// exception ends the dispatch and reaches the caller.
  void Trigger(std::string_view eventName, Args... args) {
    engine::Log::Info("Call " + std::string(eventName) + " event.");
    std::shared_ptr<const List> list;
    {
      std::lock_guard lock(mutex_);
      auto it = table_.find(eventName);
      if (it == table_.end()) return;
      list = it->second;
    }
    for (const Handler& handler : *list) {
      if (handler.alive()) handler(args...);
      else if (StillListening(eventName, handler))
        engine::Log::Warning("Event \"" + std::string(eventName) +
                             "\": a handler of a destroyed object was skipped (it never stopped listening)");
    }
  }

  /// True while `eventName` has at least one handler.
  bool HasEvent(std::string_view eventName) const {
    std::lock_guard lock(mutex_);
    return table_.find(eventName) != table_.end();
  }

  /// Handlers subscribed under `eventName`, repeats counted.
  int ListenerCount(std::string_view eventName) const {
    std::lock_guard lock(mutex_);
    auto it = table_.find(eventName);
    return it == table_.end() ? 0 : static_cast<int>(it->second->size());
  }

 private:
  using List = std::vector<Handler>;

  /// Whether `handler` is in the current list of `eventName`: a listener destroyed during a
  /// dispatch has left it when it stopped listening, so only one that never did is a leak.
  bool StillListening(std::string_view eventName, const Handler& handler) const {
    std::lock_guard lock(mutex_);
    auto it = table_.find(eventName);
    return it != table_.end() && std::find(it->second->begin(), it->second->end(), handler) != it->second->end();
  }

  /// Serialises subscribing and unsubscribing; a trigger holds it only to find its list.
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const List>, std::less<>> table_;
};

}  // namespace game
