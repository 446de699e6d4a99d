#pragma once
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/platform/Preferences.h"

namespace game {

/// How many "{}" placeholders a key pattern holds.
constexpr std::size_t KeyPlaceholders(std::string_view pattern) {
  std::size_t count = 0;
  for (std::size_t at = pattern.find("{}"); at != std::string_view::npos; at = pattern.find("{}", at + 2)) ++count;
  return count;
}

/// One family of preference keys: a pattern whose `N` "{}" placeholders take the operation's
/// arguments, the value type (int, float or text) and the default a read gives for a key that
/// was never written. Numbers go in as plain decimals ("-1" for slot -1), names unchanged,
/// floats as their shortest text of at most 7 significant digits with "." (1E+07 past 7 digits).
/// A pattern with another number of placeholders than `N`, or a call with another number of
/// arguments, does not compile.
template <class T, std::size_t N = 0>
class SaveKey {
 public:
  /// What a read returns: text families read std::string.
  using Value = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;

  consteval SaveKey(std::string_view pattern, T defaultValue) : pattern_(pattern), default_(defaultValue) {
    if (KeyPlaceholders(pattern) != N) throw "the pattern's placeholders differ from the family's argument count";
  }

  /// The key text for these arguments, one per placeholder, in order.
  template <class... A>
    requires(sizeof...(A) == N)
  std::string Key(const A&... args) const {
    std::string key;
    key.reserve(pattern_.size() + 8 * sizeof...(A));
    std::size_t from = 0;
    [[maybe_unused]] auto next = [&](const auto& arg) {
      const std::size_t at = pattern_.find("{}", from);
      key.append(pattern_.substr(from, at - from));
      Append(key, arg);
      from = at + 2;
    };
    (next(args), ...);
    key.append(pattern_.substr(from));
    return key;
  }

  /// Reads the key with the family's default.
  template <class... A>
    requires(sizeof...(A) == N)
  Value Get(const A&... args) const {
    return GetOr(default_, args...);
  }

  /// Reads the key with another default (families whose default depends on the arguments).
  template <class... A>
    requires(sizeof...(A) == N)
  Value GetOr(T defaultValue, const A&... args) const {
    auto& store = engine::Preferences::Current();
    const std::string key = Key(args...);
    if constexpr (std::is_same_v<T, int>) return store.GetInt(key, defaultValue);
    else if constexpr (std::is_same_v<T, float>) return store.GetFloat(key, defaultValue);
    else return store.GetString(key, defaultValue);
  }

  template <class... A>
    requires(sizeof...(A) == N)
  void Set(T value, const A&... args) const {
    auto& store = engine::Preferences::Current();
    const std::string key = Key(args...);
    if constexpr (std::is_same_v<T, int>) store.SetInt(key, value);
    else if constexpr (std::is_same_v<T, float>) store.SetFloat(key, value);
    else store.SetString(key, value);
  }

  constexpr T defaultValue() const { return default_; }
  constexpr std::string_view pattern() const { return pattern_; }

 private:
  static void Append(std::string& key, int n) { key += std::to_string(n); }
  static void Append(std::string& key, std::string_view name) { key.append(name); }
  static void Append(std::string& key, const std::string& name) { key.append(name); }
  static void Append(std::string& key, const char* name) { key.append(name); }
  static void Append(std::string& key, float f) {
    char text[32];
    char* end = std::to_chars(text, text + sizeof text, f, std::chars_format::general, 7).ptr;
    for (char* c = text; c != end; ++c)
      if (*c == 'e') *c = 'E';
    key.append(text, end);
  }

  std::string_view pattern_;
  T default_;
};

}  // namespace game
