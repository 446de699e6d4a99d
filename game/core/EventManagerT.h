#pragma once
#include <string_view>

#include "game/core/EventHandler.h"
#include "game/core/EventTable.h"

namespace game {

/// The typed twin of EventManager: handlers take one argument of type T. Each T has a table of
/// its own, unrelated to the untyped bus even for the same event name.
template <class T>
class EventManagerT {
 public:
  static void StartListening(std::string_view eventName, const EventHandler<T>& handler) {
    table().StartListening(eventName, handler);
  }
  /// Removes the last occurrence of an equal handler; unknown names and handlers change nothing.
  static void StopListening(std::string_view eventName, const EventHandler<T>& handler) {
    table().StopListening(eventName, handler);
  }
  /// Logs "Call <name> event." and calls each handler with `arg`.
  static void Trigger(std::string_view eventName, T arg) { table().Trigger(eventName, arg); }
  static bool HasEvent(std::string_view eventName) { return table().HasEvent(eventName); }
  static int ListenerCount(std::string_view eventName) { return table().ListenerCount(eventName); }

 private:
  static EventTable<T>& table() {
    static EventTable<T> events;
    return events;
  }
};

}  // namespace game
