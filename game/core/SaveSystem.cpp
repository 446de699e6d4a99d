/*
 * Keeps the game's saved state as single values in the preference store: currencies, settings,
 * unlocks, records and one group of keys per owned vehicle. Each key family is declared once below
 * with its type and default, and the methods are thin calls that fill in the arguments and read or
 * write the store, with no copy held in between. A new vehicle's index, type and name go to the
 * slot equal to the current count, so the count is raised only after they are written; later calls
 * name the slot themselves. The daily bonus moment is the one value with its own text encoding,
 * handled by EncodeStamp and DecodeStamp.
 */
#include "game/core/SaveSystem.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/core/EventManager.h"
#include "game/core/Helper.h"
#include "game/core/SaveKey.h"

namespace game {
namespace {

// The number is the family's argument count, checked against the pattern while compiling.
template <std::size_t N = 0>
using IntKey = SaveKey<int, N>;
template <std::size_t N = 0>
using FloatKey = SaveKey<float, N>;
// Patterns and text defaults are held as views, which is fine for the string literals used below;
// a read still hands back a std::string of its own.
template <std::size_t N = 0>
using TextKey = SaveKey<std::string_view, N>;

// Every key family of the facade with its type and default, in one place.
// Currencies and tickets.
constexpr IntKey<> kMoney{"money", 0};
constexpr IntKey<> kGold{"gold", 0};
constexpr IntKey<> kXp{"xp", 0};
// The default of 1 is a free first spin, and it counts in sums too: SetWheelSpins(2, false) on an
// unwritten key stores 3, not 2.
constexpr IntKey<> kWheelSpins{"wheel_spin_count", 1};
// Runs and one-time flags.
constexpr IntKey<> kFirstRun{"firstrun", 0};
constexpr IntKey<> kRuns{"number_of_runs", 0};
constexpr IntKey<1> kRunsOfVersion{"number_of_runs_{}", 0};
// The number is part of the key, so each value of it has its own flag: 3 gives
// "adjusted_everything_v3", and moving on to 4 starts again from not adjusted.
constexpr IntKey<1> kAdjusted{"adjusted_everything_v{}", 0};
constexpr IntKey<> kCanShowRateDialog{"can_show_rate_dialog", 1};
// The default of the stamp is the moment of the read (see DailyBonusDateGet).
constexpr TextKey<> kDailyBonusStamp{"daily_bonus_stamp", ""};
// Settings.
constexpr IntKey<> kSound{"sound_on", 1};
constexpr IntKey<> kMusic{"music_on", 1};
constexpr IntKey<> kSteering{"steering_option", 0};
constexpr IntKey<> kTransmission{"transmission_type", 0};
constexpr IntKey<> kGas{"accelerator_type", 0};
constexpr FloatKey<> kSensitivity{"Sensitivity", 1.0f};
constexpr IntKey<> kSpeedUnits{"settings_speed_units", 1};
constexpr TextKey<> kUsername{"multiplayer_username", ""};
// Selections carried between screens.
constexpr IntKey<> kSelectedVehicle{"selected_vehicle", 0};
constexpr IntKey<> kGameplayMode{"gameplay_mode", 0};
constexpr IntKey<> kSelectedWorld{"selected_world", 0};
// Worlds, levels and records.
constexpr IntKey<1> kWorldUnlocked{"world_{}_unlocked", 0};
constexpr IntKey<1> kReverseWorldUnlocked{"reverse_world_{}_unlocked", 0};
// Level comes first, then world: level 2 of world 1 is "level_unlocked_2_1". Both are ints, so a
// swapped pair compiles and reaches another key.
constexpr IntKey<2> kLevelUnlocked{"level_unlocked_{}_{}", 0};
constexpr IntKey<1> kBestDrift{"best_result_drift_{}", 0};
constexpr IntKey<1> kReverseBestDrift{"reverse_best_result_drift_{}", 0};
constexpr FloatKey<1> kBestTime{"best_result_time_{}", 0.0f};
constexpr FloatKey<1> kReverseBestTime{"reverse_best_result_time_{}", 0.0f};
constexpr IntKey<1> kHighScore{"highscore_map_{}", 0};
// Vehicle unlocks and per-vehicle values.
constexpr IntKey<1> kVehicleUnlocked{"vehicle_{}_unlocked", 0};
// The name is open text, so it can form a key of a neighbouring family: "unlocked" gives the key
// of kVehicleUnlocked, and "speed_price" gives the price key of "speed". New names must keep clear
// of these.
constexpr IntKey<2> kCharacteristic{"vehicle_{}_{}", 0};
constexpr IntKey<2> kUpgradePrice{"vehicle_{}_{}_price", 0};
// Owned-vehicle records: head.
constexpr IntKey<> kOwnedCount{"owned_vehicles_number", 0};
// -1 marks a slot that was never written, as 0 is a possible index.
constexpr IntKey<1> kOwnedIndex{"owned_vehicle_index_{}", -1};
constexpr TextKey<1> kOwnedType{"owned_vehicle_type_{}", ""};
constexpr TextKey<1> kOwnedName{"owned_vehicle_name_{}", ""};
// Owned-vehicle records: look.
constexpr TextKey<1> kBodyColor{"owned_vehicle_bodycolor_{}", ""};
constexpr FloatKey<1> kWindowsTint{"owned_vehicle_windowstint_{}", 0.2f};
// The trailing underscore belongs to the key. Changing any pattern in this table, even by one
// character, leaves values saved under the old text unread, and players fall back to the defaults.
constexpr TextKey<1> kLightsColor{"owned_vehicle_{}_lights_color_", "#FFFFFF"};
constexpr IntKey<1> kMetallic{"owned_vehicle_{}_metallic_color", 0};
constexpr IntKey<1> kMetallicActive{"owned_vehicle_{}_metallic_color_active", 0};
constexpr TextKey<1> kWrapColor{"owned_vehicle_wrapcolor_{}", "#FFFFFF"};
// Default 1, or 0 for names containing "offset" in any case (see OwnedVehicleGetWrapSettings).
constexpr FloatKey<2> kWrapSettings{"owned_vehicle_wrapsettings_{}_{}", 1.0f};
constexpr TextKey<3> kModPartColor{"owned_vehicle_{}_mod_{}_part_{}", "#FFFFFF"};
constexpr IntKey<3> kModPartColorFlag{"owned_vehicle_{}_mod_{}_part_{}_flag", 0};
constexpr IntKey<1> kDirty{"owned_vehicle_{}_dirty", 0};
// Owned-vehicle records: named customisations, one key per name whose type each name's users
// choose (integer, float or text), and the ownership marks of items.
constexpr IntKey<2> kCustomization{"owned_vehicle_{}_{}", 0};
constexpr FloatKey<2> kCustomizationFloat{"owned_vehicle_{}_{}", 0.0f};
constexpr TextKey<2> kCustomizationText{"owned_vehicle_{}_{}", ""};
// Slot, name, then item number: item 3 of "spoiler" in slot 7 is
// "owned_vehicle_7_customization_spoiler_3". Each item has its own mark, so owning one says
// nothing of the others.
constexpr IntKey<3> kOwned{"owned_vehicle_{}_customization_{}_{}", 0};
// Owned-vehicle records: upgrades and fitted equipment.
constexpr IntKey<2> kPowerStage{"owned_vehicle_{}_stage{}", 0};
constexpr IntKey<2> kCustomStage{"owned_vehicle_{}_custom_stage_{}", 0};
constexpr IntKey<1> kDiesel{"owned_vehicle_{}_diesel_engine", 0};
constexpr IntKey<1> kDieselType{"owned_vehicle_{}_diesel_engine_type", 0};
constexpr IntKey<1> kSnowTracks{"owned_vehicle_{}_snow_tracks", 0};
constexpr IntKey<1> kSnowTracksInstalled{"owned_vehicle_{}_snow_tracks_installed", 0};
constexpr IntKey<1> kTrailer{"owned_vehicle_{}_trailer_active", 0};
constexpr IntKey<2> kCargo{"owned_vehicle_{}_trailer_{}_cargo_active", 0};

/// Adds to the stored value (or replaces it) with 32-bit wrap-around.
void AddOrReplace(const IntKey<>& key, int amount, bool replace) {
  // The sum is formed in 64 bits because signed int overflow is undefined; Wrap32 then brings it
  // back, so 2147483647 plus 1 becomes -2147483648.
  key.Set(replace ? amount : Helper::Wrap32(static_cast<long long>(key.Get()) + amount));
}

// Adds one to the value under the given arguments, starting from the family's default when the key
// was never written. N is deduced from the key, so the same template serves plain counters and the
// per-slot stages.
template <std::size_t N, class... A>
void Increment(const IntKey<N>& key, const A&... args) {
  key.Set(Helper::Wrap32(static_cast<long long>(key.Get(args...)) + 1), args...);
}

// 100-nanosecond ticks, the unit of the stored stamp.
using Ticks = std::chrono::duration<long long, std::ratio<1, 10000000>>;
constexpr long long kTicksToUnixEpoch = 621355968000000000LL;  // 0001-01-01 to 1970-01-01
// The top two bits tell the kind of time and the lower 62 hold the ticks. DecodeStamp tests this
// mark first, so a value with both marks set counts as local.
constexpr std::uint64_t kLocalMark = 0x8000000000000000ULL;
constexpr std::uint64_t kUtcMark = 0x4000000000000000ULL;
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
// It is below 2^62 (about 4.61e18), which leaves a gap above the calendar where ticks from before
// year 1 can be stored and recognised again.
constexpr long long kMaxTicks = 3155378975999999999LL;  // 9999-12-31 23:59:59.9999999

/// A moment from ticks since the Unix epoch; false when the system clock cannot hold it.
bool FromUnixTicks(long long unixTicks, SaveSystem::TimePoint& moment) {
  using Duration = SaveSystem::TimePoint::duration;
  // With a nanosecond clock the largest duration, 9223372036854775807, is 92233720368547758 ticks,
  // and one less is the limit. Such a clock cannot hold year 1, which lies 621355968000000000
  // ticks before 1970.
  const long long limit = std::chrono::duration_cast<Ticks>(Duration::max()).count() - 1;
  if (unixTicks > limit || unixTicks < -limit) return false;
  // The range test has to come first, since the cast to a finer clock multiplies the count and
  // could overflow.
  moment = SaveSystem::TimePoint(std::chrono::duration_cast<Duration>(Ticks(unixTicks)));
  return true;
}

}  // namespace

int SaveSystem::GetCurrentMoney() { return kMoney.Get(); }
// Adds to the balance, or replaces it when setNewValue is true; a negative amount subtracts and
// may take the balance below zero. The write comes before the event, so a listener that reads the
// balance finds the new one. AddGold and AddXP work the same way and raise the same event.
void SaveSystem::AddMoney(int money, bool setNewValue) {
  AddOrReplace(kMoney, money, setNewValue);
  EventManager::Trigger("RefreshCoins");
}
int SaveSystem::GetCurrentGold() { return kGold.Get(); }
void SaveSystem::AddGold(int gold, bool setNewValue) {
  AddOrReplace(kGold, gold, setNewValue);
  EventManager::Trigger("RefreshCoins");
}
int SaveSystem::GetCurrentXP() { return kXp.Get(); }
void SaveSystem::AddXP(int xp, bool setNewValue) {
  AddOrReplace(kXp, xp, setNewValue);
  EventManager::Trigger("RefreshCoins");
}
int SaveSystem::GetWheelSpins() { return kWheelSpins.Get(); }
// Unlike the currencies, a change of spins raises no event, so a screen showing the count has to
// read it again.
void SaveSystem::SetWheelSpins(int spins, bool newValue) { AddOrReplace(kWheelSpins, spins, newValue); }

// Any value but 1 counts as a first run, so the answer stays true until SetFirstRun is called.
bool SaveSystem::IsFirstRun() { return kFirstRun.Get() != 1; }
void SaveSystem::SetFirstRun() { kFirstRun.Set(1); }
int SaveSystem::GetNumberOfRuns() { return kRuns.Get(); }
// Takes no number despite its name: each call adds one, so it belongs at a point passed once per
// run.
void SaveSystem::SetNumberOfRuns() { Increment(kRuns); }
int SaveSystem::GetNumberOfRunsVersion(int appVersion) { return kRunsOfVersion.Get(appVersion); }
void SaveSystem::SetNumberOfRunsVersion(int appVersion) { Increment(kRunsOfVersion, appVersion); }
bool SaveSystem::IsAdjusted(int v) { return kAdjusted.Get(v) == 1; }
void SaveSystem::SetAdjusted(int v) { kAdjusted.Set(1, v); }
bool SaveSystem::CanShowRateDialog() { return kCanShowRateDialog.Get() == 1; }
void SaveSystem::DontShowRateDialogAnymore() { kCanShowRateDialog.Set(0); }

// Gives the stored bonus moment, or the current one when there is none to read. It can write as
// well: a stamp of the wrong type or with unreadable text is replaced on the way.
SaveSystem::TimePoint SaveSystem::DailyBonusDateGet() {
  const TimePoint now = engine::Clock::Now();
  const auto type = engine::Preferences::Current().TypeOf(kDailyBonusStamp.Key());
  // A missing stamp is left missing, so DailyBonusDateIsSet stays false until DailyBonusDateSet is
  // called.
  if (!type) return now;
  // A stamp that does not read would hold the bonus back for ever: it is stamped anew (once,
  // as the next read finds the new stamp), so the bonus falls due a day and a minute later.
  if (*type != engine::Preferences::Type::Text) {
    engine::Log::Warning("SaveSystem: the daily bonus stamp is not a text; stamped anew");
  } else {
    const std::string text = kDailyBonusStamp.Get();
    TimePoint moment;
    if (DecodeStamp(text, moment)) return moment;
    engine::Log::Warning("SaveSystem: the daily bonus stamp \"" + text + "\" is not a stored moment; stamped anew");
  }
  DailyBonusDateSet();
  return now;
}

void SaveSystem::DailyBonusDateSet() { kDailyBonusStamp.Set(EncodeStamp(engine::Clock::Now())); }

// Asks only whether the key exists, not whether its text decodes.
bool SaveSystem::DailyBonusDateIsSet() { return engine::Preferences::Current().HasKey(kDailyBonusStamp.Key()); }

// Turns a moment into a signed decimal text that DecodeStamp reads back. The Unix epoch has
// 621355968000000000 ticks; with the top bit set and read as signed, that is
// "-8602016068854775808".
std::string SaveSystem::EncodeStamp(TimePoint moment) {
  // Flooring drops what is finer than 100 nanoseconds and goes to the earlier tick even before
  // 1970, where a plain cast would round toward zero, to the later one.
  long long ticks = std::chrono::floor<Ticks>(moment.time_since_epoch()).count() + kTicksToUnixEpoch;
  // Moments before year 1 have negative ticks, whose sign bit would clash with the mark. Adding
  // 2^62 moves them above the calendar: -1 becomes 4611686018427387903, which DecodeStamp moves
  // back.
  if (ticks < 0) ticks += static_cast<long long>(kUtcMark);
  const std::uint64_t bits = static_cast<std::uint64_t>(ticks) | kLocalMark;
  return std::to_string(static_cast<long long>(bits));
}

// Accepts white space around the number and one leading plus sign. On failure it returns false and
// leaves `moment` as it was, since that is assigned only after the text and the range have passed.
bool SaveSystem::DecodeStamp(std::string_view text, TimePoint& moment) {
  auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus, so the plus is removed here. "+-5" keeps its
  // plus and is therefore refused instead of being read as -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end must be reached as well: "12abc" parses as 12 without an error, and only the end test
  // refuses it.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
  const std::uint64_t bits = static_cast<std::uint64_t>(value);
  // Masking removes both marks, so "-8602016068854775808" is back at 621355968000000000 ticks, the
  // Unix epoch.
  long long ticks = static_cast<long long>(bits & kTicksMask);
  if ((bits & kLocalMark) != 0) {
    // Local time stored as its universal instant; ticks past the calendar wrapped below zero.
    if (ticks > kMaxTicks) ticks -= static_cast<long long>(kUtcMark);
    return FromUnixTicks(ticks - kTicksToUnixEpoch, moment);
  }
  if ((bits & kUtcMark) != 0) return FromUnixTicks(ticks - kTicksToUnixEpoch, moment);
  // A wall-clock reading without a zone: taken as local time.
  TimePoint wall;
  if (!FromUnixTicks(ticks - kTicksToUnixEpoch, wall)) return false;
  // Local time is ahead of UTC by the offset, so it is subtracted: 12:00 with an offset of 3600
  // seconds is the moment 11:00 UTC.
  moment = wall - std::chrono::seconds(engine::Clock::UtcOffsetSeconds(wall));
  return true;
}

// Only 1 means on; any other stored number reads as off. IsMusicOn follows the same rule.
bool SaveSystem::IsSoundOn() { return kSound.Get() == 1; }
void SaveSystem::SetSound(int soundStatus) { kSound.Set(soundStatus); }
bool SaveSystem::IsMusicOn() { return kMusic.Get() == 1; }
void SaveSystem::SetMusic(int soundStatus) { kMusic.Set(soundStatus); }
int SaveSystem::GetSteering() { return kSteering.Get(); }
void SaveSystem::SetSteering(int option) { kSteering.Set(option); }
int SaveSystem::GetTransmission() { return kTransmission.Get(); }
void SaveSystem::SetTransmission(int type) { kTransmission.Set(type); }
int SaveSystem::GetGas() { return kGas.Get(); }
void SaveSystem::SetGas(int type) { kGas.Set(type); }
float SaveSystem::GetSensitivity() { return kSensitivity.Get(); }
void SaveSystem::SetSensitivity(float value) { kSensitivity.Set(value); }
int SaveSystem::GetSpeedUnits() { return kSpeedUnits.Get(); }
void SaveSystem::SetSpeedUnits(int unit) { kSpeedUnits.Set(unit); }
std::string SaveSystem::GetUsername() { return kUsername.Get(); }
void SaveSystem::SetUsername(std::string_view username) { kUsername.Set(username); }

int SaveSystem::GetSelectedVehicle() { return kSelectedVehicle.Get(); }
void SaveSystem::SetSelectedVehicle(int vehicle) { kSelectedVehicle.Set(vehicle); }
int SaveSystem::GameplayModeGet() { return kGameplayMode.Get(); }
void SaveSystem::GameplayModeSet(int mode) { kGameplayMode.Set(mode); }
int SaveSystem::GetSelectedWorld() { return kSelectedWorld.Get(); }
void SaveSystem::SaveSelectedWorld(int i) { kSelectedWorld.Set(i); }

// World 0 is open from the start, but only in the normal direction: its reverse version needs its
// own stored unlock like the rest.
bool SaveSystem::IsWorldUnlocked(int i, bool reverse) {
  if (reverse) return kReverseWorldUnlocked.Get(i) == 1;
  return i == 0 || kWorldUnlocked.Get(i) == 1;
}
void SaveSystem::UnlockWorld(int i, bool reverse) { (reverse ? kReverseWorldUnlocked : kWorldUnlocked).Set(1, i); }
// Level 0 is open in every world, without a key and without asking whether the world itself is
// unlocked.
bool SaveSystem::IsLevelUnlocked(int level, int world) { return level == 0 || kLevelUnlocked.Get(level, world) != 0; }
void SaveSystem::SetLevelUnlocked(int level, int world) { kLevelUnlocked.Set(1, level, world); }
// Opens the level after the given one in the same world: finishing level 2 of world 1 writes
// "level_unlocked_3_1". It does not check that such a level exists.
void SaveSystem::UnlockNextLevel(int currentLevel, int world) {
  kLevelUnlocked.Set(1, Helper::Wrap32(static_cast<long long>(currentLevel) + 1), world);
}
int SaveSystem::GetBestDrift(int map, bool reverseTrack) {
  return (reverseTrack ? kReverseBestDrift : kBestDrift).Get(map);
}
// Keeps the higher score, so it can be called after every run. As an unwritten record reads as 0,
// a first score of 0 or less is not stored.
void SaveSystem::SetBestDrift(int score, int map, bool reverseTrack) {
  if (score > GetBestDrift(map, reverseTrack)) (reverseTrack ? kReverseBestDrift : kBestDrift).Set(score, map);
}
float SaveSystem::GetBestTime(int map, bool reverseTrack) {
  return (reverseTrack ? kReverseBestTime : kBestTime).Get(map);
}
void SaveSystem::SetBestTime(float time, int map, bool reverseTrack) {
  // A stored 0 means no time yet: the first time run is the best so far.
  const float best = GetBestTime(map, reverseTrack);
  // Lower is better. From an empty record, 75.5 is stored, a later 80 is ignored and 70 replaces
  // it. Without the second condition no first time could be stored, as no positive time is below
  // 0.
  if (time < best || (best == 0.0f && time > 0.0f)) (reverseTrack ? kReverseBestTime : kBestTime).Set(time, map);
}
int SaveSystem::GetHighScore(int map) { return kHighScore.Get(map); }
// The map comes first here, while SetBestDrift takes the score first; both are ints, so a mix-up
// compiles.
void SaveSystem::SetHighScore(int map, int score) {
  if (GetHighScore(map) < score) kHighScore.Set(score, map);
}

bool SaveSystem::IsVehicleUnlocked(int v) { return kVehicleUnlocked.Get(v) == 1; }
void SaveSystem::UnlockVehicle(int v) { kVehicleUnlocked.Set(1, v); }
int SaveSystem::GetCharacteristic(int vehicle, std::string_view characteristic) {
  return kCharacteristic.Get(vehicle, characteristic);
}
void SaveSystem::SetCharacteristic(int vehicle, std::string_view characteristic, int value) {
  // Set takes the value first and the key arguments after it. With int values and int slots the
  // compiler cannot notice a wrong order.
  kCharacteristic.Set(value, vehicle, characteristic);
}
int SaveSystem::GetCurrentUpgradePrice(int vehicle, std::string_view characteristic) {
  return kUpgradePrice.Get(vehicle, characteristic);
}
void SaveSystem::SetCurrentUpgradePrice(int vehicle, std::string_view characteristic, int value) {
  kUpgradePrice.Set(value, vehicle, characteristic);
}

int SaveSystem::GetOwnedVehiclesNumber() { return kOwnedCount.Get(); }
// Closes the record being added. With a count of 2, index, type and name go to slot 2, and this
// call makes the count 3; raising it earlier would spread the record over two slots.
void SaveSystem::SetOwnedVehiclesNumber() { Increment(kOwnedCount); }
int SaveSystem::OwnedVehicleGetIndex(int index) { return kOwnedIndex.Get(index); }
// The parameter is the value to store; the slot is the current count, not an argument.
void SaveSystem::OwnedVehicleSetIndex(int index) { kOwnedIndex.Set(index, GetOwnedVehiclesNumber()); }
std::string SaveSystem::OwnedVehicleGetType(int index) { return kOwnedType.Get(index); }
void SaveSystem::OwnedVehicleSetType(VehicleType type) {
  const auto& names = engine::EnumText<VehicleType>::names;
  const auto at = static_cast<std::size_t>(type);
  // A negative enum value turns into a huge std::size_t, so this one comparison covers both ends
  // of the name table.
  if (at >= names.size()) {
    engine::Log::Warning("SaveSystem: vehicle type " + std::to_string(static_cast<int>(type)) +
                         " has no name; the record's type is not written");
    return;
  }
  kOwnedType.Set(names[at], GetOwnedVehiclesNumber());
}
std::string SaveSystem::OwnedVehicleGetName(int index) { return kOwnedName.Get(index); }
void SaveSystem::OwnedVehicleSetName(std::string_view name) { kOwnedName.Set(name, GetOwnedVehiclesNumber()); }

std::string SaveSystem::OwnedVehicleGetBodyColor(int index) { return kBodyColor.Get(index); }
// The text is stored as given, with no check that it is a colour.
void SaveSystem::OwnedVehicleSetBodyColor(int index, std::string_view color) { kBodyColor.Set(color, index); }
float SaveSystem::OwnedVehicleGetWindowsTint(int index) { return kWindowsTint.Get(index); }
void SaveSystem::OwnedVehicleSetWindowsTint(int index, float transparency) { kWindowsTint.Set(transparency, index); }
std::string SaveSystem::OwnedVehicleCustomLightsColorGet(int index) { return kLightsColor.Get(index); }
void SaveSystem::OwnedVehicleCustomLightsColorSet(int index, std::string_view color) { kLightsColor.Set(color, index); }
int SaveSystem::OwnedVehicleMetallicGet(int index) { return kMetallic.Get(index); }
void SaveSystem::OwnedVehicleMetallicSet(int index) { kMetallic.Set(1, index); }
int SaveSystem::OwnedVehicleMetallicActiveGet(int index) { return kMetallicActive.Get(index); }
void SaveSystem::OwnedVehicleMetallicActiveSet(int index, int metallic) { kMetallicActive.Set(metallic, index); }
std::string SaveSystem::OwnedVehicleGetWrapColor(int index) { return kWrapColor.Get(index); }
void SaveSystem::OwnedVehicleSetWrapColor(int index, std::string_view color) { kWrapColor.Set(color, index); }
float SaveSystem::OwnedVehicleGetWrapSettings(int index, std::string_view name) {
  // An untouched offset must not move the wrap, while other settings start at 1: "OffsetX" gives 0
  // and "ScaleX" gives 1. Case is ignored only for this choice; the key keeps the name's own case,
  // so "OffsetX" and "offsetx" are separate values.
  const float fallback = Helper::NameHas(name, "offset") ? 0.0f : kWrapSettings.defaultValue();
  return kWrapSettings.GetOr(fallback, index, name);
}
void SaveSystem::OwnedVehicleSetWrapSettings(int index, std::string_view name, float value) {
  kWrapSettings.Set(value, index, name);
}
std::string SaveSystem::OwnedVehicleGetModPartColor(int index, std::string_view modName, int modPart) {
  return kModPartColor.Get(index, modName, modPart);
}
void SaveSystem::OwnedVehicleSetModPartColor(int index, std::string_view modName, int modPart, std::string_view color) {
  kModPartColor.Set(color, index, modName, modPart);
  // The colour alone cannot show that a part was painted, because an unpainted part also reads as
  // "#FFFFFF"; the flag tells a part painted white from an untouched one.
  OwnedVehicleModPartColorFlagSet(index, modName, modPart);
}
bool SaveSystem::OwnedVehicleModPartColorFlagIsSet(int index, std::string_view modName, int modPart) {
  return kModPartColorFlag.Get(index, modName, modPart) != 0;
}
void SaveSystem::OwnedVehicleModPartColorFlagSet(int index, std::string_view modName, int modPart) {
  kModPartColorFlag.Set(1, index, modName, modPart);
}
bool SaveSystem::IsVehicleDirty(int index) { return kDirty.Get(index) == 1; }
void SaveSystem::SetVehicleDirty(int index, int dirty) { kDirty.Set(dirty, index); }

int SaveSystem::OwnedVehicleGetCustomization(int index, std::string_view customizationName) {
  return kCustomization.Get(customizationName, index);
}
// Fits an item and marks it owned in one step. Marks add up: fitting 3 and then 2 leaves 2 fitted
// and both owned.
void SaveSystem::OwnedVehicleSetCustomization(int index, std::string_view customizationName, int customizationNum) {
  kCustomization.Set(customizationNum, customizationName, index);
  SetOwned(index, customizationName, customizationNum);
}
// The unnamed bool only selects this overload, since a return type cannot; true and false give the
// same result.
float SaveSystem::OwnedVehicleGetCustomization(int index, std::string_view customizationName, bool /*floatNum*/) {
  return kCustomizationFloat.Get(customizationName, index);
}
void SaveSystem::OwnedVehicleSetCustomization(int index, std::string_view customizationName, float customizationNum) {
  kCustomizationFloat.Set(customizationNum, customizationName, index);
  SetOwned(index, customizationName, customizationNum);
}
std::string SaveSystem::OwnedVehicleGetCustomizationString(int index, std::string_view customizationName) {
  return kCustomizationText.Get(customizationName, index);
}
void SaveSystem::OwnedVehicleSetCustomizationString(int index, std::string_view customizationName,
                                                    std::string_view customizationNum) {
  kCustomizationText.Set(customizationNum, customizationName, index);
}
int SaveSystem::OwnedVehicleGetCustomOption(int index, std::string_view optionName) {
  return kCustomization.Get(optionName, index);
}
// Writes the same key as the integer OwnedVehicleSetCustomization, but without an ownership mark,
// so IsOwned does not change.
void SaveSystem::OwnedVehicleSetCustomOption(int index, std::string_view optionName, int option) {
  kCustomization.Set(option, optionName, index);
}
bool SaveSystem::IsOwned(int index, std::string_view customizationName, int customizationNumber) {
  return kOwned.Get(index, customizationName, customizationNumber) != 0;
}
void SaveSystem::SetOwned(int index, std::string_view customizationName, int customizationNumber) {
  kOwned.Set(1, index, customizationName, customizationNumber);
}
// The number enters the key as its shortest text, so 2.0f gives "2" and shares its mark with the
// integer 2, while 0.35f gives "0.35". Values that agree in their first 7 significant digits share
// a mark too.
bool SaveSystem::IsOwned(int index, std::string_view customizationName, float customizationNumber) {
  return kOwned.Get(index, customizationName, customizationNumber) != 0;
}
void SaveSystem::SetOwned(int index, std::string_view customizationName, float customizationNumber) {
  kOwned.Set(1, index, customizationName, customizationNumber);
}

int SaveSystem::OwnedVehiclePowerStageGet(int index, int powerOption) { return kPowerStage.Get(index, powerOption); }
// Raises the stage by one and takes no target stage; no upper limit is applied here.
// OwnedVehicleCustomStageSet does the same for stages known by name.
void SaveSystem::OwnedVehiclePowerStageSet(int index, int powerOption) { Increment(kPowerStage, index, powerOption); }
int SaveSystem::OwnedVehicleCustomStageGet(int index, std::string_view name) { return kCustomStage.Get(index, name); }
void SaveSystem::OwnedVehicleCustomStageSet(int index, std::string_view name) { Increment(kCustomStage, index, name); }
int SaveSystem::OwnedVehicleDieselGet(int index) { return kDiesel.Get(index); }
void SaveSystem::OwnedVehicleDieselSet(int index) { kDiesel.Set(1, index); }
// The exhaust type is kept under the "diesel_engine_type" key, apart from the diesel flag, so
// setting one leaves the other as it is.
int SaveSystem::OwnedVehicleExhaustTypeGet(int index) { return kDieselType.Get(index); }
void SaveSystem::OwnedVehicleExhaustTypeSet(int index, int diesel) { kDieselType.Set(diesel, index); }
int SaveSystem::OwnedVehicleSnowTracksGet(int index) { return kSnowTracks.Get(index); }
void SaveSystem::OwnedVehicleSnowTracksSet(int index) { kSnowTracks.Set(1, index); }
int SaveSystem::OwnedVehicleSnowTracksInstalledGet(int index) { return kSnowTracksInstalled.Get(index); }
void SaveSystem::OwnedVehicleSnowTracksInstalledSet(int index, int installed) {
  kSnowTracksInstalled.Set(installed, index);
}
int SaveSystem::GetCurrentTrailer(int indexVehicle) { return kTrailer.Get(indexVehicle); }
void SaveSystem::SetTrailer(int indexVehicle, int indexTrailer) { kTrailer.Set(indexTrailer, indexVehicle); }
// Cargo is kept per vehicle and trailer ("owned_vehicle_7_trailer_2_cargo_active"), so switching
// trailers with SetTrailer keeps what was chosen for each.
int SaveSystem::GetCurrentCargo(int indexVehicle, int trailer) { return kCargo.Get(indexVehicle, trailer); }
void SaveSystem::SetCargo(int indexVehicle, int trailer, int indexCargo) {
  kCargo.Set(indexCargo, indexVehicle, trailer);
}

}  // namespace game
