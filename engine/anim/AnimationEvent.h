#pragma once
#include <string>

namespace engine {

template <class S>
class StructBuilder;

/// A named call at a moment of a clip: when playback passes `time` (seconds), the method
/// `function` is called on every component of the animated object that has it (registered in
/// its ClassInfo). A method with a parameter gets the parameter of its type.
/// Content: { "time": 1.5, "function": "AnimEndCoin" } (optionally "stringParameter",
/// "intParameter", "floatParameter").
struct AnimationEvent {
  float time = 0.0f;
  std::string function;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0.0f;

  static void Describe(StructBuilder<AnimationEvent>& s);
};

}  // namespace engine
