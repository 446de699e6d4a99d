#include "game/devtools/Script2.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"

namespace game {
namespace {

bool IsSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }

/// Length of the quoted field starting at `start` (a quote), 0 when there is none: one or more
/// characters that are no quote or are a doubled quote, then the closing quote. The longest such
/// field wins, so a doubled quote at the end can still close it.
std::size_t QuotedLength(const std::string& line, std::size_t start) {
  std::size_t close = 0;  // the furthest quote that can close the field, 0 = none yet
  std::size_t i = start + 1;
  while (i < line.size()) {
    if (line[i] != '"') {
      ++i;
      continue;
    }
    if (i > start + 1) close = i;
    if (i + 1 < line.size() && line[i + 1] == '"') {
      i += 2;
      continue;
    }
    break;
  }
  return close ? close - start + 1 : 0;
}

std::string Unescape(std::string cell) {
  std::string out;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    out += cell[i];
    if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') ++i;
  }
  return out;
}

}  // namespace

TARMAC_REGISTER_COMPONENT(Script2, engine::Component)

void Script2::Describe(engine::ClassBuilder<Script2>& c) { c.Field("csvFile", &Script2::csvFile); }

std::vector<std::string> Script2::SplitCsvLine(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t p = 0;
  while (p < line.size()) {
    const char c = line[p];
    if (IsSeparator(c)) {
      fields.emplace_back();
      ++p;  // a comma ends the empty field; a line break is passed over
      continue;
    }
    std::size_t length = c == '"' ? QuotedLength(line, p) : 0;
    if (length) {
      fields.push_back(line.substr(p + 1, length - 2));
    } else {
      length = 0;
      while (p + length < line.size() && !IsSeparator(line[p + length])) ++length;
      fields.push_back(line.substr(p, length));
    }
    p += length;
    if (p < line.size() && line[p] == ',') ++p;
  }
  return fields;
}

Script2::Grid Script2::SplitCsvGrid(const std::string& csvText) {
  std::vector<std::vector<std::string>> lines;
  std::size_t from = 0;
  while (true) {
    const std::size_t end = csvText.find('\n', from);
    lines.push_back(SplitCsvLine(csvText.substr(from, end == std::string::npos ? std::string::npos : end - from)));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  std::size_t width = 0;
  for (const auto& fields : lines) width = std::max(width, fields.size());
  Grid grid(width + 1, std::vector<std::string>(lines.size() + 1));
  for (std::size_t row = 0; row < lines.size(); ++row)
    for (std::size_t column = 0; column < lines[row].size(); ++column)
      grid[column][row] = Unescape(lines[row][column]);
  return grid;
}

std::string Script2::DebugOutputGrid(const Grid& grid) {
  std::string text;
  const std::size_t rows = grid.empty() ? 0 : grid.front().size();
  for (std::size_t row = 0; row + 1 < rows; ++row) {
    for (std::size_t column = 0; column + 1 < grid.size(); ++column) text += grid[column][row] + "|";
    text += "\n";
  }
  engine::Log::Debug(text);
  return text;
}

}  // namespace game
