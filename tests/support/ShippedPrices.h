#pragma once
#include <string>

namespace tarmac::test {

/// The shipped prices the tests pay and read on the screens, each taken from the content file
/// that holds it. This is the one table that knows where a price lives: a designer's price edit
/// is followed by every test, and a price moved to another file is told here once.
class ShippedPrices {
 public:
  /// The garage unlock bar's price of showroom slot `slot` (0: the vehicle that comes included).
  static int UnlockSlot(int slot);
  /// The money price of the shop's vehicle `k` of `type` (as "Truck").
  static int ShopVehicle(const std::string& type, int k);
  /// The unlock price of map card `map` of the solo maps, or of the race maps when `race`.
  static int MapCard(int map, bool race = false);
  /// The bet a race on map card `map` takes, and the prize it pays.
  static int RaceBet(int map);
  static int RacePrize(int map);
  /// The unlock price in money (or in gold) of the track card of track `terrain`, driven
  /// reversed when `reverse`.
  static int TrackCard(int terrain, bool reverse, bool gold = false);
  /// The wheels screen's price of stage `stage` (from 0): its first price and a step a stage.
  static int WheelStage(int stage);
  /// The suspension tuning screen's price of stage `stage` (from 0): its first price and a step a stage.
  static int TuningStage(int stage);
  /// The power screen's base price of option `optionType` (0 top speed .. 6 diesel, 7 snow tracks).
  static int PowerOption(int optionType);
  /// The power screen's price of the next stage of option `optionType` for showroom slot `slot`
  /// after `bought` stages: the base and the slot's step, then half of that again a stage.
  static int PowerStage(int optionType, int slot, int bought);
  /// The price of fitting axle `k` at the front, or at the rear when not `front`.
  static int Axle(int k, bool front = true);
  /// The price of rim `n` of the vehicles' wheels.
  static int Rim(int n);
  /// The price of a body part variant, as "Fenders/Flares" (group and variant).
  static int BodyPart(const std::string& variant);
  /// `amount` of money as the screens show it ("15,000").
  static std::string Shown(int amount);
};

}  // namespace tarmac::test
