/*
 * Answers questions about the content files by parsing their JSON directly. Scenes and templates
 * are first brought to one shape, a list of objects, which a depth-first search then walks; lesson
 * counts and component lists both rest on that search, while Object follows a path of names
 * instead. Files are parsed anew on each call, and the public functions return copies, so results
 * don't depend on a parsed file staying alive.
 */
#include "tests/support/ShippedContent.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <stdexcept>

namespace tarmac::test {
namespace {

/// The first object of `objects` or their descendants, depth first, of which `match` holds.
const nlohmann::json* FindObject(const nlohmann::json& objects,
                                 const std::function<const nlohmann::json*(const nlohmann::json&)>& match) {
  // An object is tried before its children, and the first non-null answer ends the search. The
  // result may point into `objects`, so the caller must keep that alive.
  for (const nlohmann::json& object : objects) {
    if (const nlohmann::json* found = match(object)) return found;
    if (object.contains("children"))
      if (const nlohmann::json* found = FindObject(object["children"], match)) return found;
  }
  return nullptr;
}

/// A file's objects: a scene's roots, or a template's one root.
nlohmann::json Objects(const nlohmann::json& file) {
  // A template has no "objects" key; wrapping it as a one-element array lets callers loop over
  // both kinds alike.
  return file.contains("objects") ? file["objects"] : nlohmann::json::array({file});
}

/// The component of type `type` on `object`, or nullptr.
const nlohmann::json* ComponentOn(const nlohmann::json& object, const std::string& type) {
  // Gives the first match only, as a pointer into `object`. A component without a "type" reads as
  // "" and is passed over.
  if (!object.contains("components")) return nullptr;
  for (const nlohmann::json& component : object["components"])
    if (component.value("type", "") == type) return &component;
  return nullptr;
}

}  // namespace

nlohmann::json ShippedContent::File(const std::string& path) {
  // Malformed JSON throws as well, from the parser.
  std::ifstream in(std::string(TARMAC_CONTENT_DIR) + "/" + path);
  if (!in) throw std::runtime_error("no content file " + path);
  return nlohmann::json::parse(in);
}

int ShippedContent::Lessons(const std::string& terrain) {
  // Kept in a named variable because `levels` points into it.
  const nlohmann::json objects = Objects(File("scenes/" + terrain + ".json"));
  const nlohmann::json* levels = FindObject(objects, [](const nlohmann::json& object) {
    return ComponentOn(object, "LevelsManager") ? &object : nullptr;
  });
  if (!levels) throw std::runtime_error(terrain + " has no LevelsManager");
  return levels->contains("children") ? static_cast<int>((*levels)["children"].size()) : 0;
}

std::vector<nlohmann::json> ShippedContent::Components(const std::string& path, const std::string& type) {
  std::vector<nlohmann::json> found;
  // Here the search serves as a plain walk: the matcher collects a copy and returns nullptr each
  // time, so nothing stops it early. An object with two components of the type contributes its
  // first.
  FindObject(Objects(File(path)), [&](const nlohmann::json& object) -> const nlohmann::json* {
    if (const nlohmann::json* component = ComponentOn(object, type)) found.push_back(*component);
    return nullptr;
  });
  if (found.empty()) throw std::runtime_error(path + " has no " + type);
  return found;
}

nlohmann::json ShippedContent::Object(const std::string& path, const std::string& objectPath) {
  const nlohmann::json file = File(path);
  // A scene path starts with a root's name, whereas a template path leaves the root out and starts
  // among its children.
  nlohmann::json level = file.contains("objects") ? file["objects"] : file.value("children", nlohmann::json::array());
  std::size_t from = 0;
  while (true) {
    const std::size_t slash = objectPath.find('/', from);
    // For "Rims/wheel_4" the first round takes "Rims" (slash at 4) and continues from 5; the
    // second finds no slash, takes "wheel_4" and returns that object.
    const std::string name = objectPath.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    const auto found = std::find_if(level.begin(), level.end(),
                                    [&](const nlohmann::json& object) { return object.value("name", "") == name; });
    if (found == level.end()) throw std::runtime_error(path + " has no object " + objectPath);
    if (slash == std::string::npos) return *found;
    // `found` points into `level`. value() makes a copy of the children before the assignment
    // replaces what it points to; `found` must not be used afterwards.
    level = found->value("children", nlohmann::json::array());
    from = slash + 1;
  }
}

}  // namespace tarmac::test
