#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Severity of a log line; sinks filter on it.
enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

/// One line as the sinks receive it.
struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
};

/// The engine's log: every line goes to each registered sink. With no sink registered,
/// warnings and errors go to standard error so nothing serious is lost silently.
class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);
  /// True when a line of this level reaches anyone (a sink, or standard error): a trace that
  /// costs a text to build each time is built only then.
  static bool Heard(LogLevel level);

  /// Registers a sink; the returned id removes it again.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  /// Name of a level as printed ("info", "warning", ...).
  static const char* LevelName(LogLevel level);
};

}  // namespace engine
