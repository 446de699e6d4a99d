#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// A developer's scratch component. Nothing in the game calls its routines; they are kept
/// callable for trying things out.
class Script1 : public engine::Component {
  TARMAC_COMPONENT(Script1)
 public:
  bool globalVar = false;

  static void Describe(engine::ClassBuilder<Script1>& c);

  /// Writes "Do Something Method" to the log 10 times.
  void DoSomething();
  /// 5 when 1 <= b <= 9 and globalVar is set, else 0.
  int AnotherFunction(int b) const;
  bool CheckFunction() const { return globalVar; }
  /// Ignores its argument: sends red through the byte serializer and back, and drops it.
  void Serialize(const engine::Color& color);
  /// Queues 2 s of slow motion at time scale 1, which leaves the game speed as it is.
  void SlowMotionNothing();

  /// The colour's four channels as little-endian float bytes, and back (channels missing from
  /// short input read 0).
  static std::vector<std::uint8_t> ToBytes(const engine::Color& color);
  static engine::Color FromBytes(const std::vector<std::uint8_t>& bytes);
};

}  // namespace game
