/*
 * Registers the lamp component and ties its content keys to its three fields.
 */
#include "engine/render/Light.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(Light, Component)

void Light::Describe(ClassBuilder<Light>& c) {
  c.Field("color", &Light::color).Field("intensity", &Light::intensity).Field("range", &Light::range);
}

}  // namespace engine
