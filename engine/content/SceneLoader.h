#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Scene;
class SceneObject;
class Template;

/// Builds scenes and template instances from the designers' JSON. Everything is built detached
/// (no hooks run); any fault (unknown type or field, bad reference, missing template or
/// resource, unknown tag or layer, malformed JSON) is logged with the file, the object path and
/// the field, and nothing at all is returned.
class SceneLoader {
 public:
  /// The scene file <contentDir>/scenes/<name>.json of the current project; the engine runs the
  /// hooks when it makes the scene live.
  static std::unique_ptr<Scene> Load(const std::string& name, int buildIndex);
  /// A scene from JSON text; `file` names it in error lines.
  static std::unique_ptr<Scene> LoadText(std::string_view json, const std::string& name, int buildIndex = -1,
                                         const std::string& file = "<text>");
  /// One detached object hierarchy of a template, its root named as the template.
  static std::unique_ptr<SceneObject> BuildTemplate(const Template& t);
  /// One detached object from JSON text in the object format (tests, tools).
  static std::unique_ptr<SceneObject> BuildObject(std::string_view json, const std::string& file = "<text>");
};

}  // namespace engine
