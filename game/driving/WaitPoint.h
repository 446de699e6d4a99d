#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/driving/CheckpointManager.h"
#include "game/driving/ParkingZone.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// A route checkpoint at which the vehicle must stand whole (both parking sensors inside) for a
/// 3-second countdown while the checkpoint is shown. At the end it advances the route with its
/// own number, like a passed checkpoint, and disappears; when it is not next in turn the route
/// stays and so does the wait point. A sensor leaving any box cancels a running countdown.
class WaitPoint : public engine::Component {
  TARMAC_COMPONENT(WaitPoint)
 public:
  /// Length of the countdown in seconds.
  static constexpr int countdownSeconds = 3;

  /// The box's two sensor zones.
  engine::Ref<ParkingZone> _frontZone;
  engine::Ref<ParkingZone> _rearZone;
  /// The countdown was started for the current occupancy.
  bool _eventIsCalled = false;
  /// The countdown shown to the player.
  engine::Ref<engine::Text> countdownText;
  /// Next number to show.
  int countdownCounter = 0;
  /// The route on the parent object (none: the wait point never advances anything).
  engine::Ref<CheckpointManager> _checkpointManager;

  static void Describe(engine::ClassBuilder<WaitPoint>& c);
  /// Takes the route of the parent object.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Hides the countdown.
  void OnStart() override;
  /// Starts the countdown once per occupancy while the wait point is shown.
  void OnFrame() override;

  /// Shows the countdown and starts its tick.
  void StartWait();
  /// The countdown's tick (a repeating timer).
  void CountDown();
  /// A sensor left a box ("OutOfWaitPoint"): the countdown stops and hides.
  void Stop();
  /// The wait is over: the route advances past this checkpoint when it is next in turn.
  void Done();

 private:
  /// Shows or hides the countdown's object.
  void ShowCountdown(bool shown);
  /// Its own mesh renderer is drawn; a wait point without one counts whenever it is active.
  bool Drawn() const;
};

}  // namespace game
