/*
 * Collects settings from JSON files and direct calls into one process-wide map of text values.
 * Load builds the layers in a local map and swaps it in only after the project file was read, so a
 * failed load changes nothing. Because a successful load replaces the whole map, Set calls must
 * come after it to last.
 */
#include "engine/platform/Settings.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

Settings::Values& Settings::values() {
  static Values values;
  return values;
}

bool Settings::ReadFile(const std::string& path, bool projectFile, Values& into) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error("Settings: cannot read " + path);
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  // With exceptions turned off, bad JSON comes back as a discarded value, which is tested next.
  nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Log::Error("Settings: " + path + " is not a JSON object; its settings were not applied");
    return false;
  }
  // The project file keeps its settings in "settings"; an override file may be a bare object
  // of settings or a project-shaped file with the same member.
  bool hasMember = json.contains("settings");
  if (projectFile && !hasMember) return true;
  const nlohmann::json& settings = hasMember ? json["settings"] : json;
  if (!settings.is_object()) {
    Log::Error("Settings: \"settings\" in " + path + " is not an object; its settings were not applied");
    return false;
  }
  Values read;
  for (const auto& [name, value] : settings.items()) {
    if (value.is_string()) {
      read[name] = value.get<std::string>();
    } else if (value.is_number() || value.is_boolean()) {
      // Numbers and flags become their JSON text: 8080 is "8080" and true is "true".
      read[name] = value.dump();
    } else {
      // A skipped entry does not erase the name, so a null in the override file leaves the
      // project's value standing.
      Log::Warning("Settings: \"" + name + "\" in " + path + " is not a text, number or flag; ignored");
    }
  }
  for (auto& [name, value] : read) into[name] = std::move(value);
  return true;
}

bool Settings::Load(const std::string& projectJsonPath) {
  Values loaded;
  if (!ReadFile(projectJsonPath, true, loaded)) return false;
  if (const char* overridePath = std::getenv("TARMAC_SETTINGS"); overridePath != nullptr && *overridePath != '\0') {
    // The result is ignored on purpose: the project's settings still apply without the override.
    ReadFile(overridePath, false, loaded);
  }
  values() = std::move(loaded);
  return true;
}

void Settings::Set(std::string_view name, std::string_view value) {
  if (name.empty()) {
    Log::Error("Settings: a setting needs a name (NAME=VALUE)");
    return;
  }
  values().insert_or_assign(std::string(name), std::string(value));
}

std::string Settings::Get(std::string_view name) {
  auto& all = values();
  auto it = all.find(name);
  return it == all.end() ? std::string() : it->second;
}

// The whole text must be one number in int range. "+5" gives 5, since from_chars itself takes no
// plus sign; "+-5", "12px", " 7" and 99999999999 give the default.
int Settings::GetInt(std::string_view name, int defaultValue) {
  std::string text = Get(name);
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (end - begin > 1 && *begin == '+' && begin[1] >= '0' && begin[1] <= '9') ++begin;
  int value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end || begin == end) return defaultValue;
  return value;
}

// A name set to empty text counts as absent, so an override can switch a setting off with "".
bool Settings::Has(std::string_view name) { return !Get(name).empty(); }

void Settings::Reset() { values().clear(); }

}  // namespace engine
