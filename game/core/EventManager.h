#pragma once
#include <string_view>

#include "game/core/EventHandler.h"
#include "game/core/EventTable.h"

namespace game {

/// The process-wide bus of named events without payload. Listeners subscribe when enabled and
/// remove the same handler when disabled; a trigger calls the handlers subscribed at that moment,
/// at once, in the order they were added, and logs "Call <name> event." every time.
/// Scene loads do not clear it.
class EventManager {
 public:
  static void StartListening(std::string_view eventName, const EventHandler<>& handler);
  /// Removes the last occurrence of an equal handler; unknown names and handlers change nothing.
  static void StopListening(std::string_view eventName, const EventHandler<>& handler);
  static void Trigger(std::string_view eventName);
  /// True while the name has handlers (tests and diagnostics).
  static bool HasEvent(std::string_view eventName);
  static int ListenerCount(std::string_view eventName);

 private:
  static EventTable<>& table();
};

}  // namespace game
