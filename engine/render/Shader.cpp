/*
 * Builds shader values from the project's table. Each Shader owns a copy of its property list.
 */
#include "engine/render/Shader.h"

#include <algorithm>

#include "engine/content/Project.h"
#include "engine/core/Log.h"

namespace engine {

Shader::Shader(std::string name, std::vector<std::string> properties)
    : name_(std::move(name)), properties_(std::move(properties)) {}

Shader Shader::Find(std::string_view name) {
  // A null result means an unknown name; a known shader with an empty list gives no warning.
  if (const std::vector<std::string>* properties = Project::ShaderProperties(name))
    return Shader(std::string(name), *properties);
  Log::Warning("Shader \"" + std::string(name) + "\" is not in the project; its materials have no properties");
  return Shader(std::string(name), {});
}

// Exact, case-sensitive match by linear search.
bool Shader::HasProperty(std::string_view property) const {
  return std::find(properties_.begin(), properties_.end(), property) != properties_.end();
}

}  // namespace engine
