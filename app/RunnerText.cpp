/*
 * Splits command lines into words and reads numbers strictly. The number readers write their
 * result only on success, so a caller's value survives a refusal.
 */
#include "app/RunnerText.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

bool RunnerText::Split(std::string_view line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    std::string word;
    // A quote counts only at the start of a word: ab"c d" splits into ab"c and d". An empty pair
    // of quotes yields an empty word.
    if (line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) {
        error = "a quote is not closed";
        return false;
      }
      word = std::string(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      while (i < line.size() && !IsBlank(line[i])) word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return true;
}

bool RunnerText::ToInt(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& value) {
  std::int64_t parsed = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
  // Comparing ptr with end refuses leftovers: "12x" stops at the x.
  if (text.empty() || ec != std::errc() || ptr != end || parsed < min || parsed > max) return false;
  value = parsed;
  return true;
}

bool RunnerText::ToNumber(std::string_view text, double min, double max, double& value) {
  double parsed = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
  // NaN would slip through both range comparisons, which are false for it, so finiteness is tested
  // separately.
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(parsed) || parsed < min || parsed > max) {
    return false;
  }
  value = parsed;
  return true;
}

}  // namespace app
