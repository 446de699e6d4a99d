/*
 * Logs each event and appends it to one list shared by the whole process, which grows until Reset.
 */
#include "engine/platform/Analytics.h"

#include "engine/core/Log.h"

namespace engine {

std::vector<Analytics::Event>& Analytics::recorded() {
  static std::vector<Event> events;
  return events;
}

void Analytics::CustomEvent(const std::string& name, std::map<std::string, std::string> params) {
  Log::Debug("Analytics event: " + name);
  recorded().push_back({name, std::move(params)});
}

// This is the live list, so later events and Reset show through the reference.
const std::vector<Analytics::Event>& Analytics::events() { return recorded(); }

void Analytics::Reset() { recorded().clear(); }

}  // namespace engine
