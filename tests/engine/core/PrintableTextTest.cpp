/*
 * Checks that PrintableText::Escape makes control characters visible, leaves other text as it is
 * and shortens long input with a note of its full size.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/PrintableText.h"

namespace {

using engine::PrintableText;

TEST(PrintableText, ControlCharactersAreEscapedAndPlainTextStays) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"Ann & Bo", "Ann & Bo"},
      {"Zoë 🚗", "Zoë 🚗"},
      {"\x1b[2Jevil", "\\x1b[2Jevil"},
      {"a\nerror: forged", "a\\nerror: forged"},
      {"a\r\tb", "a\\r\\tb"},
      {std::string("nul\0bell\x07", 9), "nul\\x00bell\\x07"},
      {"del\x7f", "del\\x7f"},
      {"csi\xc2\x9b" "31m", "csi\\u009b31m"},
      {"back\\slash", "back\\slash"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    EXPECT_EQ(PrintableText::Escape(c.in), c.out);
    // Escaped text is already safe: a second pass changes nothing.
    EXPECT_EQ(PrintableText::Escape(c.out), c.out);
  }
}

TEST(PrintableText, ALongTextIsCutAtACharacterAndTellsItsSize) {
  EXPECT_EQ(PrintableText::Escape("abcdef", 3), "abc... (6 bytes)");
  EXPECT_EQ(PrintableText::Escape("abc", 3), "abc");
  // "ë" is two bytes: a cut inside it keeps neither.
  EXPECT_EQ(PrintableText::Escape("aëb", 2), "a... (4 bytes)");
  // The limit counts input bytes, not output: 200 escape bytes become four characters each, 800 in
  // all, plus the 15 of the suffix.
  EXPECT_EQ(PrintableText::Escape(std::string(300, '\x1b'), 200).size(), 200u * 4 + std::string("... (300 bytes)").size());
}

}  // namespace
