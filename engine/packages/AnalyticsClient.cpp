/*
 * Static functions share one process-wide record holding configuration, session count and key.
 * StartSession marks it started, and from then on LogEvent hands events to Analytics::CustomEvent.
 * The log switch and level affect only the informational messages; the warnings about refused
 * calls are written regardless.
 */
#include "engine/packages/AnalyticsClient.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"

namespace engine {

AnalyticsClient::State& AnalyticsClient::state() {
  static State s;
  return s;
}

void AnalyticsClient::SetCrashReportingEnabled(bool enabled) { state().crashReporting = enabled; }
void AnalyticsClient::SetLogEnabled(bool enabled) { state().log = enabled; }
void AnalyticsClient::SetLogLevel(AnalyticsLogLevel level) { state().level = level; }

void AnalyticsClient::StartSession(std::string_view apiKey) {
  State& s = state();
  if (apiKey.empty()) {
    Log::Warning("Analytics client: start without an API key ignored");
    return;
  }
  // A repeated start replaces the key and raises the count, without clearing the configuration.
  s.key = std::string(apiKey);
  s.started = true;
  ++s.sessions;
  // Both the switch and the level must allow the message. At the default level Warning (3), the
  // test 3 <= 2 fails, so SetLogEnabled(true) alone prints nothing here.
  if (s.log && s.level <= AnalyticsLogLevel::Info) Log::Debug("Analytics client: session " + std::to_string(s.sessions) + " started");
}

void AnalyticsClient::LogEvent(const std::string& name, std::map<std::string, std::string> params) {
  if (!state().started) {
    Log::Warning("Analytics client: event \"" + name + "\" before the session started dropped");
    return;
  }
  if (state().log && state().level <= AnalyticsLogLevel::Verbose) Log::Debug("Analytics client: event " + name);
  Analytics::CustomEvent(name, std::move(params));
}

bool AnalyticsClient::isStarted() { return state().started; }
int AnalyticsClient::sessionCount() { return state().sessions; }
bool AnalyticsClient::crashReportingEnabled() { return state().crashReporting; }
bool AnalyticsClient::logEnabled() { return state().log; }
AnalyticsLogLevel AnalyticsClient::logLevel() { return state().level; }
bool AnalyticsClient::StartedWithKey(std::string_view apiKey) { return state().started && state().key == apiKey; }
// Assigning a fresh State also zeroes the session count.
void AnalyticsClient::Reset() { state() = State{}; }

}  // namespace engine
