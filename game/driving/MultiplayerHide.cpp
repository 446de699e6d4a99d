/*
 * Switches its own object off at start unless the game is in single-player mode, where the object
 * stays as placed.
 */
#include "game/driving/MultiplayerHide.h"

#include "engine/core/ClassBuilder.h"
#include "game/core/GamePlayData.h"

namespace game {

TARMAC_REGISTER_COMPONENT(MultiplayerHide, engine::Component)

void MultiplayerHide::Describe(engine::ClassBuilder<MultiplayerHide>&) {}

void MultiplayerHide::OnStart() {
  if (!GamePlayData::singlePlayer) gameObject().SetActive(false);
}

}  // namespace game
