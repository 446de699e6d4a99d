/*
 * Turns scene requests, by name or build index, into load requests on the current Engine and
 * answers queries about the active scene. The build list and the loader sit in function-local
 * statics, built on first use and shared by all callers. The queries test for a current engine
 * first and fall back to null, "", -1 or false.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

std::vector<std::string>& Build() {
  static std::vector<std::string> names;
  return names;
}

SceneManager::Loader& LoaderSlot() {
  static SceneManager::Loader loader;
  return loader;
}

}  // namespace

void SceneManager::LoadScene(std::string_view name) {
  if (name.empty()) {
    Log::Error("LoadScene: no scene name given");
    return;
  }
  Engine::Current().RequestLoad(std::string(name));
}

// Valid indices run from 0 to size - 1: with three scenes, 2 requests the third, while 3 and -1
// are logged and request nothing.
void SceneManager::LoadScene(int buildIndex) {
  auto& names = Build();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(names.size())) {
    Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
    return;
  }
  Engine::Current().RequestLoad(names[static_cast<std::size_t>(buildIndex)]);
}

Scene* SceneManager::activeScene() { return Engine::HasCurrent() ? Engine::Current().activeScene() : nullptr; }

std::string SceneManager::activeSceneName() {
  Scene* s = activeScene();
  return s ? s->name() : std::string();
}

int SceneManager::activeSceneIndex() {
  Scene* s = activeScene();
  return s ? s->buildIndex() : -1;
}

bool SceneManager::loadPending() { return Engine::HasCurrent() && Engine::Current().loadRequested_; }

const std::vector<std::string>& SceneManager::buildScenes() { return Build(); }

// Replaces the whole list, so an index obtained earlier may now mean another scene.
void SceneManager::SetBuildScenes(std::vector<std::string> names) { Build() = std::move(names); }

// If a name is listed twice, the first place wins.
int SceneManager::BuildIndexOf(std::string_view name) {
  auto& names = Build();
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

void SceneManager::SetLoader(Loader loader) { LoaderSlot() = std::move(loader); }

const SceneManager::Loader& SceneManager::loader() { return LoaderSlot(); }

}  // namespace engine
