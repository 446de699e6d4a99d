/*
 * Registers the listener component, whose state is two static switches.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(AudioListener, Component)

}  // namespace engine
