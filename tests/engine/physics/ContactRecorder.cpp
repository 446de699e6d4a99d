/*
 * Registers ContactRecorder with the engine as a component derived from engine::Component.
 */
#include "tests/engine/physics/ContactRecorder.h"

namespace tarmac::test {
TARMAC_REGISTER_COMPONENT(ContactRecorder, engine::Component)
}
