/*
 * Starts a countdown on an event by enabling an animator, and offers a method that puts a given
 * count into a text. Both the animator and the text are looked up on the component's own object at
 * each call, and a missing one is logged instead of dereferenced.
 */
#include "game/driving/MultiplayerCountdown.h"

#include "engine/anim/Animator.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"

namespace game {

TARMAC_REGISTER_COMPONENT(MultiplayerCountdown, engine::Component)

void MultiplayerCountdown::Describe(engine::ClassBuilder<MultiplayerCountdown>& c) {
  c.Field("readyPanel", &MultiplayerCountdown::readyPanel).Method("StartCountdown", &MultiplayerCountdown::StartCountdown)
      .Method("ShowCount", &MultiplayerCountdown::ShowCount);
}

void MultiplayerCountdown::OnCreate() {
  if (readyPanel) readyPanel->SetActive(false);
}

void MultiplayerCountdown::OnEnable() {
  EventManager::StartListening("StartCountdown", {this, &MultiplayerCountdown::StartCountdown});
}

void MultiplayerCountdown::OnDisable() {
  // Repeats the event, object and method given in OnEnable, so a change to one belongs in both.
  EventManager::StopListening("StartCountdown", {this, &MultiplayerCountdown::StartCountdown});
}

void MultiplayerCountdown::StartCountdown() {
  if (readyPanel) readyPanel->SetActive(false);
  auto* animator = GetComponent<engine::Animator>();
  // The ready panel is already hidden at this point and stays so when no animator is found.
  if (!animator) {
    engine::Log::Error("MultiplayerCountdown: \"" + gameObject().name() + "\" has no animator to play the countdown");
    return;
  }
  animator->SetEnabled(true);
}

void MultiplayerCountdown::ShowCount(const std::string& count) {
  if (auto* text = GetComponent<engine::Text>())
    text->text = count;
  else
    engine::Log::Error("MultiplayerCountdown: \"" + gameObject().name() + "\" has no text to show the countdown in");
}

}  // namespace game
