#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Text from outside the game (a server's reply, another player's name, a link) made safe to
/// print on a terminal or write to the log: control characters cannot move the cursor, clear
/// the screen or start a line of their own.
class PrintableText {
 public:
  /// `text` with every C0 control character, DEL and the C1 controls (U+0080 to U+009F)
  /// written as an escape: "\n", "\r", "\t", else "\xHH" (or "\u00HH" for C1). Backslashes stay
  /// as they are, so escaping twice changes nothing. With `maxBytes`, at most that many bytes
  /// of `text` are kept (never half a UTF-8 character) and "... (N bytes)" tells the whole size.
  static std::string Escape(std::string_view text, std::size_t maxBytes = std::string_view::npos);
};

}  // namespace engine
