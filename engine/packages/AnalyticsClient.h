#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/packages/AnalyticsLogLevel.h"

namespace engine {

/// The analytics service's client: configured, then started with the game's API key (a
/// setting, never logged). Events sent through it after the start are recorded by the engine's
/// Analytics like every custom event; before the start they are logged and dropped.
class AnalyticsClient {
 public:
  static void SetCrashReportingEnabled(bool enabled);
  static void SetLogEnabled(bool enabled);
  static void SetLogLevel(AnalyticsLogLevel level);
  /// Starts a session; an empty key is logged and starts nothing. Starting again (a new entry
  /// into the garage) opens a new session.
  static void StartSession(std::string_view apiKey);
  static void LogEvent(const std::string& name, std::map<std::string, std::string> params = {});

  static bool isStarted();
  static int sessionCount();
  static bool crashReportingEnabled();
  static bool logEnabled();
  static AnalyticsLogLevel logLevel();
  /// Whether the key of the running session is `apiKey` (the key itself is not readable).
  static bool StartedWithKey(std::string_view apiKey);
  /// Not started, default configuration (tests).
  static void Reset();

 private:
  struct State {
    bool crashReporting = false;
    bool log = false;
    AnalyticsLogLevel level = AnalyticsLogLevel::Warning;
    bool started = false;
    int sessions = 0;
    std::string key;
  };
  static State& state();
};

}  // namespace engine
