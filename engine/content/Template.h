#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/Resource.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class SceneObject;

/// A reusable object hierarchy in content/resources (a price button, a stop-sign zone, a car):
/// one object in the scene format. Scenes and other templates use it with "template": "Path",
/// code with Instantiate.
class Template : public Resource {
 public:
  static constexpr const char* kKind = "Template";
  /// Only checks the outline; the objects are read (and checked) each time it is built.
  bool Parse(const nlohmann::json& data, std::string& error) override;
};

/// Builds a copy of the template under `parent` (or as a root of the active scene), named
/// "<template name>(Clone)"; its OnCreate and OnEnable run inside the call, its OnStart before
/// its first frame. A bad template is logged and gives nullptr.
SceneObject* Instantiate(const std::shared_ptr<Template>& t, SceneObject* parent = nullptr);
/// The same, placed at a world position and rotation.
SceneObject* Instantiate(const std::shared_ptr<Template>& t, const Vector3& position, const Quaternion& rotation,
                         SceneObject* parent = nullptr);

}  // namespace engine
