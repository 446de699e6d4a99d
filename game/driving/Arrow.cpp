/*
 * Registers the marker component and exposes its position to content under "position".
 */
#include "game/driving/Arrow.h"

#include "engine/core/ClassBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Arrow, engine::Component)

void Arrow::Describe(engine::ClassBuilder<Arrow>& c) { c.Field("position", &Arrow::position); }

}  // namespace game
