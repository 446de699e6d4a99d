#include "engine/content/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

std::unique_ptr<Scene> SceneLoader::Load(const std::string& name, int /*buildIndex*/) {
  Log::Error("Scene \"" + name + "\": scene files cannot be read yet");
  return nullptr;
}

std::unique_ptr<Scene> SceneLoader::LoadText(std::string_view, const std::string& name, int, const std::string&) {
  Log::Error("Scene \"" + name + "\": scene files cannot be read yet");
  return nullptr;
}

std::unique_ptr<SceneObject> SceneLoader::BuildTemplate(const Template&) { return nullptr; }

std::unique_ptr<SceneObject> SceneLoader::BuildObject(std::string_view, const std::string&) { return nullptr; }

}  // namespace engine
