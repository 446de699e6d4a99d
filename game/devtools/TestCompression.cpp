/*
 * Registers the component with the engine and adds nothing else.
 */
#include "game/devtools/TestCompression.h"

#include "engine/core/ClassBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(TestCompression, engine::Component)

}  // namespace game
