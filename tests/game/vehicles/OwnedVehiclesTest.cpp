/*
 * Checks how buying a vehicle writes a numbered record into the preferences and how loading turns
 * those records back into the static list OwnedVehicles::vehicles. The two steps are separate: a
 * purchase changes the store but not the list, so a test must call LoadAllVehicles before it looks
 * for the new entry. Slots are numbered by purchase from 0, while the index inside a record is the
 * catalogue index the caller passed. Bad input is covered on both sides, with refused purchases
 * that write nothing and unreadable records that end a load. The last test runs the component
 * itself and checks its place in the start order.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneObject.h"
#include "game/core/Data.h"
#include "game/core/SaveSystem.h"
#include "game/vehicles/DefaultData.h"
#include "game/vehicles/OwnedVehicles.h"
#include "tests/support/TestEngine.h"

namespace game {

/// Writes one record before its first frame, ordered like the first-run defaults (after Data,
/// before the owned-vehicle list loads).
class FirstRunRecordWriter : public engine::Component {
  TARMAC_COMPONENT(FirstRunRecordWriter)
 public:
  // The order value places this start ahead of the OwnedVehicles component's load, wherever the
  // two objects stand in the scene.
  static void Describe(engine::ClassBuilder<FirstRunRecordWriter>& c) { c.Order(-90); }
  void OnStart() override {
    // The template and its defaults live only for this call, which is enough because the purchase
    // puts what it needs into the store. Both have to be given, since a purchase without either
    // one is refused.
    engine::SceneObject template_("Car2");
    DefaultData defaults;
    OwnedVehicles::BuyVehicle(1, VehicleType::Truck, "Car2", &defaults, &template_.transform());
  }
};
TARMAC_REGISTER_COMPONENT(FirstRunRecordWriter, engine::Component)

}  // namespace game

namespace {

using game::OwnedVehicles;
using game::SaveSystem;
using game::VehicleType;

/// Every stored value as key -> value text (floats as "%.9g").
std::map<std::string, std::string> Stored(const engine::Preferences& prefs) {
  std::map<std::string, std::string> out;
  for (const auto& e : prefs.Entries()) out[e.key] = e.value;
  return out;
}

class OwnedVehiclesTest : public ::testing::Test {
 protected:
  // The list and the selected vehicle are static and outlive a test, so both are reset here. The
  // destructor clears the list again for tests outside this fixture.
  OwnedVehiclesTest() : vehicle("Car1") {
    OwnedVehicles::vehicles.clear();
    game::Data::selectedVehicle = -1;
  }
  ~OwnedVehiclesTest() override { OwnedVehicles::vehicles.clear(); }

  void Buy(int index, VehicleType type, const std::string& name) {
    OwnedVehicles::BuyVehicle(index, type, name, &defaults, &vehicle.transform());
  }

  // Members are built in this order and destroyed in reverse, so the engine exists before the
  // vehicle object and outlasts it.
  tarmac::test::TestEngine t;
  game::DefaultData defaults;
  engine::SceneObject vehicle;
};

TEST_F(OwnedVehiclesTest, BuyWritesTheSlotsRecordWithTheTemplatesStockLookAndCountsItLast) {
  // The front and rear values all differ, so that a record with the two swapped would fail.
  defaults.defaultBodyColor = "#112233";
  defaults.defaultLightsColor = "#FFEEDD";
  defaults.frontRims = 2;
  defaults.rearRims = 3;
  defaults.frontRimsColor = "#AABBCC";
  defaults.rearRimsColor = "#DDEEFF";
  defaults.frontTires = 4;
  defaults.rearTires = 5;
  defaults.wrap = 6;  // the stock wrap is for back-to-stock only
  // Any value other than -1 will do here; it shows that a successful purchase clears the
  // selection.
  game::Data::selectedVehicle = 3;

  Buy(0, VehicleType::Crawler, "Car6");

  // The whole store is compared, so an extra key fails as well as a missing one. A part is written
  // twice, once as the slot's current choice and once as a key ending in the part number with the
  // value 1, which marks it as owned. The tint is the float 0.2, which prints as 0.200000003 with
  // nine digits. The wrap is 0 although the defaults say 6.
  const std::map<std::string, std::string> expected = {
      {"owned_vehicle_index_0", "0"},
      {"owned_vehicle_name_0", "Car6"},
      {"owned_vehicle_type_0", "Crawler"},
      {"owned_vehicle_bodycolor_0", "#112233"},
      {"owned_vehicle_0_lights_color_", "#FFEEDD"},
      {"owned_vehicle_windowstint_0", "0.200000003"},
      {"owned_vehicle_FrontRims_0", "2"},
      {"owned_vehicle_0_customization_FrontRims_2", "1"},
      {"owned_vehicle_RearRims_0", "3"},
      {"owned_vehicle_0_customization_RearRims_3", "1"},
      {"owned_vehicle_FrontRimsColor_0", "#AABBCC"},
      {"owned_vehicle_RearRimsColor_0", "#DDEEFF"},
      {"owned_vehicle_FrontTires_0", "4"},
      {"owned_vehicle_0_customization_FrontTires_4", "1"},
      {"owned_vehicle_RearTires_0", "5"},
      {"owned_vehicle_0_customization_RearTires_5", "1"},
      {"owned_vehicle_Wrap_0", "0"},
      {"owned_vehicle_0_customization_Wrap_0", "1"},
      {"owned_vehicles_number", "1"},
  };
  EXPECT_EQ(Stored(t.prefs()), expected);
  EXPECT_EQ(game::Data::selectedVehicle, -1);
  EXPECT_TRUE(OwnedVehicles::vehicles.empty()) << "callers reload the list themselves";
  // Rims, tyres and the wrap became owned items of the slot; the rim colours are texts, not items.
  EXPECT_TRUE(SaveSystem::IsOwned(0, "FrontTires", 4));
  EXPECT_FALSE(SaveSystem::IsOwned(0, "FrontRimsColor", 0));
}

TEST_F(OwnedVehiclesTest, BuyAppendsAfterTheStoredRecordsEvenForTheSameTemplate) {
  Buy(0, VehicleType::Truck, "Car1");
  // The same vehicle bought twice takes two slots. The new slot number is the stored count before
  // the purchase, so the three purchases fill 0, 1 and 2 and leave the count at 3.
  Buy(0, VehicleType::Truck, "Car1");
  Buy(0, VehicleType::SemiTruck, "Car8");

  EXPECT_EQ(SaveSystem::GetOwnedVehiclesNumber(), 3);
  EXPECT_EQ(SaveSystem::OwnedVehicleGetType(1), "Truck");
  EXPECT_EQ(SaveSystem::OwnedVehicleGetType(2), "SemiTruck");
  EXPECT_EQ(SaveSystem::OwnedVehicleGetName(2), "Car8");
  EXPECT_FLOAT_EQ(SaveSystem::OwnedVehicleGetWindowsTint(2), 0.2f);
  // The count is one past the last slot, so nothing may have been written under number 3.
  EXPECT_FALSE(t.prefs().HasKey("owned_vehicle_type_3"));
  EXPECT_FALSE(t.prefs().HasKey("owned_vehicle_Wrap_3"));
}

TEST_F(OwnedVehiclesTest, BuyWithoutDefaultsVehicleOrAKnownTypeWritesNothing) {
  struct Case {
    const char* what;
    bool withDefaults;
    bool withVehicle;
    int type;
  };
  for (const Case& c : {Case{"no defaults", false, true, 0}, Case{"no vehicle", true, false, 0},
                        Case{"type 6", true, true, 6}, Case{"type -1", true, true, -1}}) {
    // A new capture for each case keeps a log line from an earlier case from satisfying this one.
    engine::LogCapture log;
    game::Data::selectedVehicle = 2;
    OwnedVehicles::BuyVehicle(0, static_cast<VehicleType>(c.type), "Car1", c.withDefaults ? &defaults : nullptr,
                              c.withVehicle ? &vehicle.transform() : nullptr);
    EXPECT_TRUE(t.prefs().Entries().empty()) << c.what;
    EXPECT_TRUE(log.Contains("vehicle \"Car1\" was not added")) << c.what;
    // A refused purchase returns before the selection is cleared, so the 2 stays, whereas a
    // successful one would leave -1.
    EXPECT_EQ(game::Data::selectedVehicle, 2) << c.what;
  }
}

TEST_F(OwnedVehiclesTest, LoadRebuildsTheListFromTheStoreInSlotOrder) {
  // The made-up entry shows that a load replaces the list and does not append to it.
  OwnedVehicles::vehicles.push_back({5, "stale", VehicleType::Muscle});
  OwnedVehicles::LoadAllVehicles();
  EXPECT_TRUE(OwnedVehicles::vehicles.empty()) << "an empty store gives an empty list";

  // The catalogue indexes are bought as 2 and then 0, so a list sorted by index would differ from
  // one in slot order.
  Buy(2, VehicleType::Truck, "Car3");
  Buy(0, VehicleType::ATV, "Car4");
  OwnedVehicles::LoadAllVehicles();
  ASSERT_EQ(OwnedVehicles::vehicles.size(), 2u);
  EXPECT_EQ(OwnedVehicles::vehicles[0].index, 2);
  EXPECT_EQ(OwnedVehicles::vehicles[0].name, "Car3");
  EXPECT_EQ(OwnedVehicles::vehicles[0].type, VehicleType::Truck);
  EXPECT_EQ(OwnedVehicles::vehicles[1].type, VehicleType::ATV);

  // A later purchase shows after the next load; the earlier slots are unchanged.
  Buy(0, VehicleType::SxS, "Car5");
  OwnedVehicles::LoadAllVehicles();
  ASSERT_EQ(OwnedVehicles::vehicles.size(), 3u);
  EXPECT_EQ(OwnedVehicles::vehicles[0].name, "Car3");
  EXPECT_EQ(OwnedVehicles::vehicles[2].type, VehicleType::SxS);
  EXPECT_EQ(OwnedVehicles::vehicles[2].name, "Car5");
}

TEST_F(OwnedVehiclesTest, ASlotWithoutAnIndexReadsMinusOne) {
  // The record is written by hand with just a type and a count. The type alone decides whether a
  // slot can be loaded; a missing index reads as -1 and a missing name as empty text.
  t.prefs().SetString("owned_vehicle_type_0", "Muscle");
  t.prefs().SetInt("owned_vehicles_number", 1);
  OwnedVehicles::LoadAllVehicles();
  ASSERT_EQ(OwnedVehicles::vehicles.size(), 1u);
  EXPECT_EQ(OwnedVehicles::vehicles[0].index, -1);
  EXPECT_EQ(OwnedVehicles::vehicles[0].name, "");
  EXPECT_EQ(OwnedVehicles::vehicles[0].type, VehicleType::Muscle);
}

TEST_F(OwnedVehiclesTest, ATypeTextThatIsNoTypeNameStopsTheLoadAtItsSlot) {
  Buy(0, VehicleType::Truck, "Car1");
  Buy(1, VehicleType::Truck, "Car2");
  Buy(2, VehicleType::Truck, "Car3");
  // Type names must match exactly: other letter case, added spaces, numbers and joined names are
  // all refused. The bad text sits in the middle slot, so one vehicle in the list means that slot
  // 0 was kept and the good slot 2 was not reached.
  for (const char* bad : {"", "truck", "TRUCK", "Truck ", " Truck", "0", "Boat", "Truck, ATV"}) {
    t.prefs().SetString("owned_vehicle_type_1", bad);
    engine::LogCapture log;
    OwnedVehicles::LoadAllVehicles();
    ASSERT_EQ(OwnedVehicles::vehicles.size(), 1u) << '"' << bad << '"';
    EXPECT_EQ(OwnedVehicles::vehicles[0].name, "Car1");
    EXPECT_FALSE(OwnedVehicles::ConstructVehicle(1).has_value());
    EXPECT_TRUE(log.Contains("owned vehicle 1 has the type \"" + std::string(bad) + "\"")) << '"' << bad << '"';
  }
  // A count larger than the records written stops at the first missing one.
  t.prefs().SetString("owned_vehicle_type_1", "Truck");
  // Slot 3 has no record, so its type reads as empty text and ends the load like any other bad
  // type. Without that stop the loop would go on through a million slots.
  t.prefs().SetInt("owned_vehicles_number", 1000000);
  engine::LogCapture log;
  OwnedVehicles::LoadAllVehicles();
  EXPECT_EQ(OwnedVehicles::vehicles.size(), 3u);
  EXPECT_TRUE(log.Contains("owned vehicle 3 has the type \"\""));
}

TEST_F(OwnedVehiclesTest, TheComponentLoadsBeforeItsFirstFrameAfterTheFirstRunRecords) {
  // Placed first in the hierarchy, it still starts after the first-run writer.
  t.engine().CreateObject("Catalogue").AddComponent<OwnedVehicles>();
  t.engine().CreateObject("FirstStart").AddComponent<game::FirstRunRecordWriter>();
  // Adding the components loads nothing yet; both the purchase and the load happen inside the
  // first frame. Had the list loaded first, it would still be empty after that frame.
  EXPECT_TRUE(OwnedVehicles::vehicles.empty());
  t.Frames(1);
  ASSERT_EQ(OwnedVehicles::vehicles.size(), 1u);
  EXPECT_EQ(OwnedVehicles::vehicles[0].index, 1);
  EXPECT_EQ(OwnedVehicles::vehicles[0].name, "Car2");
}

}  // namespace
