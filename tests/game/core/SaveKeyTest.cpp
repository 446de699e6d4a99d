/*
 * Checks that a save key's argument count is settled while compiling. The placeholders counted in
 * a pattern must match the number given to SaveKey, and Key accepts just that many arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/core/SaveKey.h"

namespace {

using game::SaveKey;

constexpr SaveKey<int, 2> kLevel{"level_unlocked_{}_{}", 0};
constexpr SaveKey<std::string_view, 3> kPart{"owned_vehicle_{}_mod_{}_part_{}", "#FFFFFF"};

/// Whether `Key` can be called on the family with these arguments.
template <class K, class... A>
constexpr bool Builds = requires(const K& key, const A&... args) { key.Key(args...); };

// static_assert does the checking, so a wrong count stops the build instead of failing at run
// time.
TEST(SaveKey, APatternsPlaceholdersAreCountedWhileCompiling) {
  static_assert(game::KeyPlaceholders("money") == 0);
  static_assert(game::KeyPlaceholders("owned_vehicle_{}_{}") == 2);
  static_assert(game::KeyPlaceholders("owned_vehicle_{}_lights_color_") == 1);
  static_assert(game::KeyPlaceholders("{}{}") == 2);
  // A stray brace is text, not a placeholder.
  static_assert(game::KeyPlaceholders("a_{_}") == 0);
}

TEST(SaveKey, ACallWithTooFewOrTooManyArgumentsDoesNotCompile) {
  static_assert(Builds<decltype(kLevel), int, int>);
  // Builds turns a call that would not compile into false, so the refusal itself can be asserted.
  static_assert(!Builds<decltype(kLevel), int>);
  static_assert(!Builds<decltype(kLevel), int, int, int>);
  static_assert(Builds<decltype(kPart), int, std::string, int>);
  static_assert(!Builds<decltype(kPart), int, std::string>);
  // A negative number keeps its sign, giving "_-1".
  EXPECT_EQ(kLevel.Key(1, -1), "level_unlocked_1_-1");
  EXPECT_EQ(kPart.Key(0, std::string("Bumper"), 2), "owned_vehicle_0_mod_Bumper_part_2");
}

}  // namespace
