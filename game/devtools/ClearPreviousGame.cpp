/*
 * Registers the component with the engine and describes its version field; no behaviour is added
 * here.
 */
#include "game/devtools/ClearPreviousGame.h"

#include "engine/core/ClassBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(ClearPreviousGame, engine::Component)

void ClearPreviousGame::Describe(engine::ClassBuilder<ClearPreviousGame>& c) {
  c.Field("version", &ClearPreviousGame::version);
}

}  // namespace game
