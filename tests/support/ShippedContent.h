#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tarmac::test {

/// The designers' figures as the shipped content files hold them, read without an engine (so a
/// test's case list can use them too): a test that pins a count or a price reads it here and
/// follows the designers' edit instead of repeating the number.
class ShippedContent {
 public:
  /// The content file at `path` under content/ (as "scenes/Terrain1.json"); throws when it cannot be read.
  static nlohmann::json File(const std::string& path);
  /// The number of career lessons of the terrain scene `terrain`: the children of its object
  /// with the LevelsManager; throws when it has none.
  static int Lessons(const std::string& terrain);
  /// The components of type `type` in the file at `path`, depth first in the file's own objects
  /// (not the templates they instantiate); throws when there is none.
  static std::vector<nlohmann::json> Components(const std::string& path, const std::string& type);
  /// The object at `objectPath` (names joined by "/", from a root's children in a template, from
  /// the roots in a scene) of the file at `path`; throws when there is none.
  static nlohmann::json Object(const std::string& path, const std::string& objectPath);
};

}  // namespace tarmac::test
