#pragma once
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace engine {

/// The first component of type T on an active object of the active scene, in hierarchy order;
/// nullptr when there is none. It walks the whole scene: keep what it finds.
template <class T>
T* FindObjectOfType() {
  const Scene* scene = SceneManager::activeScene();
  if (!scene) return nullptr;
  for (const auto& root : scene->roots()) {
    if (!root->activeSelf()) continue;
    const auto found = root->GetComponentsInChildren<T>(false);
    if (!found.empty()) return found.front();
  }
  return nullptr;
}

}  // namespace engine
