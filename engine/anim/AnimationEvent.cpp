/*
 * Pairs each event field with its content name for a StructBuilder; which parameter is used is
 * settled on sending, by the receiving method's argument type.
 */
#include "engine/anim/AnimationEvent.h"

#include "engine/content/StructBuilder.h"

namespace engine {

void AnimationEvent::Describe(StructBuilder<AnimationEvent>& s) {
  s.Field("time", &AnimationEvent::time)
      .Field("function", &AnimationEvent::function)
      .Field("stringParameter", &AnimationEvent::stringParameter)
      .Field("intParameter", &AnimationEvent::intParameter)
      .Field("floatParameter", &AnimationEvent::floatParameter);
}

}  // namespace engine
