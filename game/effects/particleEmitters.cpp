/*
 * Keeps one scene object per emitter and moves it before each burst, so initEmitter must succeed
 * before emitParticles has any result.
 */
#include "game/effects/particleEmitters.h"

namespace game {

void particleEmitters::initEmitter(const std::shared_ptr<engine::Template>& psPrefab) {
  engine::SceneObject* made = engine::Instantiate(psPrefab);
  pGO = made;
  // With `ps` null, emitParticles returns before it moves the object.
  ps = made ? made->GetComponent<engine::ParticleSystem>() : nullptr;
}

void particleEmitters::emitParticles(engine::Vector3 p, int n) const {
  engine::SceneObject* object = pGO.get();
  engine::ParticleSystem* system = ps.get();
  if (!object || !system) return;
  object->transform().SetPosition(p);
  system->Emit(n);
}

}  // namespace game
