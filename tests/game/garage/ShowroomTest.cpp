/*
 * Exercises the showroom row of owned vehicles, which is browsed with a camera glide, washed and
 * refreshed, and the panel that spawns one selected slot. The fixture builds a small garage in
 * code; Own fills the saved slots, Showroom adds the controller and runs the frame after which the
 * row stands, and Arrive steps frames until the glide has ended. Bought vehicles and the selection
 * live in statics that outlast a test, so set-up and tear-down both reset them. Slots, dirt and
 * selection have to be in place before Showroom is called, because the row is built from them
 * there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Project.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/Template.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/SaveSystem.h"
#include "game/garage/FreezePosition.h"
#include "game/garage/MoveGarageCamera.h"
#include "game/garage/OwnedVehiclesController.h"
#include "game/garage/PivotViewRig.h"
#include "game/garage/SelectedVehicleSpawn.h"
#include "game/vehicles/DefaultData.h"
#include "game/vehicles/OwnedVehicles.h"
#include "game/vehicles/VehicleBuilder.h"
#include "game/vehicles/VehicleObjects.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::Data;
using game::OwnedVehicles;
using game::OwnedVehiclesController;
using game::SaveSystem;

/// Counts "RefreshVehiclesUI".
struct RefreshCounter {
  int count = 0;
  void Count() { ++count; }
};

/// The shipped catalogue with `owned` trucks bought in order (slot i = truck i % 3), and a
/// garage built in code: an orbit camera with its glide, a row parent, a spawn point, browse,
/// wash and lights buttons and some scenery.
class ShowroomTest : public ::testing::Test {
 protected:
  // The catalogue is instantiated here because Own reads the truck templates through
  // VehicleObjects::instance. A failed load ends the set-up with the loader's message.
  void SetUp() override {
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
    t.engine().LoadEmptyScene();
    // A list left by an earlier test would shift the slots, so slot 0 would no longer be the first
    // truck bought here.
    OwnedVehicles::vehicles.clear();
    Data::selectedVehicle = -1;
    std::string error;
    ASSERT_NE(engine::Instantiate(engine::Resources::Load<engine::Template>("Catalogue/VehicleCatalogue", &error)), nullptr)
        << error;
    camera = &t.engine().CreateObject("Camera");
    camera->transform().SetPosition({0, 2, -10});
    orbit = &camera->AddComponent<game::PivotViewRig>();
    glide = &camera->AddComponent<game::MoveGarageCamera>();
    glide->mainCamera = &camera->transform();
    row = &t.engine().CreateObject("Vehicles");
    spawn = &t.engine().CreateObject("Spawn");
    previous = &t.engine().CreateObject("Previous");
    next = &t.engine().CreateObject("Next");
    wash = &t.engine().CreateObject("Wash").AddComponent<engine::Button>();
    auto label = std::make_unique<SceneObject>("Label");
    label->AddComponent<engine::Text>();
    // The button's object takes ownership of the label, so no pointer to it is kept; the wash test
    // finds the text again by searching the children.
    wash->gameObject().AddChild(std::move(label));
    lights = &t.engine().CreateObject("Lights");
    scenery = &t.engine().CreateObject("Environment");
    // The offset on z gives the browsing test something to check: x follows the active vehicle
    // while z has to stay 7.
    scenery->transform().SetPosition({0, -1, 7});
  }
  void TearDown() override {
    OwnedVehicles::vehicles.clear();
    Data::selectedVehicle = -1;
    engine::Project::Reset();
    engine::Settings::Reset();
  }

  // Buys vehicles through the game's own purchase call, which needs a built instance for its
  // default data and its transform. An assertion that fails in here leaves this helper only; the
  // calling test goes on.
  void Own(int count) {
    const auto& trucks = game::VehicleObjects::instance->trucks;
    for (int i = 0; i < count; ++i) {
      const int pick = i % static_cast<int>(trucks.size());
      auto built = engine::SceneLoader::BuildTemplate(*trucks[static_cast<std::size_t>(pick)]);
      ASSERT_NE(built, nullptr);
      OwnedVehicles::BuyVehicle(pick, game::VehicleType::Truck, trucks[static_cast<std::size_t>(pick)]->name(),
                                built->GetComponent<game::DefaultData>(), &built->transform());
    }
    // Puts the selection back to none, whatever the purchases left in it, so that each test
    // chooses its own starting slot afterwards.
    Data::selectedVehicle = -1;
  }

  // Wires the controller completely before the first frame runs, so it never starts with half its
  // references. The selection must already be set: -1 starts at slot 0, any other owned slot
  // becomes the active one. The reference stays valid as long as the scene holds the panel.
  OwnedVehiclesController& Showroom(int visible) {
    SceneObject& panel = t.engine().CreateObject("MainPanel");
    auto& c = panel.AddComponent<OwnedVehiclesController>();
    c.uoc = orbit;
    c.moveGarageCamera = glide;
    c.vehiclesParent = &row->transform();
    c.spawningPosition = &spawn->transform();
    c.visibleVehicles = visible;
    c.environment = scenery;
    c.previousButton = previous;
    c.nextButton = next;
    c.washButton = wash;
    c.toggleLightsButton = lights;
    // The link goes both ways: the controller starts the glide, and the glide knows the controller
    // whose canListVehicles the tests wait for.
    glide->ownedVehiclesController = &c;
    t.Frames(1);
    return c;
  }

  /// Indexes of the active children of the row.
  std::vector<int> Shown() const {
    std::vector<int> out;
    for (int i = 0; i < row->childCount(); ++i)
      if (row->GetChild(i)->activeSelf()) out.push_back(i);
    return out;
  }

  /// Frames until the glide arrives (bounded).
  void Arrive(OwnedVehiclesController& c) {
    // The bound of 600 frames turns a glide that never arrives into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 600 && !c.canListVehicles; ++i) t.Frames(1);
    ASSERT_TRUE(c.canListVehicles);
  }

  // Holds the scene in which the objects below are created. The pointers do not own anything.
  tarmac::test::TestEngine t;
  SceneObject* camera = nullptr;
  game::PivotViewRig* orbit = nullptr;
  game::MoveGarageCamera* glide = nullptr;
  SceneObject* row = nullptr;
  SceneObject* spawn = nullptr;
  SceneObject* previous = nullptr;
  SceneObject* next = nullptr;
  engine::Button* wash = nullptr;
  SceneObject* lights = nullptr;
  SceneObject* scenery = nullptr;
};

TEST_F(ShowroomTest, TheRowNamesEachSlotShowsNeighboursAndWrapsRoundBothWays) {
  Own(3);
  RefreshCounter refreshes;
  // Registered before Showroom, so the refresh raised while the row is being built is counted as
  // well.
  game::EventManager::StartListening("RefreshVehiclesUI", {&refreshes, &RefreshCounter::Count});
  OwnedVehiclesController& c = Showroom(2);

  ASSERT_EQ(row->childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(row->GetChild(i)->name().find("_savedindex-" + std::to_string(i)), std::string::npos);
    EXPECT_NE(row->GetChild(i)->GetComponent<game::FreezePosition>(), nullptr);
    // Neighbours in the row stand 10 units apart: slots 0, 1 and 2 at x = 0, 10 and 20.
    EXPECT_FLOAT_EQ(row->GetChild(i)->transform().position().x, 10.0f * static_cast<float>(i));
  }
  EXPECT_EQ(Data::selectedVehicle, 0);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
  EXPECT_EQ(refreshes.count, 1);
  // At slot 0 the previous button is hidden. The steps below call PreviousVehicle directly, and
  // that still wraps from 0 to 2.
  EXPECT_FALSE(previous->activeSelf());
  EXPECT_TRUE(next->activeSelf());

  struct Step {
    bool forward;
    int active;
    std::vector<int> shown;
  };
  // With two visible, the second place goes to the vehicle before the active one if there is one:
  // active 2 shows 1 and 2, active 1 shows 0 and 1. Active 0 has none before it, so it shows 0 and
  // 1 by taking the one after.
  const Step steps[] = {{true, 1, {0, 1}}, {true, 2, {1, 2}}, {true, 0, {0, 1}}, {false, 2, {1, 2}}, {false, 1, {0, 1}}};
  for (const Step& s : steps) {
    Arrive(c);
    // Position and slot are noted before the step because the glide is checked as a distance: from
    // slot 2 to slot 0 the camera has to travel 10 * (0 - 2) = -20.
    const float before = camera->transform().position().x;
    const int from = c.active;
    if (s.forward) c.NextVehicle();
    else c.PreviousVehicle();
    EXPECT_FALSE(c.canListVehicles);
    c.NextVehicle();  // ignored until the glide arrives
    EXPECT_EQ(c.active, s.active);
    EXPECT_EQ(Data::selectedVehicle, s.active);
    EXPECT_EQ(Shown(), s.shown);
    // The scenery jumps to the new vehicle at once, while the camera is still on its way.
    EXPECT_FLOAT_EQ(scenery->transform().position().x, 10.0f * static_cast<float>(s.active));
    EXPECT_FLOAT_EQ(scenery->transform().position().z, 7.0f);
    Arrive(c);
    // The glide heads for the vehicle now shown, also after a wrap round the row.
    EXPECT_NEAR(camera->transform().position().x - before, 10.0f * static_cast<float>(s.active - from), 0.05f);
  }
  // One refresh from building the row and one for each of the five steps; the calls ignored during
  // a glide raise none.
  EXPECT_EQ(refreshes.count, 6);
  // The listener holds the address of a local, so it has to go before the test returns, or the
  // next event would call into a dead object.
  game::EventManager::StopListening("RefreshVehiclesUI", {&refreshes, &RefreshCounter::Count});
}

TEST_F(ShowroomTest, NeighboursComeFromBeforeTheActiveOneAndFromAfterWhenTooFewLieBefore) {
  Own(5);
  // Chosen before Showroom, so the row opens at slot 1 instead of slot 0.
  Data::selectedVehicle = 1;
  OwnedVehiclesController& c = Showroom(3);
  EXPECT_EQ(c.active, 1);
  // Three visible with slot 1 active: only slot 0 lies before it, so slot 2 fills the last place.
  // Slot 0 later takes 1 and 2 from after it, and slot 4 takes 2 and 3 from before it.
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
  Arrive(c);
  c.PreviousVehicle();
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
  Arrive(c);
  c.PreviousVehicle();
  EXPECT_EQ(c.active, 4);
  EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4}));
}

TEST_F(ShowroomTest, OneVisibleVehicleStandsAtTheSpawnWithoutAGlide) {
  Own(2);
  OwnedVehiclesController& c = Showroom(1);
  // With one visible vehicle the row has no spacing; both stand at the spawn and browsing merely
  // swaps which one is active.
  for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(row->GetChild(i)->transform().position().x, 0.0f);
  const Vector3 cameraAt = camera->transform().position();
  c.NextVehicle();
  // No glide was started, so the next step is possible at once and the test needs no Arrive.
  EXPECT_TRUE(c.canListVehicles);
  EXPECT_EQ(Shown(), (std::vector<int>{1}));
  EXPECT_FLOAT_EQ(scenery->transform().position().x, 0.0f);
  EXPECT_FALSE(glide->canLerp);
  EXPECT_EQ(camera->transform().position(), cameraAt);
}

TEST_F(ShowroomTest, ASingleVehicleHidesBothBrowseButtonsAndTheLightsButton) {
  // One slot leaves nothing to browse to, even though the row could show two.
  Own(1);
  Showroom(2);
  EXPECT_FALSE(previous->activeSelf());
  EXPECT_FALSE(next->activeSelf());
  EXPECT_FALSE(lights->activeSelf());
}

TEST_F(ShowroomTest, ADirtyVehicleIsWashedForMoneyOnceAndTooLittleMoneyChangesNothing) {
  Own(2);
  // Slot 0 is the one Showroom will open at, and it is made dirty first so that the wash button is
  // offered from the start.
  SaveSystem::SetVehicleDirty(0, 1);
  SaveSystem::AddMoney(200, true);
  OwnedVehiclesController& c = Showroom(2);
  ASSERT_TRUE(wash->gameObject().activeSelf());
  EXPECT_EQ(wash->gameObject().GetComponentInChildren<engine::Text>(true)->text, "WASH: $250");

  c.ClickWashCar();
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 200);
  EXPECT_TRUE(SaveSystem::IsVehicleDirty(0));
  EXPECT_TRUE(wash->gameObject().activeSelf());

  // With true as second argument the amount replaces the balance instead of adding to it: 300 -
  // 250 leaves the 50 expected below, where 200 + 300 - 250 would leave 250.
  SaveSystem::AddMoney(300, true);
  c.ClickWashCar();
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), 50);
  EXPECT_FALSE(SaveSystem::IsVehicleDirty(0));
  EXPECT_FALSE(wash->gameObject().activeSelf());
  // Washing has to clean the vehicle standing in the row as well as the saved record.
  EXPECT_FALSE(row->GetChild(0)->GetComponent<game::VehicleBuilder>()->isDirty);
}

TEST_F(ShowroomTest, ARecordWithoutATemplateKeepsAnInactivePlaceholderInItsSlot) {
  Own(3);
  // Rewrites the saved catalogue index of slot 1 to one past the end of the truck list, before the
  // row is built from it.
  t.prefs().SetInt("owned_vehicle_index_1", 99);
  // Opened before the row is built, so the message is caught whether it comes from building or
  // from browsing.
  engine::LogCapture log;
  OwnedVehiclesController& c = Showroom(2);
  // The unusable record still takes up a child. Without it slot 2 would move to child 1, and child
  // numbers would no longer match saved slots.
  ASSERT_EQ(row->childCount(), 3);
  EXPECT_FALSE(row->GetChild(1)->activeSelf());
  EXPECT_EQ(row->GetChild(1)->GetComponent<game::VehicleBuilder>(), nullptr);
  EXPECT_NE(row->GetChild(2)->name().find("_savedindex-2"), std::string::npos);
  Arrive(c);
  c.NextVehicle();
  // The empty slot can be browsed to and becomes the selection, but its placeholder is not
  // switched on.
  EXPECT_EQ(Data::selectedVehicle, 1);
  EXPECT_FALSE(row->GetChild(1)->activeSelf());
  EXPECT_TRUE(log.Contains("slot 1 has no vehicle template"));
}

TEST_F(ShowroomTest, TheSingleVehiclePanelSpawnsTheSelectedSlotPinnedAndDestroysItWhenDisabled) {
  Own(2);
  SceneObject& panel = t.engine().CreateObject("CustomizePanel");
  // The panel stays inactive while the spawner is wired, so enabling it later is what spawns, with
  // the references and the selection already set.
  panel.SetActive(false);
  auto& spawner = panel.AddComponent<game::SelectedVehicleSpawn>();
  spawner.uoc = orbit;
  spawner.vehiclesParent = &row->transform();
  spawner.spawningPosition = &spawn->transform();
  spawner.restrictRigidbody = true;
  Data::selectedVehicle = 1;
  panel.SetActive(true);
  ASSERT_EQ(row->childCount(), 1);
  EXPECT_NE(row->GetChild(0)->name().find("_savedindex-1"), std::string::npos);
  EXPECT_EQ(orbit->target.get(), &row->GetChild(0)->transform());
  EXPECT_NE(row->GetChild(0)->GetComponent<game::FreezePosition>(), nullptr);
  // Disabling removes the vehicle right away; the row is empty without a frame in between.
  panel.SetActive(false);
  EXPECT_EQ(row->childCount(), 0);

  engine::LogCapture log;
  // Only slots 0 and 1 are owned, so enabling with slot 5 has to spawn nothing and log the slot
  // instead.
  Data::selectedVehicle = 5;
  panel.SetActive(true);
  EXPECT_EQ(row->childCount(), 0);
  EXPECT_TRUE(log.Contains("selected slot 5"));
}

}  // namespace

namespace {

TEST_F(ShowroomTest, ARefreshFromATargetOutsideTheRowPutsTheCameraOnTheShownVehiclesOrbitAtOnce) {
  Own(3);
  OwnedVehiclesController& c = Showroom(2);
  Arrive(c);
  SceneObject& elsewhere = t.engine().CreateObject("PanelVehicle");
  elsewhere.transform().SetPosition({-40, 0, 5});
  // The last target destroyed with its panel (reads as none), or one standing outside the row.
  for (SceneObject* last : {static_cast<SceneObject*>(nullptr), &elsewhere}) {
    orbit->target = last ? &last->transform() : nullptr;
    // Slot 2 is made active by hand and only the view is refreshed, so the target is the one thing
    // that decides between a glide and a jump.
    c.active = 2;
    c.RefreshView();
    EXPECT_EQ(orbit->target.get(), &row->GetChild(2)->transform());
    EXPECT_FALSE(glide->canLerp) << "no glide from " << (last ? "outside the row" : "a destroyed target");
    EXPECT_TRUE(c.canListVehicles);
    t.Frames(1);
    // The expected place is the vehicle's position plus the camera's own backward direction times
    // the orbit distance. Unrotated and at a distance of 5, that is 5 units behind the vehicle on
    // z; using the current rotation makes the check hold at whatever angle the rig has.
    const Vector3 onOrbit = row->GetChild(2)->transform().position() +
                            camera->transform().rotation() * Vector3{0.0f, 0.0f, -orbit->distance};
    EXPECT_LT(Vector3::Distance(camera->transform().position(), onOrbit), 1e-3f);
    // Goes back to slot 0 from a target inside the row, which may glide, so the second pass starts
    // from the same settled state as the first.
    c.active = 0;
    c.RefreshView();
    Arrive(c);
  }
}

TEST_F(ShowroomTest, AGlideThatCannotStartLeavesBrowsingPossible) {
  Own(3);
  OwnedVehiclesController& c = Showroom(2);
  Arrive(c);
  // Without a camera to move no arrival can ever be reported. If the step still blocked browsing,
  // the second NextVehicle would be ignored and active would stay at 1.
  glide->mainCamera = nullptr;
  c.NextVehicle();
  EXPECT_EQ(c.active, 1);
  EXPECT_TRUE(c.canListVehicles);
  c.NextVehicle();
  EXPECT_EQ(c.active, 2);
}

}  // namespace
