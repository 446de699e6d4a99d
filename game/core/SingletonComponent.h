#pragma once
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/core/ClaimInstance.h"

namespace game {

/// Base of a component that is one per scene, reached through `Instance()`: the first found in
/// the active scene, or one made on a new object named after the type when there is none.
template <class T>
class SingletonComponent : public engine::Component {
 public:
  /// The one component; none at first, null again once it is destroyed.
  static inline engine::Ref<T> instance;

  /// The active scene's T (the first active one), else a new object with a T on it; nullptr
  /// only when no scene is loaded.
  static T* Instance() {
    if (instance) return instance.get();
    engine::Scene* scene = engine::SceneManager::activeScene();
    if (!scene) return nullptr;
    for (const auto& root : scene->roots())
      if (T* found = root->activeSelf() ? root->template GetComponentInChildren<T>() : nullptr) {
        instance = found;
        return found;
      }
    engine::SceneObject& object = scene->CreateObject(T::StaticClass().name);
    instance = &object.template AddComponent<T>();
    return instance.get();
  }

  /// True when this component is `Instance()`; otherwise, by the game's one claim rule, this
  /// component (not its object) is destroyed and the answer is false.
  bool CheckInstance() {
    T& self = *static_cast<T*>(this);
    Instance();
    return ClaimInstance(instance, self, static_cast<engine::Component&>(self));
  }
};

}  // namespace game
