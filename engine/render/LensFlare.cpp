/*
 * Registers the flare component and ties its content keys to its two fields.
 */
#include "engine/render/LensFlare.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(LensFlare, Component)

void LensFlare::Describe(ClassBuilder<LensFlare>& c) {
  c.Field("brightness", &LensFlare::brightness).Field("color", &LensFlare::color);
}

}  // namespace engine
