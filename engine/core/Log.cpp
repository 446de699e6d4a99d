/*
 * Passes each line to the registered sinks in order of registration, or warnings and errors to
 * stderr when there are none. The list and the id counter are process-wide and unlocked.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {

struct SinkEntry {
  int id;
  Log::Sink sink;
};

// Built on first use, so logging works even from another file's static initializers.
std::vector<SinkEntry>& Sinks() {
  static std::vector<SinkEntry> sinks;
  return sinks;
}

int& NextId() {
  static int next = 1;
  return next;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  auto& sinks = Sinks();
  if (sinks.empty()) {
    if (level >= LogLevel::Warning) {
      std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
    return;
  }
  LogLine line{level, std::string(text)};
  // A sink may remove itself while the line is delivered; walk a copy.
  auto copy = sinks;
  for (auto& entry : copy) entry.sink(line);
}

// Must mirror the conditions in Write, or callers would skip lines that it prints.
bool Log::Heard(LogLevel level) { return !Sinks().empty() || level >= LogLevel::Warning; }

int Log::AddSink(Sink sink) {
  int id = NextId()++;
  Sinks().push_back({id, std::move(sink)});
  return id;
}

// An unknown id removes nothing.
void Log::RemoveSink(int id) {
  auto& sinks = Sinks();
  std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

}  // namespace engine
