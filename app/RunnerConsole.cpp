/*
 * Constructing the console adds a sink to the engine's log; each log line then goes through
 * Format, and a non-empty result is written to the stream. The sink captures this object, so the
 * destructor has to remove it. The stream is held by reference and must outlive the console.
 */
#include "app/RunnerConsole.h"

#include <string>

#include "engine/core/PrintableText.h"

namespace app {

RunnerConsole::RunnerConsole(std::ostream& out, bool verbose) : out_(out), verbose_(verbose) {
  sinkId_ = engine::Log::AddSink([this](const engine::LogLine& line) {
    const std::string text = Format(line, verbose_);
    // Flushed per line so the log and the runner's own lines keep their order in a pipe.
    if (!text.empty()) out_ << text << std::endl;
  });
}

RunnerConsole::~RunnerConsole() { engine::Log::RemoveSink(sinkId_); }

std::string RunnerConsole::Format(const engine::LogLine& line, bool verbose) {
  const std::string text = engine::PrintableText::Escape(line.text);
  switch (line.level) {
    case engine::LogLevel::Debug:
      return verbose ? "debug: " + text : std::string();
    case engine::LogLevel::Info:
      return verbose || !IsEventTrace(text) ? text : std::string();
    case engine::LogLevel::Warning:
      return "warning: " + text;
    case engine::LogLevel::Error:
      return "error: " + text;
  }
  return text;
}

bool RunnerConsole::IsEventTrace(std::string_view text) {
  constexpr std::string_view kHead = "Call ";
  constexpr std::string_view kTail = " event.";
  // The size test stops the two parts from sharing one space: "Call event." has 11 characters,
  // fewer than 5 + 7, and is refused.
  return text.size() >= kHead.size() + kTail.size() && text.starts_with(kHead) && text.ends_with(kTail);
}

}  // namespace app
