#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

/// Collects every log line written while it lives; tests read what was logged.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  /// True when some line contains the text.
  bool Contains(std::string_view text) const;
  /// How many lines equal the text exactly.
  int Count(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  int sinkId_;
  std::vector<LogLine> lines_;
};

}  // namespace engine
