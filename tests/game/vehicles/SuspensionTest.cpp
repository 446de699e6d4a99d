/*
 * Checks how Suspension fills its fields from a vehicle's saved slot, and what it does when there
 * is no slot. A test usually writes customization values first, then spawns a vehicle whose object
 * name carries the slot number, and one frame performs the first load. Later changes to the store
 * reach the component through Refresh, which also takes the front and rear axle numbers. Spring
 * force and travel get a default stored on the first load, damping and camber are added to the
 * component's defaults, and wheel sizes are limited by the stages bought. Further tests cover the
 * working copy, the spare wheel and reading axle types from content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Project.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Settings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/EventManager.h"
#include "game/core/SaveSystem.h"
#include "game/vehicles/Suspension.h"
#include "game/vehicles/TempCustomize.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::SceneObject;
using game::SaveSystem;
using game::Suspension;

/// Counts the raises of one event.
struct EventCount {
  // Events call back through an object and a method, so the count lives in an object that must
  // outlast its registration.
  int raised = 0;
  void Hit() { ++raised; }
};

// The last argument selects the float form of the getter; spring force, travel and wheel sizes are
// kept as floats.
float StoredFloat(int slot, const std::string& name) { return SaveSystem::OwnedVehicleGetCustomization(slot, name, true); }

class SuspensionTest : public ::testing::Test {
 protected:
  SuspensionTest() { t.engine().LoadEmptyScene("Garage"); }
  /// A vehicle with the component's own defaults, past its first load.
  Suspension& Spawn(const std::string& name) {
    // The slot is read from the end of the object's name: Car1_savedindex-1 means slot 1. The load
    // waits for the first frame, so values stored before Spawn are seen by it.
    auto& s = t.engine().CreateObject(name).AddComponent<Suspension>();
    t.Frames(1);
    return s;
  }
  tarmac::test::TestEngine t;
};

TEST_F(SuspensionTest, TheFirstSavedLoadStoresSpringAndTravelDefaultsPerAxleAndLoadsThem) {
  Suspension& s = Spawn("Car1_savedindex-1");
  EXPECT_FALSE(s.freshStart);
  EXPECT_EQ(s.index, 1);
  // Nothing was stored before the spawn, so these values were written by the load itself, under
  // the names of axle 0 for front and rear.
  EXPECT_FLOAT_EQ(StoredFloat(1, "FrontAxle0_SpringForce"), 25000.0f);
  EXPECT_FLOAT_EQ(StoredFloat(1, "RearAxle0_SpringForce"), 25000.0f);
  EXPECT_FLOAT_EQ(StoredFloat(1, "FrontAxle0_Travel"), 0.2f);
  EXPECT_FLOAT_EQ(StoredFloat(1, "RearAxle0_Travel"), 0.2f);
  EXPECT_TRUE(SaveSystem::IsOwned(1, "FrontAxle0_SpringForce", 25000.0f)) << "the float form marks it owned";
  EXPECT_FLOAT_EQ(s.springForceFront, 25000.0f);
  EXPECT_FLOAT_EQ(s.springForceRear, 25000.0f);
  EXPECT_FLOAT_EQ(s.travelFront, 0.2f);
  EXPECT_FLOAT_EQ(s.travelRear, 0.2f);
  // Nothing is stored for damping or camber, so the result is the component's default plus 0.
  EXPECT_EQ(s.dampingFront, 1500);
  EXPECT_EQ(s.camberFront, 0);
  // Never-stored wheel sizes replace the designers' values with 0.
  EXPECT_EQ(s.rimSizeFront, 0);
  EXPECT_FLOAT_EQ(s.wheelWidthRear, 0.0f);
  EXPECT_FLOAT_EQ(s.wheelRadiusFront, 0.0f);
  EXPECT_FLOAT_EQ(s.axleFrontWidth, 0.0f);
}

TEST_F(SuspensionTest, StoredValuesAreAddedToTheDefaultsOrTakenAsTheyAre) {
  // Damping and camber are stored as differences: 1500 + 300 gives 1800, and 0 - 3 gives -3. The
  // other values here replace what the component holds.
  SaveSystem::OwnedVehicleSetCustomization(2, "FrontAxle0_Damping", 300);
  SaveSystem::OwnedVehicleSetCustomization(2, "RearAxle0_Camber", -3);
  SaveSystem::OwnedVehicleSetCustomization(2, "FrontAxle0_SpringForce", 31000.0f);
  SaveSystem::OwnedVehicleSetCustomization(2, "RearAxle0_AxisWidth", 0.4f);
  SaveSystem::OwnedVehicleSetCustomization(2, "RearRimsSize", 22);
  SaveSystem::OwnedVehicleSetCustomization(2, "FrontWheelsWidth", 0.5f);
  SaveSystem::OwnedVehicleSetCustomization(2, "RearWheelsRadius", 0.6f);
  SaveSystem::OwnedVehicleSetCustomization(2, "FrontTires", 1);
  SaveSystem::OwnedVehicleSetCustomization(2, "RearRims", 2);
  // The last wheel stages, so every wheel size is within reach.
  for (int stage = 0; stage < Suspension::kWheelStages; ++stage) {
    // Without stages the front width of 0.5 would be cut to 0.42 and the rear radius of 0.6 to
    // 0.516, and the checks below would fail.
    SaveSystem::OwnedVehicleCustomStageSet(2, "FrontWheels");
    SaveSystem::OwnedVehicleCustomStageSet(2, "RearWheels");
  }
  Suspension& s = Spawn("Car3_savedindex-2");
  EXPECT_EQ(s.dampingFront, 1800);
  EXPECT_EQ(s.dampingRear, 1500);
  EXPECT_EQ(s.camberRear, -3);
  EXPECT_FLOAT_EQ(s.springForceFront, 31000.0f) << "a stored value is not replaced";
  EXPECT_FLOAT_EQ(s.axleRearWidth, 0.4f);
  EXPECT_EQ(s.rimSizeRear, 22);
  EXPECT_FLOAT_EQ(s.wheelWidthFront, 0.5f);
  EXPECT_FLOAT_EQ(s.wheelRadiusRear, 0.6f);
  EXPECT_EQ(s.frontWheelTire, 1);
  EXPECT_EQ(s.rearWheelRim, 2);
}

// The reach of the bought stage bounds what the vehicle is built with: at stage 0 width up to 0.42,
// rim size up to 23.6 and radius up to 0.516; after two front stages width up to 0.56 and rim
// size 6 + 64 x 3 / 5 = 44.4.
TEST_F(SuspensionTest, AWheelSizeStoredPastTheBoughtStagesReachIsReadAsThatReach) {
  // Two calls raise the front wheels to stage 2 while the rear stays at 0, so the same stored
  // sizes must come out differently on the two axles.
  SaveSystem::OwnedVehicleCustomStageSet(2, "FrontWheels");
  SaveSystem::OwnedVehicleCustomStageSet(2, "FrontWheels");
  SaveSystem::OwnedVehicleSetCustomization(2, "FrontWheelsWidth", 0.69f);
  SaveSystem::OwnedVehicleSetCustomization(2, "RearWheelsWidth", 0.69f);
  SaveSystem::OwnedVehicleSetCustomization(2, "FrontRimsSize", 69);
  SaveSystem::OwnedVehicleSetCustomization(2, "RearRimsSize", 69);
  SaveSystem::OwnedVehicleSetCustomization(2, "RearWheelsRadius", 0.5f);
  Suspension& s = Spawn("Car3_savedindex-2");
  EXPECT_NEAR(s.wheelWidthFront, 0.56f, 1e-5f);
  EXPECT_NEAR(s.wheelWidthRear, 0.42f, 1e-5f);
  // Rim sizes are whole numbers and the limit is cut down, not rounded: 44.4 becomes 44 and 23.6
  // becomes 23.
  EXPECT_EQ(s.rimSizeFront, 44);
  EXPECT_EQ(s.rimSizeRear, 23);
  EXPECT_NEAR(s.wheelRadiusRear, 0.5f, 1e-5f) << "within reach: as stored";
  // The limit applies to what the component reads. The stored 0.69 stays as it is and is not
  // overwritten with 0.56.
  EXPECT_NEAR(SaveSystem::OwnedVehicleGetCustomization(2, "FrontWheelsWidth", true), 0.69f, 1e-5f)
      << "the store keeps what it holds";
}

TEST_F(SuspensionTest, AChosenAxleReadsItsOwnNamesOnTheNextReloadAndTheOtherAxleKeepsItsOwn) {
  // This first load uses axle 0 on both sides, so the values stored next are seen only after the
  // Refresh below.
  Suspension& s = Spawn("Car1_savedindex-1");
  SaveSystem::OwnedVehicleSetCustomization(1, "FrontAxle", 2);
  SaveSystem::OwnedVehicleSetCustomization(1, "FrontAxle2_Travel", 0.5f);
  SaveSystem::OwnedVehicleSetCustomization(1, "FrontAxle2_Damping", 200);
  // The rear stays on axle 0 but gets a new travel, which shows that a refresh for a new front
  // axle also reads the rear again.
  SaveSystem::OwnedVehicleSetCustomization(1, "RearAxle0_Travel", 0.3f);
  EventCount rear;
  game::EventManager::StartListening("RefreshRear", {&rear, &EventCount::Hit});
  s.Refresh(false, 2, 0);
  // The listener points at a local object, so it must be removed before the test ends. The event
  // has already been raised by then, inside Refresh.
  game::EventManager::StopListening("RefreshRear", {&rear, &EventCount::Hit});
  EXPECT_EQ(rear.raised, 1);
  EXPECT_FLOAT_EQ(s.travelFront, 0.5f);
  // This is the default 1500 plus the 200 stored under axle 2.
  EXPECT_EQ(s.dampingFront, 1700);
  EXPECT_FLOAT_EQ(s.travelRear, 0.3f);
  EXPECT_FLOAT_EQ(StoredFloat(1, "FrontAxle2_SpringForce"), 25000.0f) << "the new axle's first load stores its default";
  // False asks for the rear axle's name; the axle number and the value's ending follow it.
  EXPECT_EQ(Suspension::AxleValueName(false, 4, "_Camber"), "RearAxle4_Camber");
}

TEST_F(SuspensionTest, TheWorkingCopyGivesRimsAndTyresOnlyWhenAskedAndInProgress) {
  // The store holds 1 for every part and the working copy holds 3 to 6, so each result shows which
  // source it came from.
  SaveSystem::OwnedVehicleSetCustomization(1, "FrontRims", 1);
  SaveSystem::OwnedVehicleSetCustomization(1, "RearRims", 1);
  SaveSystem::OwnedVehicleSetCustomization(1, "FrontTires", 1);
  SaveSystem::OwnedVehicleSetCustomization(1, "RearTires", 1);
  auto& temp = t.engine().CreateObject("TempCustomize").AddComponent<game::TempCustomize>();
  // The component finds the working copy through this static instance, which the test sets by
  // hand.
  game::TempCustomize::instance = &temp;
  temp.frontRims = 3;
  temp.rearRims = 4;
  temp.frontTires = 5;
  temp.rearTires = 6;
  Suspension& s = Spawn("Car1_savedindex-1");

  struct Step {
    bool tempAxle;
    bool modified;
    int frontRim, rearRim, frontTire, rearTire;
  };
  // The working copy counts only when the caller asks for it and it is marked as modified. It
  // comes first so that the later steps also show the stored values coming back after it was used.
  const Step steps[] = {{true, true, 3, 4, 5, 6}, {false, true, 1, 1, 1, 1}, {true, false, 1, 1, 1, 1}};
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.tempAxle) + std::to_string(step.modified));
    temp.modified = step.modified;
    s.Refresh(step.tempAxle, 0, 0);
    EXPECT_EQ(s.tempAxle, step.tempAxle);
    EXPECT_EQ(s.frontWheelRim, step.frontRim);
    EXPECT_EQ(s.rearWheelRim, step.rearRim);
    EXPECT_EQ(s.frontWheelTire, step.frontTire);
    EXPECT_EQ(s.rearWheelTire, step.rearTire);
  }
}

TEST_F(SuspensionTest, WithoutASlotOnlyDampingAndCamberDefaultsLoadAndNothingIsStored) {
  // The name has no slot ending, so the index becomes -1. The fields are set before the first
  // frame because the load reads the defaults then.
  auto& s = t.engine().CreateObject("Car1(Clone)").AddComponent<Suspension>();
  s.dampingFrontDefault = 1200;
  s.camberRearDefault = 2;
  // An unusual value that no default would give, so a load that touched the springs would show.
  s.springForceFront = 123.0f;
  t.Frames(1);
  EXPECT_EQ(s.index, -1);
  EXPECT_EQ(s.dampingFront, 1200);
  EXPECT_EQ(s.dampingRear, 1500);
  EXPECT_EQ(s.camberRear, 2);
  EXPECT_FLOAT_EQ(s.springForceFront, 123.0f);
  t.Frames(1);
  EXPECT_TRUE(t.prefs().Entries().empty());

  // An empty argument still completes the refresh and clears its flag, but without a slot it
  // leaves the spring force as it was.
  s.RefreshMultiplayer({});
  EXPECT_FALSE(s.refreshMultiplayer);
  EXPECT_FLOAT_EQ(s.springForceFront, 123.0f) << "the race load changes nothing";
}

TEST_F(SuspensionTest, ASpareWheelIsSizedToTheRearRim) {
  Suspension& s = Spawn("Car1_savedindex-1");
  s.rimSizeRear = 20;
  s.rearWheelRim = 1;
  SceneObject& wheel = t.engine().CreateObject("Spare");
  for (const char* name : {"Tuba-0", "Tuba-1", "Tire-0", "Tire-1", "UnutarGume"}) {
    auto child = std::make_unique<SceneObject>(name);
    // Everything the call should show starts hidden, and the one child it should hide starts
    // visible, so each check below needs a real change.
    child->SetActive(std::string(name) == "UnutarGume");
    SceneObject& added = wheel.AddChild(std::move(child));
    // The test is for names that begin with Tire-. Just those children get a skinned renderer,
    // because the rim size is applied to a tyre through a blend shape.
    if (std::string(name).rfind("Tire-", 0) == 0) added.AddComponent<engine::SkinnedMeshRenderer>();
  }
  // The tyre is given as 1 and becomes the held rear tyre. The rim is -1, so the held rim 1 is
  // used and stays unchanged.
  s.SetSpareWheel(&wheel.transform(), 1, -1);  // no rim given: the held rear rim
  EXPECT_EQ(s.rearWheelTire, 1);
  EXPECT_EQ(s.rearWheelRim, 1);
  EXPECT_FALSE(wheel.FindChild("UnutarGume")->activeSelf());
  EXPECT_TRUE(wheel.FindChild("Tuba-1")->activeSelf());
  EXPECT_TRUE(wheel.FindChild("Tire-1")->activeSelf());
  EXPECT_FALSE(wheel.FindChild("Tuba-0")->activeSelf());
  // The tyre takes the rear rim size of 20 directly as the weight of its first blend shape, while
  // the rim object is scaled in y and z and keeps its x scale of 1.
  EXPECT_FLOAT_EQ(wheel.FindChild("Tire-1")->GetComponent<engine::SkinnedMeshRenderer>()->GetBlendShapeWeight(0), 20.0f);
  const engine::Vector3 scale = wheel.FindChild("Tuba-1")->transform().localScale();
  EXPECT_FLOAT_EQ(scale.x, 1.0f);
  EXPECT_FLOAT_EQ(scale.y, 0.9f);
  EXPECT_FLOAT_EQ(scale.z, 0.9f);
}

TEST_F(SuspensionTest, AxleTypesAreWrittenByNameInContent) {
  ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
  auto built = engine::SceneLoader::BuildObject(R"({ "name": "Car", "components": [ { "type": "Suspension",
      "frontSuspensions": ["Solid", "Ibeam"], "suspensionRear": "Trophy" } ] })");
  ASSERT_NE(built, nullptr);
  auto* s = built->GetComponent<Suspension>();
  EXPECT_EQ(s->frontSuspensions,
            (std::vector<Suspension::SuspensionType>{Suspension::SuspensionType::Solid, Suspension::SuspensionType::Ibeam}));
  EXPECT_EQ(s->suspensionRear, Suspension::SuspensionType::Trophy);
  // The number is checked as well as the name, so a type inserted ahead of Ibeam would fail here.
  EXPECT_EQ(static_cast<int>(Suspension::SuspensionType::Ibeam), 4);
  // The loaded project and the settings are static, so both are reset to keep them out of the
  // tests that follow.
  engine::Project::Reset();
  engine::Settings::Reset();
}

}  // namespace
