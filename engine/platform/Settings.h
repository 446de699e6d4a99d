#pragma once
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The build's settings as text by name: server addresses, keys, the application's identity.
/// Layered: the "settings" object of content/project.json, then the JSON file named by the
/// TARMAC_SETTINGS environment variable, then Set (the runner's --set NAME=VALUE). Values can
/// be secrets, so they are never written to the log; only names are.
class Settings {
 public:
  /// Reads the project file and then the TARMAC_SETTINGS file over it, replacing the values
  /// held so far. A project file that cannot be read keeps the previous values (false); an
  /// override file that cannot be read is skipped, with a log line either way.
  static bool Load(const std::string& projectJsonPath);
  /// Sets one value over whatever the files said. An empty name is refused.
  static void Set(std::string_view name, std::string_view value);
  /// The value, or "" when the name is unknown.
  static std::string Get(std::string_view name);
  /// The value as a decimal integer; `defaultValue` when unknown or not a whole number.
  static int GetInt(std::string_view name, int defaultValue = 0);
  /// True when the name has a non-empty value (a server address is configured, say).
  static bool Has(std::string_view name);
  /// Forgets every value (tests).
  static void Reset();

 private:
  using Values = std::map<std::string, std::string, std::less<>>;
  static Values& values();
  /// Copies the text, number and flag settings of one file over `into`; false (and `into`
  /// untouched) when the file cannot be read or is not JSON of the expected shape.
  static bool ReadFile(const std::string& path, bool projectFile, Values& into);
};

}  // namespace engine
