#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// Gives a race its start signal. Before its first frame in a race it puts a recorder on the
/// player's vehicle and shows the ready panel; `readySeconds` of game time later it raises
/// "StartCountdown". The countdown animation on the same object calls `CountdownEnded` at its
/// end, which raises "StartRecording" once, so the ghost's replay and the player's recorder
/// start in the same physics step. Until then the player's vehicle is held with its handbrake,
/// whatever the pedals say. A solo drive gets no signal and no hold.
class MultiplayerStart : public engine::Component {
  TARMAC_COMPONENT(MultiplayerStart)
 public:
  /// Shown from the race scene's start until the countdown begins.
  engine::Ref<engine::SceneObject> readyPanel;
  /// Seconds of game time the ready panel shows before the countdown.
  float readySeconds = 1.5f;
  /// "StartRecording" has been raised.
  bool started = false;

  static void Describe(engine::ClassBuilder<MultiplayerStart>& c);
  void OnStart() override;
  void OnPhysicsStep() override;

  /// The end of the countdown: starts the race.
  void CountdownEnded();
  /// The player's vehicle is held at the start line.
  bool holding() const { return holding_; }

 private:
  engine::Routine CountdownAfterReady();
  /// Sets the player's handbrake input, when there is a player's vehicle.
  static void Handbrake(float input);

  bool holding_ = false;
};

}  // namespace game
