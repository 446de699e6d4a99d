/*
 * Resets the shared race record in GamePlayData on disable, so code that runs later finds it
 * empty; no fields are exposed to content.
 */
#include "game/driving/DestroyMultiplayerData.h"

#include "game/core/GamePlayData.h"
#include "game/driving/MultiplayerData.h"

namespace game {

TARMAC_REGISTER_COMPONENT(DestroyMultiplayerData, engine::Component)

void DestroyMultiplayerData::Describe(engine::ClassBuilder<DestroyMultiplayerData>& /*c*/) {}

void DestroyMultiplayerData::OnDisable() { GamePlayData::multiplayerData.reset(); }

}  // namespace game
