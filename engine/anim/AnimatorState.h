#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace engine {

template <class S>
class StructBuilder;

/// One state of an Animator: a motion of a given length that loops or holds its end, played at
/// its own speed, with its events.
/// Content: { "name": "coinReward", "length": 1.2, "loop": false, "events": [ ... ] }.
struct AnimatorState {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  float speed = 1.0f;
  std::vector<AnimationEvent> events;

  static void Describe(StructBuilder<AnimatorState>& s);
};

}  // namespace engine
