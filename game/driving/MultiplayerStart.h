#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// Gives a race its start signal. Before its first frame in a race it puts a recorder on the
/// player's vehicle and raises "StartCountdown"; the countdown animation on the same object
/// calls `CountdownEnded` at its end, which raises "StartRecording" once, so the ghost's replay
/// and the player's recorder start in the same physics step. A solo drive gets no signal.
class MultiplayerStart : public engine::Component {
  TARMAC_COMPONENT(MultiplayerStart)
 public:
  /// "StartRecording" has been raised.
  bool started = false;

  static void Describe(engine::ClassBuilder<MultiplayerStart>& c);
  void OnStart() override;

  /// The end of the countdown: starts the race.
  void CountdownEnded();
};

}  // namespace game
