/*
 * Passes each call on to one shared table of handlers that take no arguments.
 */
#include "game/core/EventManager.h"

namespace game {

// Built on first use, so subscribing works even during static initialisation; C++ makes that
// construction thread-safe.
EventTable<>& EventManager::table() {
  static EventTable<> events;
  return events;
}

void EventManager::StartListening(std::string_view eventName, const EventHandler<>& handler) {
  table().StartListening(eventName, handler);
}

void EventManager::StopListening(std::string_view eventName, const EventHandler<>& handler) {
  table().StopListening(eventName, handler);
}

void EventManager::Trigger(std::string_view eventName) { table().Trigger(eventName); }

bool EventManager::HasEvent(std::string_view eventName) { return table().HasEvent(eventName); }

int EventManager::ListenerCount(std::string_view eventName) { return table().ListenerCount(eventName); }

}  // namespace game
