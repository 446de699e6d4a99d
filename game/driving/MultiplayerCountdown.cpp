#include "game/driving/MultiplayerCountdown.h"

#include "engine/anim/Animator.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "game/core/EventManager.h"

namespace game {

TARMAC_REGISTER_COMPONENT(MultiplayerCountdown, engine::Component)

void MultiplayerCountdown::Describe(engine::ClassBuilder<MultiplayerCountdown>& c) {
  c.Field("readyPanel", &MultiplayerCountdown::readyPanel).Method("StartCountdown", &MultiplayerCountdown::StartCountdown);
}

void MultiplayerCountdown::OnCreate() {
  if (readyPanel) readyPanel->SetActive(false);
}

void MultiplayerCountdown::OnEnable() {
  EventManager::StartListening("StartCountdown", {this, &MultiplayerCountdown::StartCountdown});
}

void MultiplayerCountdown::OnDisable() {
  EventManager::StopListening("StartCountdown", {this, &MultiplayerCountdown::StartCountdown});
}

void MultiplayerCountdown::StartCountdown() {
  if (readyPanel) readyPanel->SetActive(false);
  auto* animator = GetComponent<engine::Animator>();
  if (!animator) {
    engine::Log::Error("MultiplayerCountdown: \"" + gameObject().name() + "\" has no animator to play the countdown");
    return;
  }
  animator->SetEnabled(true);
}

}  // namespace game
