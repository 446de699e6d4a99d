#pragma once

namespace engine {

/// A part of the engine that takes its turn in the frame loop (physics, the UI's input, the
/// package stand-ins). Systems run in ascending `order()` within each step.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual int order() const { return 0; }
  /// Inside each fixed physics step, after the components' OnPhysicsStep.
  virtual void OnPhysicsStep(float /*fixedDeltaTime*/) {}
  /// Step 3 of the frame: input and pointer events.
  virtual void OnInput() {}
  /// At the end of the frame, before destroyed objects are freed.
  virtual void OnEndOfFrame() {}
};

}  // namespace engine
