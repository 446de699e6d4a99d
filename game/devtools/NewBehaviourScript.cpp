/*
 * Registers the component with the engine and adds nothing else.
 */
#include "game/devtools/NewBehaviourScript.h"

#include "engine/core/ClassBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(NewBehaviourScript, engine::Component)

}  // namespace game
