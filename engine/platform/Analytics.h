#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {

/// Custom analytics events the game sends; headless runs record them for tests and the runner.
class Analytics {
 public:
  /// One event as sent.
  struct Event {
    std::string name;
    std::map<std::string, std::string> params;
  };

  /// Sends a named event with optional parameters.
  static void CustomEvent(const std::string& name, std::map<std::string, std::string> params = {});
  /// Every event since the last Reset, in order.
  static const std::vector<Event>& events();
  /// Forgets the recorded events (tests).
  static void Reset();

 private:
  static std::vector<Event>& recorded();
};

}  // namespace engine
