#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

/// The one claim rule of the game's one-of-a-kind components: the first to claim keeps
/// `instance`; a later one, while that one lives, destroys `loser` (its object or itself, as its
/// kind says). Whether `self` is the instance.
template <class T, class Loser>
bool ClaimInstance(engine::Ref<T>& instance, T& self, Loser& loser) {
  if (instance && instance.get() != &self) {
    engine::Destroy(&loser);
    return false;
  }
  instance = &self;
  return true;
}

/// The claim of most one-of-a-kind components: a later copy destroys its own object.
template <class T>
bool ClaimInstance(engine::Ref<T>& instance, T& self) {
  return ClaimInstance(instance, self, self.gameObject());
}

}  // namespace game
