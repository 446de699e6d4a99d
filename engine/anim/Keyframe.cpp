/*
 * Names a key's time, value and two slopes for a StructBuilder, so curve content can set them.
 */
#include "engine/anim/Keyframe.h"

#include "engine/content/StructBuilder.h"

namespace engine {

void Keyframe::Describe(StructBuilder<Keyframe>& s) {
  s.Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inTangent", &Keyframe::inTangent)
      .Field("outTangent", &Keyframe::outTangent);
}

}  // namespace engine
