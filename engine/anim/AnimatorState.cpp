/*
 * Tells a StructBuilder which content name goes with which member of an animator state, the nested
 * event list included.
 */
#include "engine/anim/AnimatorState.h"

#include "engine/content/StructBuilder.h"

namespace engine {

void AnimatorState::Describe(StructBuilder<AnimatorState>& s) {
  s.Field("name", &AnimatorState::name)
      .Field("length", &AnimatorState::length)
      .Field("loop", &AnimatorState::loop)
      .Field("speed", &AnimatorState::speed)
      .Field("events", &AnimatorState::events);
}

}  // namespace engine
