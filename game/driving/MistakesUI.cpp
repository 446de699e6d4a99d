/*
 * Writes the infraction count and its limit from GamePlayData into a text, both on an event and at
 * each physics step.
 */
#include "game/driving/MistakesUI.h"

#include <string>

#include "engine/core/ClassBuilder.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"

namespace game {

TARMAC_REGISTER_COMPONENT(MistakesUI, engine::Component)

void MistakesUI::Describe(engine::ClassBuilder<MistakesUI>& c) { c.Field("text", &MistakesUI::text); }

void MistakesUI::OnEnable() { EventManager::StartListening("RefreshCoins", {this, &MistakesUI::Refresh}); }

// Names the same event, object and method as OnEnable, so the two calls must change together.
void MistakesUI::OnDisable() { EventManager::StopListening("RefreshCoins", {this, &MistakesUI::Refresh}); }

void MistakesUI::OnStart() {
  if (GamePlayData::mode != 1) gameObject().SetActive(false);
}

void MistakesUI::OnPhysicsStep() { Refresh(); }

void MistakesUI::Refresh() {
  // An unset text reference makes the refresh do nothing.
  if (!text) return;
  text->text = "MISTAKES: " + std::to_string(GamePlayData::infractions) + "/" +
               std::to_string(GamePlayData::maxInfractions);
}

}  // namespace game
