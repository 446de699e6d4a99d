#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// A developer's CSV reader. Nothing in the game calls it; its text field is not read.
class Script2 : public engine::Component {
  TARMAC_COMPONENT(Script2)
 public:
  /// Cells by column, then row: grid[column][row]. Unset cells are empty.
  using Grid = std::vector<std::vector<std::string>>;

  /// Not read.
  std::string csvFile;

  static void Describe(engine::ClassBuilder<Script2>& c);

  /// The fields of one line: empty (before a comma, carriage return or line feed), quoted
  /// (quotes dropped, doubled quotes kept doubled) or an unquoted run; each may end in a comma.
  static std::vector<std::string> SplitCsvLine(const std::string& line);
  /// The text's lines (split at line feeds) as a grid with one spare column and row; every
  /// doubled quote of a cell becomes one.
  static Grid SplitCsvGrid(const std::string& csvText);
  /// Each row but the spare one as its cells (but the spare one) each followed by "|", a line
  /// feed after each row, written to the log; returns the text.
  static std::string DebugOutputGrid(const Grid& grid);
};

}  // namespace game
