#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// Reading the runner's words: command lines split into arguments, and numbers given as text.
/// Everything is strict: "12x", "" or an out-of-range value is refused rather than half-read.
class RunnerText {
 public:
  /// Splits a line at blanks; "double quotes" keep blanks inside one argument (labels).
  /// False with `error` set when a quote is left open.
  static bool Split(std::string_view line, std::vector<std::string>& words, std::string& error);
  /// A whole decimal number within [min, max].
  static bool ToInt(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& value);
  /// A finite decimal number within [min, max].
  static bool ToNumber(std::string_view text, double min, double max, double& value);
};

}  // namespace app
