#pragma once
#include <chrono>
#include <string>
#include <string_view>

#include "game/vehicles/VehicleType.h"

namespace game {

/// The game's progress and settings in the preferences store: one key, one type and one
/// default per stored value, read and written at once with no cache. Changes of money, gold
/// and experience raise "RefreshCoins". Sums wrap as 32-bit integers. `index` is an
/// owned-vehicle slot; slot -1 and unused names are written like any other.
class SaveSystem {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // Currencies and tickets. The Add operations add to the stored value, or store the amount
  // itself when the replace flag is set, and then raise "RefreshCoins" (also for 0).
  static int GetCurrentMoney();
  static void AddMoney(int money, bool setNewValue = false);
  static int GetCurrentGold();
  static void AddGold(int gold, bool setNewValue = false);
  static int GetCurrentXP();
  static void AddXP(int xp, bool setNewValue = false);
  /// A fresh store holds one ticket.
  static int GetWheelSpins();
  /// As AddMoney, without an event.
  static void SetWheelSpins(int spins, bool newValue = false);

  // Runs and one-time flags.
  static bool IsFirstRun();
  static void SetFirstRun();
  static int GetNumberOfRuns();
  static void SetNumberOfRuns();
  static int GetNumberOfRunsVersion(int appVersion);
  static void SetNumberOfRunsVersion(int appVersion);
  static bool IsAdjusted(int v);
  static void SetAdjusted(int v);
  static bool CanShowRateDialog();
  static void DontShowRateDialogAnymore();
  /// The stored daily-bonus moment; the moment of the call when none (or an unreadable one) is stored.
  static TimePoint DailyBonusDateGet();
  /// Stores the current moment as a local date and time.
  static void DailyBonusDateSet();
  /// Whether a daily-bonus moment has been stored.
  static bool DailyBonusDateIsSet();

  // Settings.
  static bool IsSoundOn();
  static void SetSound(int soundStatus);
  static bool IsMusicOn();
  static void SetMusic(int soundStatus);
  static int GetSteering();
  static void SetSteering(int option);
  static int GetTransmission();
  static void SetTransmission(int type = 0);
  static int GetGas();
  static void SetGas(int type = 0);
  static float GetSensitivity();
  static void SetSensitivity(float value);
  static int GetSpeedUnits();
  static void SetSpeedUnits(int unit);
  static std::string GetUsername();
  static void SetUsername(std::string_view username);

  // Selections carried between screens.
  static int GetSelectedVehicle();
  static void SetSelectedVehicle(int vehicle);
  static int GameplayModeGet();
  static void GameplayModeSet(int mode);
  static int GetSelectedWorld();
  static void SaveSelectedWorld(int i);

  // Worlds, levels and records.
  /// World 0 is always unlocked; reverse world 0 is not.
  static bool IsWorldUnlocked(int i, bool reverse = false);
  static void UnlockWorld(int i, bool reverse = false);
  /// Level 0 is always unlocked.
  static bool IsLevelUnlocked(int level, int world);
  static void SetLevelUnlocked(int level, int world);
  static void UnlockNextLevel(int currentLevel, int world);
  static int GetBestDrift(int map, bool reverseTrack = false);
  /// Writes only a strictly greater score.
  static void SetBestDrift(int score, int map, bool reverseTrack = false);
  static float GetBestTime(int map, bool reverseTrack = false);
  /// Writes only a strictly smaller time; while none is stored (0), any time above 0.
  static void SetBestTime(float time, int map, bool reverseTrack = false);
  static int GetHighScore(int map);
  /// Writes only a strictly greater score.
  static void SetHighScore(int map, int score);

  // Vehicle unlocks and per-vehicle values.
  static bool IsVehicleUnlocked(int v);
  static void UnlockVehicle(int v);
  static int GetCharacteristic(int vehicle, std::string_view characteristic);
  static void SetCharacteristic(int vehicle, std::string_view characteristic, int value);
  static int GetCurrentUpgradePrice(int vehicle, std::string_view characteristic);
  static void SetCurrentUpgradePrice(int vehicle, std::string_view characteristic, int value);

  // Owned-vehicle records, head. The three writers append to the record being added (slot =
  // the current count), so the caller raises the count last.
  static int GetOwnedVehiclesNumber();
  static void SetOwnedVehiclesNumber();
  /// -1 for a slot without a record.
  static int OwnedVehicleGetIndex(int index);
  static void OwnedVehicleSetIndex(int index);
  static std::string OwnedVehicleGetType(int index);
  static void OwnedVehicleSetType(VehicleType type);
  static std::string OwnedVehicleGetName(int index);
  static void OwnedVehicleSetName(std::string_view name);

