/*
 * Checks the shipped vehicle content against the code that looks it up, instantiates it, saves it
 * and drives it. The fixture loads the project, opens an empty scene and clears the shared list of
 * owned vehicles, and each test then instantiates the catalogue, the wrap registry or single
 * vehicles as it needs. Catalogue and registry are reached through static instance references, so
 * they have to be instantiated before those are read. The tests compare templates by pointer and
 * by path, walk the parts of live vehicles, and follow a purchase into its save slot and back out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Project.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/Template.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneObject.h"
#include "engine/packages/CarController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Settings.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/vehicles/DefaultData.h"
#include "game/vehicles/OwnedVehicles.h"
#include "game/vehicles/VehicleBuilder.h"
#include "game/vehicles/VehicleObjects.h"
#include "game/vehicles/WrapHolder.h"
#include "tests/support/TestEngine.h"

namespace game {

/// A trigger zone that notes the tag of each collider coming in, like a parking box's sensors.
class TagRecorderZone : public engine::Component {
  TARMAC_COMPONENT(TagRecorderZone)
 public:
  // Keeps arrival order and repeats, so comparing the whole list checks the sequence and also that
  // no collider entered twice.
  std::vector<std::string> entered;
  void OnTriggerEnter(engine::Collider& other) override { entered.push_back(other.tag()); }
};
TARMAC_REGISTER_COMPONENT(TagRecorderZone, engine::Component)

}  // namespace game

namespace {

using engine::SceneObject;
using engine::Template;
using game::OwnedVehicles;
using game::VehicleObjects;
using game::VehicleType;

// Starts each entry on a new indented line so that it reads well after a failure message; an empty
// log gives an empty string.
std::string Logged(const engine::LogCapture& log) {
  std::string text;
  for (const auto& line : log.lines()) text += "\n  " + line.text;
  return text;
}

// Relies on the log levels being ordered by severity, so that anything from Warning upwards
// counts.
bool HasWarningsOrErrors(const engine::LogCapture& log) {
  for (const auto& line : log.lines())
    if (line.level >= engine::LogLevel::Warning) return true;
  return false;
}

/// The shipped content with the garage's catalogue instantiated into the running scene.
class VehicleCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, but TearDown still runs.
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
    t.engine().LoadEmptyScene();
    // The list is static and outlives the fixture, so records left by another test in the same
    // process would otherwise be seen here.
    OwnedVehicles::vehicles.clear();
  }
  void TearDown() override {
    OwnedVehicles::vehicles.clear();
    engine::Project::Reset();
    engine::Settings::Reset();
  }
  // A failed load is recorded with its reason, but null is still returned: ASSERT macros cannot be
  // used in a function that returns a value.
  static std::shared_ptr<Template> Load(const std::string& path) {
    std::string error;
    auto tpl = engine::Resources::Load<Template>(path, &error);
    EXPECT_NE(tpl, nullptr) << error;
    return tpl;
  }
  SceneObject* InstantiateCatalogue() {
    // The capture has to begin before the instantiation, or the failure message would lack the
    // lines that explain it.
    engine::LogCapture log;
    SceneObject* catalogue = engine::Instantiate(Load("Catalogue/VehicleCatalogue"));
    EXPECT_NE(catalogue, nullptr) << Logged(log);
    return catalogue;
  }

  // GoogleTest builds a new fixture for each test, so the engine exists before SetUp and is
  // destroyed after TearDown.
  tarmac::test::TestEngine t;
};

TEST_F(VehicleCatalogueTest, TheCatalogueListsEveryVehicleTemplateUnderTheNameItsRecordsStore) {
  InstantiateCatalogue();
  ASSERT_TRUE(VehicleObjects::instance);
  const VehicleObjects& catalogue = *VehicleObjects::instance;
  EXPECT_GE(catalogue.trucks.size(), 3u);
  // Shared by all six types, so a template listed under two different types is caught as well as
  // one repeated within a type.
  std::set<std::string> listed;
  for (int type = 0; type < 6; ++type) {
    const auto* list = catalogue.TemplatesOf(static_cast<VehicleType>(type));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->empty()) << "no vehicle of type " << type;
    for (const auto& tpl : *list) {
      ASSERT_NE(tpl, nullptr) << "type " << type;
      // A record keeps the template's name; driving scenes load "PlayerVehicles/<name>".
      EXPECT_EQ(tpl->path(), "PlayerVehicles/" + tpl->name());
      // Compares pointers, not contents: loading by path must give the very template object that
      // the catalogue holds.
      EXPECT_EQ(engine::Resources::Load<Template>("PlayerVehicles/" + tpl->name()), tpl);
      EXPECT_TRUE(listed.insert(tpl->path()).second) << tpl->path() << " is listed twice";
    }
  }
  const std::vector<std::string> all = engine::Resources::List("PlayerVehicles");
  // Equality works in both directions: a template in the folder that no list mentions fails, and
  // so does a listed path that the folder does not have.
  EXPECT_EQ(listed, std::set<std::string>(all.begin(), all.end())) << "a vehicle template outside the catalogue";
}

// What the rule zones, the parking box, the race finish, the challenge pointer and the driving
// controls expect of the player's vehicle.
TEST_F(VehicleCatalogueTest, EveryVehicleTemplateInstantiatesCleanlyAndCarriesTheVehicleContract) {
  // With regex_match the whole string must fit, and hex letters must be upper case: "#1A2B3C"
  // passes, while "#1a2b3c" and "#FFF" fail.
  const std::regex colour("#[0-9A-F]{6}");
  const int vehicleLayer = engine::Project::LayerIndex("VHC");
  ASSERT_GE(vehicleLayer, 0);
  const std::vector<std::string> paths = engine::Resources::List("PlayerVehicles");
  ASSERT_GE(paths.size(), 8u);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    // A new capture for each vehicle keeps one vehicle's messages from counting against the next.
    engine::LogCapture log;
    SceneObject* car = engine::Instantiate(Load(path));
    ASSERT_NE(car, nullptr) << Logged(log);
    // One frame runs before the log is checked, so that messages from the vehicle's first update
    // count too.
    t.Frames(1);
    EXPECT_FALSE(HasWarningsOrErrors(log)) << Logged(log);

    EXPECT_TRUE(car->CompareTag("Vehicle") || car->CompareTag("VHC")) << car->tag();
    EXPECT_EQ(car->layer(), vehicleLayer);
    auto* body = car->GetComponent<engine::Rigidbody>();
    auto* hull = car->GetComponent<engine::Collider>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(hull, nullptr);
    EXPECT_FALSE(hull->isTrigger) << "the body collider must collide with traffic";

    auto* controller = car->GetComponent<engine::CarController>();
    ASSERT_NE(controller, nullptr);
    // A set drops repeats, so a wheel assigned to two corners leaves three entries and fails the
    // size check below.
    std::set<const engine::WheelCollider*> wheels;
    for (auto* wheel : {controller->frontLeftWheel.get(), controller->frontRightWheel.get(),
                        controller->rearLeftWheel.get(), controller->rearRightWheel.get()}) {
      ASSERT_NE(wheel, nullptr);
      // A reference to a wheel outside this vehicle would be non-null, so the parentage is checked
      // separately.
      EXPECT_TRUE(wheel->gameObject().IsChildOf(*car));
      ASSERT_TRUE(wheel->wheelModel);
      wheels.insert(wheel);
    }
    EXPECT_EQ(wheels.size(), 4u);
    for (auto* model : {controller->frontLeftWheelModel.get(), controller->frontRightWheelModel.get(),
                        controller->rearLeftWheelModel.get(), controller->rearRightWheelModel.get()}) {
      ASSERT_NE(model, nullptr);
      EXPECT_TRUE(model->gameObject().IsChildOf(*car));
    }

    for (const char* sensorTag : {"FrontParkingZone", "RearParkingZone"}) {
      std::vector<SceneObject*> sensors;
      // Collects all matches instead of stopping at the first, because a second sensor with the
      // same tag is as wrong as none.
      car->ForEachInHierarchy([&](SceneObject& o) {
        if (o.CompareTag(sensorTag)) sensors.push_back(&o);
      });
      ASSERT_EQ(sensors.size(), 1u) << sensorTag;
      auto* trigger = sensors[0]->GetComponent<engine::Collider>();
      ASSERT_NE(trigger, nullptr) << sensorTag;
      EXPECT_TRUE(trigger->isTrigger) << sensorTag;
      EXPECT_TRUE(trigger->isActiveAndEnabled()) << sensorTag;
    }
    EXPECT_NE(game::Helper::GetChild(car, "Arrow"), nullptr);

    auto* defaults = car->GetComponent<game::DefaultData>();
    ASSERT_NE(defaults, nullptr);
    // The body colour alone may be empty; the lights, rim and wrap colours below must always hold
    // a full colour.
    EXPECT_TRUE(defaults->defaultBodyColor.empty() || std::regex_match(defaults->defaultBodyColor, colour));
    for (const std::string* text : {&defaults->defaultLightsColor, &defaults->frontRimsColor, &defaults->rearRimsColor,
                                    &defaults->defaultWrapColor})
      EXPECT_TRUE(std::regex_match(*text, colour)) << *text;
    // A stock value equal to its limit is allowed. Weight runs the other way: a stock weight of
    // 1500 with a limit of 1200 passes, the reverse fails.
    EXPECT_LE(defaults->defaultMaxSpeed, defaults->maxSpeed);
    EXPECT_LE(defaults->defaultTorque, defaults->maxTorque);
    EXPECT_LE(defaults->defaultHandling, defaults->maxHandling);
    EXPECT_LE(defaults->defaultBrakes, defaults->maxBrakes);
    EXPECT_LE(defaults->defaultGrip, defaults->maxGrip);
    EXPECT_GE(defaults->defaultWeight, defaults->maxWeight) << "upgrades make a vehicle lighter";
    EXPECT_LE(defaults->defaultDurability, defaults->maxDurability);
    // Removes the vehicle before the next one is instantiated, so that two never stand in the
    // scene together.
    engine::Destroy(car);
  }
}

// What a new vehicle shows first: its stock rims and tyres are parts of its own wheel corners,
// its stock wrap is in the registry, and the registry's wrap 0 (every new record's) is blank.
TEST_F(VehicleCatalogueTest, EveryTemplatesStockLookNamesPartsItHasAndWrapZeroIsBlank) {
  ASSERT_NE(engine::Instantiate(Load("Catalogue/WrapRegistry")), nullptr);
  ASSERT_TRUE(game::WrapHolder::instance);
  // A reference into the live registry, which therefore has to stay in the scene until the loop is
  // done.
  const std::vector<std::string>& wraps = game::WrapHolder::instance->wraps;
  ASSERT_FALSE(wraps.empty());
  EXPECT_EQ(wraps[0], "None");
  EXPECT_TRUE(engine::Resources::Exists("Wraps/None"));
  for (const std::string& path : engine::Resources::List("PlayerVehicles")) {
    SCOPED_TRACE(path);
    SceneObject* car = engine::Instantiate(Load(path));
    ASSERT_NE(car, nullptr);
    t.Frames(1);
    const auto* stock = car->GetComponent<game::DefaultData>();
    const auto* parts = car->GetComponent<game::VehicleBuilder>();
    ASSERT_TRUE(stock && parts);
    using List = std::vector<engine::Ref<SceneObject>>;
    // One stock index picks the part on both the left and the right side, so it must fit both
    // lists. Index 2 with three left rims and two right rims passes on the left and fails on the
    // right.
    const struct {
      const char* what;
      int index;
      // Points at lists inside the vehicle's own component, so the table must not be used after
      // the vehicle is destroyed.
      std::vector<const List*> lists;
    } picks[] = {{"front rims", stock->frontRims, {&parts->frontRimsL, &parts->frontRimsR}},
                 {"rear rims", stock->rearRims, {&parts->rearRimsL, &parts->rearRimsR}},
                 {"front tyres", stock->frontTires, {&parts->frontTiresL, &parts->frontTiresR}},
                 {"rear tyres", stock->rearTires, {&parts->rearTiresL, &parts->rearTiresR}}};
    for (const auto& p : picks)
      for (const List* list : p.lists) {
        EXPECT_GE(p.index, 0) << p.what;
        // The size is cast to int to keep the comparison signed; an empty list fails for any index
        // from 0 up.
        EXPECT_LT(p.index, static_cast<int>(list->size())) << p.what;
      }
    EXPECT_GE(stock->wrap, 0);
    EXPECT_LT(stock->wrap, static_cast<int>(wraps.size()));
    engine::Destroy(car);
  }
}

TEST_F(VehicleCatalogueTest, ADrivenVehicleIsFeltByAZoneWithItsBodyAndFrontSensorBeforeItsRearSensor) {
  SceneObject* car = engine::Instantiate(Load("PlayerVehicles/Car1"));
  ASSERT_NE(car, nullptr);
  SceneObject& zone = t.engine().CreateObject("ParkingBox");
  // The box is centred 30 units along z and is 8 long, so it spans z 26 to 34 across the vehicle's
  // path.
  zone.transform().SetPosition({0, 0.5f, 30});
  auto& box = zone.AddComponent<engine::BoxCollider>();
  // As a trigger the box reports what enters it without stopping the vehicle.
  box.isTrigger = true;
  box.size = {6, 2, 8};
  auto& recorder = zone.AddComponent<game::TagRecorderZone>();

  auto* controller = car->GetComponent<engine::CarController>();
  controller->throttleInput = 1.0f;
  t.Seconds(6.0);
  // Shows that the vehicle got past the middle of the box, so a tag missing below cannot be blamed
  // on a drive that ended short.
  EXPECT_GT(car->transform().position().z, 30.0f);
  // The bumper leads, the sensors sit just inside it.
  EXPECT_EQ(recorder.entered, (std::vector<std::string>{"Vehicle", "FrontParkingZone", "RearParkingZone"}));
}

// The first run gives every truck of the catalogue, as the garage's first start does it.
TEST_F(VehicleCatalogueTest, BuyingEveryTruckGivesSlotsInCatalogueOrderWithEachTemplatesDefaults) {
  InstantiateCatalogue();
  ASSERT_TRUE(VehicleObjects::instance);
  const auto& trucks = VehicleObjects::instance->trucks;
  // Starts from a value other than the expected -1, so the check after the loop proves that buying
  // changed it.
  game::Data::selectedVehicle = 0;
  for (int i = 0; i < static_cast<int>(trucks.size()); ++i) {
    // The built object lives for one pass of the loop, and BuyVehicle gets raw pointers to its
    // defaults and transform.
    std::unique_ptr<SceneObject> built = engine::SceneLoader::BuildTemplate(*trucks[static_cast<std::size_t>(i)]);
    ASSERT_NE(built, nullptr);
    OwnedVehicles::BuyVehicle(i, VehicleType::Truck, trucks[static_cast<std::size_t>(i)]->name(),
                              built->GetComponent<game::DefaultData>(), &built->transform());
  }
  EXPECT_EQ(game::Data::selectedVehicle, -1);
  EXPECT_EQ(game::SaveSystem::GetOwnedVehiclesNumber(), static_cast<int>(trucks.size()));

  // Fills the list from the saved slots, so the checks below cover what was stored and not just
  // what was passed in.
  OwnedVehicles::LoadAllVehicles();
  ASSERT_EQ(OwnedVehicles::vehicles.size(), trucks.size());
  for (int i = 0; i < static_cast<int>(trucks.size()); ++i) {
    SCOPED_TRACE(i);
    const game::VehicleObject& record = OwnedVehicles::vehicles[static_cast<std::size_t>(i)];
    EXPECT_EQ(record.index, i);
    EXPECT_EQ(record.type, VehicleType::Truck);
    EXPECT_EQ(record.name, trucks[static_cast<std::size_t>(i)]->name());
    // Closes the circle: the type and index in the record must lead back to the template that was
    // bought.
    EXPECT_EQ(OwnedVehicles::GetPrefab(record), trucks[static_cast<std::size_t>(i)]);
    EXPECT_EQ(game::SaveSystem::OwnedVehicleGetType(i), "Truck");
    EXPECT_FLOAT_EQ(game::SaveSystem::OwnedVehicleGetWindowsTint(i), 0.2f);
    EXPECT_EQ(game::SaveSystem::OwnedVehicleGetCustomization(i, "Wrap"), 0);
    // Builds the template again because the objects used for buying were freed at the end of their
    // loop passes.
    auto built = engine::SceneLoader::BuildTemplate(*trucks[static_cast<std::size_t>(i)]);
    const auto* defaults = built->GetComponent<game::DefaultData>();
    EXPECT_EQ(game::SaveSystem::OwnedVehicleGetBodyColor(i), defaults->defaultBodyColor);
    EXPECT_EQ(game::SaveSystem::OwnedVehicleGetCustomization(i, "FrontRims"), defaults->frontRims);
    EXPECT_EQ(game::SaveSystem::OwnedVehicleGetCustomizationString(i, "RearRimsColor"), defaults->rearRimsColor);
  }
}

TEST_F(VehicleCatalogueTest, PrefabLookupsFindTheTemplateAtATypeAndPositionOrNone) {
  {
    // This lookup must come before the catalogue is instantiated; the inner scope ends its capture
    // before the later cases.
    engine::LogCapture log;
    EXPECT_EQ(OwnedVehicles::GetPrefab({0, "Car1", VehicleType::Truck}), nullptr);
    EXPECT_TRUE(log.Contains("the scene has no vehicle catalogue"));
  }
  InstantiateCatalogue();
  struct Case {
    int type;
    int index;
    const char* expected;  // nullptr: no template
  };
  // The cases sit on the edges of the lists: 0/2 is the last truck and 0/3 one past it, 1/0 is the
  // sole entry of type 1, and types -1 and 6 lie just outside 0 to 5. Adding a template to type 0
  // or 1 means changing this table.
  for (const Case& c : {Case{0, 0, "PlayerVehicles/Car1"}, Case{0, 2, "PlayerVehicles/Car3"},
                        Case{1, 0, "PlayerVehicles/Car4"}, Case{5, 0, "PlayerVehicles/Car8"}, Case{0, -1, nullptr},
                        Case{0, 3, nullptr}, Case{1, 1, nullptr}, Case{6, 0, nullptr}, Case{-1, 0, nullptr}}) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.index));
    engine::LogCapture log;
    const auto type = static_cast<VehicleType>(c.type);
    // The name "any" matches no expected template, which shows that the lookup goes by type and
    // index and not by name.
    const auto byRecord = OwnedVehicles::GetPrefab({c.index, "any", type});
    const auto byType = OwnedVehicles::GetPrefabByType(type, c.index);
    EXPECT_EQ(byRecord, byType);
    if (c.expected) {
      ASSERT_NE(byRecord, nullptr);
      EXPECT_EQ(byRecord->path(), c.expected);
      // A successful lookup must also be silent; the capture covers just the two calls above.
      EXPECT_TRUE(log.lines().empty()) << Logged(log);
    } else {
      EXPECT_EQ(byRecord, nullptr);
      EXPECT_TRUE(log.Contains("OwnedVehicles: no template for vehicle type")) << Logged(log);
    }
  }
}

TEST_F(VehicleCatalogueTest, ALaterCatalogueRemovesItselfAndTheFirstStaysInService) {
  SceneObject* first = InstantiateCatalogue();
  SceneObject* second = InstantiateCatalogue();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The reference turns false once the object is destroyed, whereas the raw pointer would dangle
  // after the frame below.
  engine::Ref<SceneObject> secondRef = second;
  // Checked before any frame runs: the second catalogue must not take over the instance even while
  // both exist.
  EXPECT_EQ(VehicleObjects::instance.get(), first->GetComponent<VehicleObjects>());
  t.Frames(1);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(VehicleObjects::instance.get(), first->GetComponent<VehicleObjects>());
  engine::Destroy(first);
  // No frame runs in between, so destroying the first catalogue has to clear the instance at once.
  EXPECT_FALSE(VehicleObjects::instance) << "the catalogue ends with its scene";
}

}  // namespace
