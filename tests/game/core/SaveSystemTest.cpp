/*
 * Pins down how SaveSystem turns game state into stored keys, types and values, and what it reads
 * back when nothing is stored. SaveSystem works on whichever Preferences object is current, so the
 * fixture makes one over a temporary SQLite file and can close and reopen it to prove that values
 * reached disk. Stored dumps the whole store as text, which lets a test catch a stray write as
 * well as a wrong one. DailyStampTest builds on the same fixture and also fixes the clock and the
 * time zone, because the daily stamp depends on both.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Preferences.h"
#include "game/core/EventManager.h"
#include "game/core/SaveSystem.h"
#include "tests/support/TestPaths.h"

namespace {

using game::SaveSystem;
using engine::Preferences;

/// SaveSystem over a real SQLite file, reopened where a test needs to see what reached disk.
class SaveSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }
  // SetCurrent was given a raw pointer, so it is cleared before store_ is destroyed along with the
  // fixture.
  void TearDown() override { Preferences::SetCurrent(nullptr); }

  void Open() {
    // The path is the same on each call, so a second Open finds what the first store committed.
    store_ = std::make_unique<Preferences>(dir_.File("prefs.sqlite"));
    Preferences::SetCurrent(store_.get());
  }
  /// Commits, closes and opens the file again.
  void Reopen() {
    store_->Commit();
    Preferences::SetCurrent(nullptr);
    // Closes the old store before Open makes the new one. Assigning in Open alone would construct
    // the new store first and have the file open twice for a moment.
    store_.reset();
    Open();
  }
  /// Every stored value as "key type value", sorted by key.
  std::vector<std::string> Stored() const {
    // Indexed by the numeric value of the entry's type, so the order here must follow that enum.
    static const char* kTypes[] = {"int", "float", "text"};
    std::vector<std::string> out;
    for (const auto& e : store_->Entries()) out.push_back(e.key + " " + kTypes[static_cast<int>(e.type)] + " " + e.value);
    return out;
  }
  Preferences& store() { return *store_; }

 private:
  // Declared before store_, so it is destroyed after it and the database is closed before its
  // directory object goes.
  tarmac::test::TempDir dir_;
  std::unique_ptr<Preferences> store_;
};

/// Counts "RefreshCoins" while it lives.
struct CoinEvents {
  int count = 0;
  void Count() { ++count; }
  // Registers this object's address, so the destructor must remove the same pair; a listener left
  // behind would be called on a dead object.
  CoinEvents() { game::EventManager::StartListening("RefreshCoins", {this, &CoinEvents::Count}); }
  ~CoinEvents() { game::EventManager::StopListening("RefreshCoins", {this, &CoinEvents::Count}); }
};

TEST_F(SaveSystemTest, FreshStoreReadsEveryDefault) {
  struct Row {
    const char* what;
    // A double holds every 32-bit int and float exactly, so one table can compare both with ==.
    // For the same reason the tint row expects 0.2f: widened, it differs from the double 0.2.
    double actual;
    double expected;
  };
  // Some defaults are not zero. An unused slot has record index -1, world 0 is open forwards but
  // not in reverse, and level 0 is open even in world 3. Wrap settings depend on the name: one
  // containing "offset" in any case starts at 0, the Tile ones at 1.
  const Row rows[] = {
      {"money", double(SaveSystem::GetCurrentMoney()), 0},
      {"gold", double(SaveSystem::GetCurrentGold()), 0},
      {"xp", double(SaveSystem::GetCurrentXP()), 0},
      {"wheel tickets", double(SaveSystem::GetWheelSpins()), 1},
      {"sound on", double(SaveSystem::IsSoundOn()), 1},
      {"music on", double(SaveSystem::IsMusicOn()), 1},
      {"sensitivity", double(SaveSystem::GetSensitivity()), 1},
      {"speed units", double(SaveSystem::GetSpeedUnits()), 1},
      {"rate dialog may show", double(SaveSystem::CanShowRateDialog()), 1},
      {"first run", double(SaveSystem::IsFirstRun()), 1},
      {"runs", double(SaveSystem::GetNumberOfRuns()), 0},
      {"owned records", double(SaveSystem::GetOwnedVehiclesNumber()), 0},
      {"record index of slot 0", double(SaveSystem::OwnedVehicleGetIndex(0)), -1},
      {"record index of slot 7", double(SaveSystem::OwnedVehicleGetIndex(7)), -1},
      {"world 0", double(SaveSystem::IsWorldUnlocked(0)), 1},
      {"world 1", double(SaveSystem::IsWorldUnlocked(1)), 0},
      {"reverse world 0", double(SaveSystem::IsWorldUnlocked(0, true)), 0},
      {"level 0 of world 3", double(SaveSystem::IsLevelUnlocked(0, 3)), 1},
      {"level 1 of world 0", double(SaveSystem::IsLevelUnlocked(1, 0)), 0},
      {"windows tint", double(SaveSystem::OwnedVehicleGetWindowsTint(0)), 0.2f},
      {"wrap TileX", double(SaveSystem::OwnedVehicleGetWrapSettings(1, "TileX")), 1},
      {"wrap TileY", double(SaveSystem::OwnedVehicleGetWrapSettings(1, "TileY")), 1},
      {"wrap OffsetY", double(SaveSystem::OwnedVehicleGetWrapSettings(1, "OffsetY")), 0},
      {"wrap offset in any case", double(SaveSystem::OwnedVehicleGetWrapSettings(1, "myOFFSETz")), 0},
      {"vehicle 0 unlocked", double(SaveSystem::IsVehicleUnlocked(0)), 0},
      {"dirty", double(SaveSystem::IsVehicleDirty(0)), 0},
      {"best time", double(SaveSystem::GetBestTime(1)), 0},
  };
  for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << row.what;
  EXPECT_EQ(SaveSystem::OwnedVehicleCustomLightsColorGet(0), "#FFFFFF");
  EXPECT_EQ(SaveSystem::OwnedVehicleGetWrapColor(0), "#FFFFFF");
  EXPECT_EQ(SaveSystem::OwnedVehicleGetModPartColor(0, "Spoilers", 1), "#FFFFFF");
  EXPECT_EQ(SaveSystem::OwnedVehicleGetBodyColor(0), "");
  EXPECT_EQ(SaveSystem::GetUsername(), "");
  EXPECT_TRUE(Stored().empty()) << "reads write nothing";
}

TEST_F(SaveSystemTest, CurrenciesAddOrReplaceRaiseRefreshCoinsAndWrap) {
  struct Currency {
    const char* key;
    std::function<int()> get;
    // The second argument chooses between adding (false) and replacing (true). The lambdas give
    // the three functions one common signature.
    std::function<void(int, bool)> add;
  };
  const Currency currencies[] = {
      {"money", SaveSystem::GetCurrentMoney, [](int v, bool r) { SaveSystem::AddMoney(v, r); }},
      {"gold", SaveSystem::GetCurrentGold, [](int v, bool r) { SaveSystem::AddGold(v, r); }},
      {"xp", SaveSystem::GetCurrentXP, [](int v, bool r) { SaveSystem::AddXP(v, r); }},
  };
  for (const Currency& c : currencies) {
    SCOPED_TRACE(c.key);
    // Lives for one pass of the loop, so each currency starts again from a count of zero.
    CoinEvents events;
    c.add(500, false);
    c.add(-200, false);
    EXPECT_EQ(c.get(), 300);
    EXPECT_EQ(events.count, 2);
    // Replaces 300 with 7. Together with the zero amount below that makes four events, and 7 - 10
    // then gives -3.
    c.add(7, true);
    EXPECT_EQ(c.get(), 7);
    c.add(0, false);
    EXPECT_EQ(events.count, 4) << "a zero amount and a replace raise the event too";
    c.add(-10, false);
    EXPECT_EQ(c.get(), -3) << "no bound is applied";
    // Replacing with INT_MAX sets up the wrap: adding 1 gives INT_MIN, and taking 1 away returns
    // to INT_MAX, the value looked for after the reopen.
    c.add(INT_MAX, true);
    c.add(1, false);
    EXPECT_EQ(c.get(), INT_MIN) << "sums wrap as 32-bit integers";
    c.add(-1, false);
    EXPECT_EQ(c.get(), INT_MAX);
  }
  Reopen();
  EXPECT_EQ(store().GetInt("money"), INT_MAX);
  EXPECT_EQ(store().GetInt("gold"), INT_MAX);
  EXPECT_EQ(store().GetInt("xp"), INT_MAX);
}

TEST_F(SaveSystemTest, WheelTicketsAddToOneWithoutAnEvent) {
  CoinEvents events;
  // The unset default of 1 takes part in the sum: 1 + 2 = 3. Only the replacing call below ignores
  // it.
  SaveSystem::SetWheelSpins(2);
  EXPECT_EQ(SaveSystem::GetWheelSpins(), 3);
  SaveSystem::SetWheelSpins(5, true);
  EXPECT_EQ(SaveSystem::GetWheelSpins(), 5);
  EXPECT_EQ(events.count, 0);
}

TEST_F(SaveSystemTest, CountersAndFlagsSurviveAReopen) {
  SaveSystem::SetNumberOfRuns();
  SaveSystem::SetNumberOfRuns();
  SaveSystem::SetNumberOfRunsVersion(12);
  // Each call adds one to the stage's counter instead of setting a flag, so two calls must read
  // back as 2.
  SaveSystem::OwnedVehiclePowerStageSet(0, 3);
  SaveSystem::OwnedVehiclePowerStageSet(0, 3);
  SaveSystem::OwnedVehicleCustomStageSet(1, "FrontWheels");
  // Records that the first run is over: it stores 1 under "firstrun", after which IsFirstRun
  // answers false.
  SaveSystem::SetFirstRun();
  SaveSystem::DontShowRateDialogAnymore();
  SaveSystem::SetSound(0);
  Reopen();
  EXPECT_EQ(SaveSystem::GetNumberOfRuns(), 2);
  EXPECT_EQ(SaveSystem::GetNumberOfRunsVersion(12), 1);
  EXPECT_EQ(SaveSystem::GetNumberOfRunsVersion(13), 0);
  EXPECT_EQ(store().GetInt("owned_vehicle_0_stage3"), 2);
  EXPECT_EQ(SaveSystem::OwnedVehicleCustomStageGet(1, "FrontWheels"), 1);
  EXPECT_FALSE(SaveSystem::IsFirstRun());
  EXPECT_FALSE(SaveSystem::CanShowRateDialog());
  EXPECT_FALSE(SaveSystem::IsSoundOn());
  // Puts the counter at its upper limit directly, so that one more run shows the wrap to INT_MIN.
  store().SetInt("number_of_runs", INT_MAX);
  SaveSystem::SetNumberOfRuns();
  EXPECT_EQ(SaveSystem::GetNumberOfRuns(), INT_MIN);
}

TEST_F(SaveSystemTest, RecordsKeepTheBetterValue) {
  // Mind the argument order: SetHighScore takes the map first and then the score, while
  // SetBestDrift and SetBestTime take the result first and then the map.
  SaveSystem::SetHighScore(3, 0);
  SaveSystem::SetBestDrift(0, 3);
  SaveSystem::SetBestTime(0.0f, 3);
  EXPECT_TRUE(Stored().empty()) << "equal scores and a time of 0 write nothing";
  // The first time run is stored, then only a faster one.
  SaveSystem::SetBestTime(12.5f, 3);
  // Slower than 12.5, so it is dropped; the 11.0 below replaces it. A stored time of 0 counts as
  // no time yet, which is why the first one gets in at all.
  SaveSystem::SetBestTime(13.0f, 3);
  EXPECT_EQ(SaveSystem::GetBestTime(3), 12.5f);
  SaveSystem::SetBestTime(11.0f, 3);
  EXPECT_EQ(SaveSystem::GetBestTime(3), 11.0f);

  SaveSystem::SetHighScore(3, 100);
  SaveSystem::SetHighScore(3, 90);
  EXPECT_EQ(SaveSystem::GetHighScore(3), 100);
  // Reverse results have a record of their own: 500 is kept over 400 there, while the forward
  // record of the same map still reads 0.
  SaveSystem::SetBestDrift(500, 3, true);
  SaveSystem::SetBestDrift(400, 3, true);
  EXPECT_EQ(SaveSystem::GetBestDrift(3, true), 500);
  EXPECT_EQ(SaveSystem::GetBestDrift(3), 0);
  // Negative times follow the same rule: -2 is taken as the first time, and -1 is larger, so it is
  // refused.
  SaveSystem::SetBestTime(-2.0f, 3, true);
  SaveSystem::SetBestTime(-1.0f, 3, true);
  EXPECT_EQ(SaveSystem::GetBestTime(3, true), -2.0f);
}

TEST_F(SaveSystemTest, WorldsAndLevels) {
  EXPECT_FALSE(SaveSystem::IsWorldUnlocked(0, true));
  SaveSystem::UnlockWorld(0, true);
  EXPECT_TRUE(SaveSystem::IsWorldUnlocked(0, true));
  // Takes the level just finished, then the world, and opens the one after it: level 5 of world 1,
  // not level 4, nor level 5 of another world.
  SaveSystem::UnlockNextLevel(4, 1);
  EXPECT_TRUE(SaveSystem::IsLevelUnlocked(5, 1));
  EXPECT_FALSE(SaveSystem::IsLevelUnlocked(4, 1));
  EXPECT_FALSE(SaveSystem::IsLevelUnlocked(5, 0));
  EXPECT_FALSE(SaveSystem::IsLevelUnlocked(6, 1));
}

// Key texts are the save format: if one changes, a value already saved under the old key is no
// longer found. Each row therefore spells out in full what a write must leave in the store.
TEST_F(SaveSystemTest, KeyShapes) {
  struct Row {
    const char* what;
    std::function<void()> write;
    // Must be listed in key order, as Stored returns it. The order goes by character code:
    // "Sensitivity" comes before the lower-case keys, and "owned_vehicle_type_2" before
    // "owned_vehicles_number" because '_' sorts before 's'.
    std::vector<std::string> stored;
  };
  // Choosing a customisation writes two entries: the choice, with the item name before the slot,
  // and an ownership mark, with the slot first and the value last. In the mark a float is written
  // with at most seven significant digits and no trailing zeros, so 3.0 becomes "3", 12345678 is
  // rounded to "1.234568E+07" and 0.00001 becomes "1E-05".
  const std::vector<Row> rows = {
      {"slot -1", [] { SaveSystem::OwnedVehicleSetBodyColor(-1, "#FF0000"); },
       {"owned_vehicle_bodycolor_-1 text #FF0000"}},
      {"dirty of slot -1", [] { SaveSystem::SetVehicleDirty(-1, 1); }, {"owned_vehicle_-1_dirty int 1"}},
      {"lights colour ends with _", [] { SaveSystem::OwnedVehicleCustomLightsColorSet(4, "#00FF00"); },
       {"owned_vehicle_4_lights_color_ text #00FF00"}},
      {"customisation marks the item owned", [] { SaveSystem::OwnedVehicleSetCustomization(2, "FrontRims", 3); },
       {"owned_vehicle_2_customization_FrontRims_3 int 1", "owned_vehicle_FrontRims_2 int 3"}},
      {"float customisation, float text in the mark",
       [] { SaveSystem::OwnedVehicleSetCustomization(1, "FrontAxle0_Travel", 0.25f); },
       {"owned_vehicle_1_customization_FrontAxle0_Travel_0.25 int 1", "owned_vehicle_FrontAxle0_Travel_1 float 0.25"}},
      {"whole float", [] { SaveSystem::SetOwned(0, "Width", 3.0f); }, {"owned_vehicle_0_customization_Width_3 int 1"}},
      {"seven digits at most, exponent past them", [] { SaveSystem::SetOwned(0, "W", 12345678.0f); },
       {"owned_vehicle_0_customization_W_1.234568E+07 int 1"}},
      {"small float", [] { SaveSystem::SetOwned(0, "W", 0.00001f); }, {"owned_vehicle_0_customization_W_1E-05 int 1"}},
      {"negative float", [] { SaveSystem::SetOwned(0, "W", -0.5f); }, {"owned_vehicle_0_customization_W_-0.5 int 1"}},
      {"text customisation marks nothing",
       [] { SaveSystem::OwnedVehicleSetCustomizationString(0, "WheelSmokeColor", "#FFFFFF80"); },
       {"owned_vehicle_WheelSmokeColor_0 text #FFFFFF80"}},
      {"custom option marks nothing", [] { SaveSystem::OwnedVehicleSetCustomOption(5, "Horn", 2); },
       {"owned_vehicle_Horn_5 int 2"}},
      {"body-part colour sets its flag", [] { SaveSystem::OwnedVehicleSetModPartColor(0, "Spoilers", 2, "#123456"); },
       {"owned_vehicle_0_mod_Spoilers_part_2 text #123456", "owned_vehicle_0_mod_Spoilers_part_2_flag int 1"}},
      {"wrap settings", [] { SaveSystem::OwnedVehicleSetWrapSettings(1, "TileX", 2.0f); },
       {"owned_vehicle_wrapsettings_1_TileX float 2"}},
      {"power stage without separator", [] { SaveSystem::OwnedVehiclePowerStageSet(0, 3); },
       {"owned_vehicle_0_stage3 int 1"}},
      {"custom stage", [] { SaveSystem::OwnedVehicleCustomStageSet(0, "RearAxle1"); },
       {"owned_vehicle_0_custom_stage_RearAxle1 int 1"}},
      {"record head under the current count",
       [] {
         // Each call adds one vehicle to the count. The three setters below take no slot and write
         // under the current count, here 2, so the count has to be raised before them.
         SaveSystem::SetOwnedVehiclesNumber();
         SaveSystem::SetOwnedVehiclesNumber();
         SaveSystem::OwnedVehicleSetIndex(7);
         SaveSystem::OwnedVehicleSetName("Truck2");
         // The type is stored as the text "SemiTruck", not as a number.
         SaveSystem::OwnedVehicleSetType(game::VehicleType::SemiTruck);
       },
       {"owned_vehicle_index_2 int 7", "owned_vehicle_name_2 text Truck2", "owned_vehicle_type_2 text SemiTruck",
        "owned_vehicles_number int 2"}},
      {"metallic", [] {
         SaveSystem::OwnedVehicleMetallicSet(3);
         // The colour call above takes only the slot and stores 1; this one stores the value it is
         // given, under its own key.
         SaveSystem::OwnedVehicleMetallicActiveSet(3, 1);
       },
       {"owned_vehicle_3_metallic_color int 1", "owned_vehicle_3_metallic_color_active int 1"}},
      {"equipment", [] {
         SaveSystem::OwnedVehicleDieselSet(1);
         // Filed under "diesel_engine_type", although the call speaks of an exhaust.
         SaveSystem::OwnedVehicleExhaustTypeSet(1, 1);
         SaveSystem::OwnedVehicleSnowTracksSet(1);
         SaveSystem::OwnedVehicleSnowTracksInstalledSet(1, 1);
       },
       {"owned_vehicle_1_diesel_engine int 1", "owned_vehicle_1_diesel_engine_type int 1",
        "owned_vehicle_1_snow_tracks int 1", "owned_vehicle_1_snow_tracks_installed int 1"}},
      {"trailer and cargo", [] {
         SaveSystem::SetTrailer(1, 2);
         // The trailer number is part of the cargo key, so each trailer of a vehicle keeps its own
         // cargo.
         SaveSystem::SetCargo(1, 2, 3);
       },
       {"owned_vehicle_1_trailer_2_cargo_active int 3", "owned_vehicle_1_trailer_active int 2"}},
      {"worlds and levels", [] {
         SaveSystem::UnlockWorld(3);
         SaveSystem::UnlockWorld(3, true);
         SaveSystem::UnlockNextLevel(4, 1);
         // Opens exactly the level it names, unlike UnlockNextLevel above, which stores 5 when
         // given 4.
         SaveSystem::SetLevelUnlocked(2, 0);
       },
       {"level_unlocked_2_0 int 1", "level_unlocked_5_1 int 1", "reverse_world_3_unlocked int 1",
        "world_3_unlocked int 1"}},
      {"records", [] {
         SaveSystem::SetBestDrift(10, 2, true);
         SaveSystem::SetBestDrift(11, 2);
         // Stored although it is negative, since no time is held yet.
         SaveSystem::SetBestTime(-1.5f, 2);
         SaveSystem::SetHighScore(4, 9);
       },
       {"best_result_drift_2 int 11", "best_result_time_2 float -1.5", "highscore_map_4 int 9",
        "reverse_best_result_drift_2 int 10"}},
      {"per-vehicle values", [] {
         SaveSystem::UnlockVehicle(2);
         SaveSystem::SetCharacteristic(1, "speed", 5);
         // The price sits beside the characteristic, under the same key with "_price" added.
         SaveSystem::SetCurrentUpgradePrice(1, "speed", 300);
       },
       {"vehicle_1_speed int 5", "vehicle_1_speed_price int 300", "vehicle_2_unlocked int 1"}},
      {"runs and flags", [] {
         SaveSystem::SetAdjusted(2);
         // The version is part of the key, so the runs of each version are counted apart and apart
         // from the total.
         SaveSystem::SetNumberOfRunsVersion(12);
         SaveSystem::SetFirstRun();
         SaveSystem::DontShowRateDialogAnymore();
       },
       {"adjusted_everything_v2 int 1", "can_show_rate_dialog int 0", "firstrun int 1", "number_of_runs_12 int 1"}},
      {"settings", [] {
         // The key names follow no common scheme, for example SetGas writes "accelerator_type", so
         // they can't be worked out from the method names.
         SaveSystem::SetSensitivity(0.5f);
         SaveSystem::SetSteering(2);
         SaveSystem::SetTransmission(1);
         SaveSystem::SetGas(1);
         SaveSystem::SetSpeedUnits(0);
         SaveSystem::SetMusic(0);
         SaveSystem::SetUsername("player123");
       },
       {"Sensitivity float 0.5", "accelerator_type int 1", "multiplayer_username text player123", "music_on int 0",
        "settings_speed_units int 0", "steering_option int 2", "transmission_type int 1"}},
      {"selections", [] {
         SaveSystem::SetSelectedVehicle(3);
         SaveSystem::GameplayModeSet(1);
         SaveSystem::SaveSelectedWorld(2);
       },
       {"gameplay_mode int 1", "selected_vehicle int 3", "selected_world int 2"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Empties the store before each row, so Stored shows only what this row's call wrote.
    store().DeleteAll();
    row.write();
    EXPECT_EQ(Stored(), row.stored);
  }
  // The readers find what the writers stored.
  store().DeleteAll();
  SaveSystem::OwnedVehicleSetCustomization(2, "FrontRims", 3);
  // Overwrites the choice with 4 but adds a second mark, so item 3 remains owned and can be picked
  // again without buying it.
  SaveSystem::OwnedVehicleSetCustomization(2, "FrontRims", 4);
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(2, "FrontRims"), 4);
  EXPECT_TRUE(SaveSystem::IsOwned(2, "FrontRims", 3)) << "a chosen item stays bought";
  EXPECT_FALSE(SaveSystem::IsOwned(2, "FrontRims", 5));
  SaveSystem::OwnedVehicleSetCustomization(1, "FrontWheelsWidth", 0.75f);
  // The extra true asks for the float value. 0.75 is exact in binary, so comparing with == is
  // fine.
  EXPECT_EQ(SaveSystem::OwnedVehicleGetCustomization(1, "FrontWheelsWidth", true), 0.75f);
  EXPECT_TRUE(SaveSystem::IsOwned(1, "FrontWheelsWidth", 0.75f));
  // No seat has been coloured since the store was emptied, so the flag reads as unset.
  EXPECT_TRUE(SaveSystem::OwnedVehicleModPartColorFlagIsSet(0, "Seats", 0) == false);
}

/// Fixes the clock and the time zone for one test.
class DailyStampTest : public SaveSystemTest {
 protected:
  void SetUp() override {
    SaveSystemTest::SetUp();
    // Copied before setenv, which may invalidate the text getenv points to. The optional keeps
    // "not set" apart from "set but empty", so TearDown can put back either state.
    if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
    ::setenv("TZ", "TST-3", 1);  // three hours ahead of universal time, no daylight saving
    ::tzset();
    // The moment has seven decimals of a second, which is just what ticks of 100 ns can hold, so a
    // round trip can be compared exactly.
    engine::Clock::SetFixed(kMoment);
  }
  void TearDown() override {
    engine::Clock::Reset();
    // setenv alone is not enough: tzset has to run afterwards for the C library to take up the
    // restored zone.
    if (savedTz_) ::setenv("TZ", savedTz_->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
    SaveSystemTest::TearDown();
  }
  // 2026-03-04 05:06:07.1234567 universal time.
  static constexpr auto kMoment = std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(1772600767123456700LL)));

 private:
  std::optional<std::string> savedTz_;
};

TEST_F(DailyStampTest, StoredAsLocalTicksAndReadBack) {
  EXPECT_EQ(SaveSystem::DailyBonusDateGet(), kMoment) << "nothing stored: the moment of the call";
  EXPECT_TRUE(Stored().empty());

  SaveSystem::DailyBonusDateSet();
  // The universal time counted in 100 ns ticks from year 1, with the top bit set to mark it as
  // local: 639081975671234567 - 2^63 = -8584290061183541241.
  EXPECT_EQ(store().GetString("daily_bonus_stamp"), "-8584290061183541241");
  // Moves the clock on by 30 hours, so a read that fell back to the current moment could not pass
  // for the stored one.
  engine::Clock::SetFixed(kMoment + std::chrono::hours(30));
  const auto read = SaveSystem::DailyBonusDateGet();
  EXPECT_EQ(read, kMoment);
  const engine::LocalDateTime local = engine::Clock::Local(read);
  EXPECT_EQ(local.day, 4);
  // 05:06 universal time is 08:06 in the test's zone, three hours ahead, and still the 4th.
  EXPECT_EQ(local.hour, 8);
  EXPECT_EQ(local.minute, 6);
}

TEST_F(DailyStampTest, OtherFormsAndUnreadableTexts) {
  struct Row {
    const char* text;
    std::chrono::system_clock::time_point expected;
    // True for the rows that fall back to the current moment; a stamp that can be read logs
    // nothing.
    bool logged;
  };
  const auto later = kMoment + std::chrono::hours(1);
  // The first three are forms of the same moment. The universal mark adds 2^62 to the ticks; the
  // unmarked form holds wall time and so is three hours, 108000000000 ticks, larger. Blanks around
  // the number are accepted. -9223372036854775808 is the local mark with zero ticks, which is year
  // 1.
  const Row rows[] = {
      {" -8584290061183541241 ", kMoment, false},
      {"5250767994098622471", kMoment, false},                           // marked universal
      {"639082083671234567", kMoment, false},                            // unmarked: local wall time
      {"yesterday", later, true},                                        // not a number: the call's moment
      {"", later, true},
      {"-9223372036854775808", later, true},                             // year 1: beyond the clock
      {"99999999999999999999", later, true},                             // beyond 64 bits
  };
  // One hour after kMoment, so that a value read from the text and the fallback to the current
  // moment can't be confused.
  engine::Clock::SetFixed(later);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    store().SetString("daily_bonus_stamp", row.text);
    engine::LogCapture log;
    EXPECT_EQ(SaveSystem::DailyBonusDateGet(), row.expected);
    EXPECT_EQ(log.Contains("daily bonus stamp"), row.logged);
  }
}

}  // namespace
