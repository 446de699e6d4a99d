#include "game/settings/Music.h"

#include "engine/core/SceneObject.h"
#include "game/core/EventManager.h"
#include "game/core/SaveSystem.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Music, engine::Component)

void Music::Describe(engine::ClassBuilder<Music>& c) { c.Method("RefreshMusic", &Music::RefreshMusic); }

void Music::OnEnable() { EventManager::StartListening("RefreshMusic", {this, &Music::RefreshMusic}); }

void Music::OnDisable() { EventManager::StopListening("RefreshMusic", {this, &Music::RefreshMusic}); }

void Music::OnStart() {
  source = gameObject().GetComponent<engine::AudioSource>();
  RefreshMusic();
}

void Music::RefreshMusic() {
  // The event can come before the first frame, while the source is not taken yet.
  if (!source) source = gameObject().GetComponent<engine::AudioSource>();
  if (source) source->SetEnabled(SaveSystem::IsMusicOn());
}

}  // namespace game
