#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace game {

/// Prepares the garage each time it loads: the social-network client, the analytics session, a
/// screen that never sleeps, time and audio running, the rate dialog from the second run on, the
/// sound setting, and on the first run of an install the first-run defaults (world 0 and
/// vehicle 0 unlocked, "ControllerType" 1, a player name, an owned record per catalogue truck).
class FirstStart : public engine::Component {
  TARMAC_COMPONENT(FirstStart)
 public:
  /// Run count from which the rate dialog is offered.
  int numberOfStartsBeforeRate = 2;
  /// The first-run defaults were written by this instance.
  bool firstStart = false;

  /// The player name is "player" and a number in [kNameNumberMin, kNameNumberEnd).
  static constexpr int kNameNumberMin = 99;
  static constexpr int kNameNumberEnd = 99999;

  static void Describe(engine::ClassBuilder<FirstStart>& c);
  void OnCreate() override;
  void OnStart() override;

  /// The social-network client finished its initialisation.
  void InitCallback();
  /// The social-network client covers (false) or uncovers (true) the game.
  void HideCallback(bool isGameShown);
  /// Offers the rate dialog from the second run on, once a first run has been completed, until
  /// the player has answered it.
  void RateDialog();
  /// Master volume from the sound setting.
  void SoundOn();
  /// Kept for old saves; does nothing.
  void AdjustExistingMoney();

 private:
  void WriteFirstRunDefaults();
  /// Gives each truck of the catalogue that has no record yet; true when all of them have one.
  bool GiveStartingTrucks();
  /// Whether a record holds the catalogue's truck at `position`.
  static bool HasStartingTruck(int position);
};

}  // namespace game
