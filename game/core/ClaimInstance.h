#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

/// The rule of the game's one-of-a-kind components: the first one made keeps `instance`, and a
/// later one, while that one lives, destroys its own object. Whether `self` is the instance.
template <class T>
bool ClaimInstance(engine::Ref<T>& instance, T& self) {
  if (instance && instance.get() != &self) {
    engine::Destroy(&self.gameObject());
    return false;
  }
  instance = &self;
  return true;
}

}  // namespace game
