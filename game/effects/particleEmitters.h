#pragma once
#include <memory>

#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"

namespace game {

/// One emitter of the catalogue: a scene object made once from an emitter template and moved to
/// each place it emits at, so every effect reuses it instead of making objects.
class particleEmitters {
 public:
  /// The object made from the template (null until made, or once its scene has gone).
  engine::Ref<engine::SceneObject> pGO;
  /// The particle system on that object.
  engine::Ref<engine::ParticleSystem> ps;

  /// Makes the object from `psPrefab` in the active scene and keeps it and its particle system.
  void initEmitter(const std::shared_ptr<engine::Template>& psPrefab);
  /// Places the object at `p` and emits `n` particles from it at once. Nothing happens when the
  /// object is gone (its scene was unloaded after the catalogue was built).
  void emitParticles(engine::Vector3 p, int n) const;
};

}  // namespace game