  // Owned-vehicle records, look of the vehicle (colours as "#RRGGBB" text).
  static std::string OwnedVehicleGetBodyColor(int index);
  static void OwnedVehicleSetBodyColor(int index, std::string_view color);
  static float OwnedVehicleGetWindowsTint(int index);
  static void OwnedVehicleSetWindowsTint(int index, float transparency);
  static std::string OwnedVehicleCustomLightsColorGet(int index);
  static void OwnedVehicleCustomLightsColorSet(int index, std::string_view color);
  static int OwnedVehicleMetallicGet(int index);
  static void OwnedVehicleMetallicSet(int index);
  static int OwnedVehicleMetallicActiveGet(int index);
  static void OwnedVehicleMetallicActiveSet(int index, int metallic);
  static std::string OwnedVehicleGetWrapColor(int index);
  static void OwnedVehicleSetWrapColor(int index, std::string_view color);
  /// Defaults to 0 for names containing "offset" in any case, else 1.
  static float OwnedVehicleGetWrapSettings(int index, std::string_view name);
  static void OwnedVehicleSetWrapSettings(int index, std::string_view name, float value);
  static std::string OwnedVehicleGetModPartColor(int index, std::string_view modName, int modPart);
  /// Writes the colour, then marks that a colour was stored for the part.
  static void OwnedVehicleSetModPartColor(int index, std::string_view modName, int modPart, std::string_view color);
  static bool OwnedVehicleModPartColorFlagIsSet(int index, std::string_view modName, int modPart);
  static void OwnedVehicleModPartColorFlagSet(int index, std::string_view modName, int modPart);
  static bool IsVehicleDirty(int index);
  static void SetVehicleDirty(int index, int dirty);

  // Owned-vehicle records, named customisations ("owned_vehicle_<name>_<slot>", typed per name).
  static int OwnedVehicleGetCustomization(int index, std::string_view customizationName);
  /// Writes the number and marks it owned.
  static void OwnedVehicleSetCustomization(int index, std::string_view customizationName, int customizationNum);
  /// The float form; the flag only selects it.
  static float OwnedVehicleGetCustomization(int index, std::string_view customizationName, bool floatNum);
  /// Writes the value and marks it owned under its float text.
  static void OwnedVehicleSetCustomization(int index, std::string_view customizationName, float customizationNum);
  static std::string OwnedVehicleGetCustomizationString(int index, std::string_view customizationName);
  static void OwnedVehicleSetCustomizationString(int index, std::string_view customizationName,
                                                 std::string_view customizationNum);
  static int OwnedVehicleGetCustomOption(int index, std::string_view optionName);
  static void OwnedVehicleSetCustomOption(int index, std::string_view optionName, int option);
  /// Item `customizationNumber` of that customisation was bought for the slot.
  static bool IsOwned(int index, std::string_view customizationName, int customizationNumber);
  static void SetOwned(int index, std::string_view customizationName, int customizationNumber);
  static bool IsOwned(int index, std::string_view customizationName, float customizationNumber);
  static void SetOwned(int index, std::string_view customizationName, float customizationNumber);

  // Owned-vehicle records, upgrades and fitted equipment.
  /// Power options: 0 top speed, 1 acceleration, 2 handling, 3 grip and brakes, 4 weight, 5 durability.
  static int OwnedVehiclePowerStageGet(int index, int powerOption);
  /// One stage more.
  static void OwnedVehiclePowerStageSet(int index, int powerOption);
  static int OwnedVehicleCustomStageGet(int index, std::string_view name);
  static void OwnedVehicleCustomStageSet(int index, std::string_view name);
  static int OwnedVehicleDieselGet(int index);
  static void OwnedVehicleDieselSet(int index);
  /// Engine fitted: 1 diesel, 0 petrol.
  static int OwnedVehicleExhaustTypeGet(int index);
  static void OwnedVehicleExhaustTypeSet(int index, int diesel);
  static int OwnedVehicleSnowTracksGet(int index);
  static void OwnedVehicleSnowTracksSet(int index);
  static int OwnedVehicleSnowTracksInstalledGet(int index);
  static void OwnedVehicleSnowTracksInstalledSet(int index, int installed);
  static int GetCurrentTrailer(int indexVehicle);
  static void SetTrailer(int indexVehicle, int indexTrailer);
  static int GetCurrentCargo(int indexVehicle, int trailer);
  static void SetCargo(int indexVehicle, int trailer, int indexCargo);

  /// The stored form of a moment: the decimal text of a 64-bit number whose low 62 bits count
  /// 100-nanosecond ticks of universal time since 0001-01-01 and whose top bit marks local time.
  static std::string EncodeStamp(TimePoint moment);
  /// The moment of a stored text; false (and `moment` untouched) when the text is not such a number.
  static bool DecodeStamp(std::string_view text, TimePoint& moment);
};

}  // namespace game
