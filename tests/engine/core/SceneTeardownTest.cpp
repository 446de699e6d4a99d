/*
 * Checks what becomes of objects that are made while their maker is being torn down, by a scene
 * change, a shutdown or a single Destroy. A car carries a WreckLeaver, whose hook makes a further
 * object in the middle of the teardown; the tests then look for leftovers in the scene and the
 * physics world. The leaver is steered through static members that the tests share: a test points
 * `wreck` at its own template before a copying car goes, and sets `left` to 0 where it needs an
 * exact count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::SceneObject;

/// Leaves a wreck behind when it goes, from OnDisable or from OnDestroy: a copy of `wreck` or a
/// new object with a collider made in the active scene.
class WreckLeaver : public engine::Component {
  TARMAC_COMPONENT(WreckLeaver)
 public:
  // Not owned. Leave reads it without a check, so it must be set before a leaver with byCopy goes.
  static inline const SceneObject* wreck = nullptr;
  static inline int left = 0;
  bool fromDestroy = false;
  bool byCopy = true;
  int frames = 0;
  static void Describe(engine::ClassBuilder<WreckLeaver>&) {}
  void OnFrame() override { ++frames; }
  void OnDisable() override {
    if (!fromDestroy) Leave();
  }
  void OnDestroy() override {
    if (fromDestroy) Leave();
  }

 private:
  // Counts the attempt before making anything, so a refused copy is counted too. Without an active
  // scene the new-object branch makes nothing and logs nothing itself.
  void Leave() {
    ++left;
    if (byCopy) {
      engine::Instantiate(*wreck);
    } else if (engine::Scene* scene = engine::SceneManager::activeScene()) {
      SceneObject& made = scene->CreateObject("Wreck");
      made.AddComponent<engine::BoxCollider>();
      made.AddComponent<engine::Rigidbody>().useGravity = false;
    }
  }
};
TARMAC_REGISTER_COMPONENT(WreckLeaver, engine::Component)

/// Hangs a child with a collider on its own object as it is disabled.
class BumperHanger : public engine::Component {
  TARMAC_COMPONENT(BumperHanger)
 public:
  static void Describe(engine::ClassBuilder<BumperHanger>&) {}
  void OnDisable() override {
    gameObject().AddChild(std::make_unique<SceneObject>("Bumper")).AddComponent<engine::BoxCollider>();
  }
};
TARMAC_REGISTER_COMPONENT(BumperHanger, engine::Component)

/// A wreck: a body with a collider, and (for the endless case) a leaver of its own.
std::unique_ptr<SceneObject> MakeWreck(bool leavesAWreckItself) {
  auto wreck = std::make_unique<SceneObject>("Wreck");
  wreck->AddComponent<engine::BoxCollider>();
  wreck->AddComponent<engine::Rigidbody>().useGravity = false;
  // The defaults hold here: copy, from OnDisable. Each copied wreck thus leaves another one as it
  // goes, whichever hook the car itself uses.
  if (leavesAWreckItself) wreck->AddComponent<WreckLeaver>();
  return wreck;
}

class SceneTeardown : public ::testing::Test {
 protected:
  void SetUp() override {
    WreckLeaver::left = 0;
    t = std::make_unique<tarmac::test::TestEngine>();
  }
  // The template is a local of the test body and is already gone when this runs, so a test must
  // not end with a copying leaver still alive.
  void TearDown() override {
    t.reset();
    WreckLeaver::wreck = nullptr;
  }

  /// A car that leaves a wreck as it goes, in the active scene or made persistent.
  WreckLeaver& Car(bool fromDestroy, bool byCopy, bool persistent) {
    SceneObject& car = t->engine().CreateObject("Car");
    car.AddComponent<engine::BoxCollider>();
    auto& leaver = car.AddComponent<WreckLeaver>();
    leaver.fromDestroy = fromDestroy;
    leaver.byCopy = byCopy;
    if (persistent) car.MarkPersistent();
    return leaver;
  }

  std::unique_ptr<tarmac::test::TestEngine> t;
};

struct Case {
  const char* name;
  bool fromDestroy;
  bool byCopy;
};
const Case kCases[] = {
    {"copy from OnDisable", false, true},
    {"copy from OnDestroy", true, true},
    {"new object from OnDisable", false, false},
    {"new object from OnDestroy", true, false},
};

TEST_F(SceneTeardown, WhatAnUnloadingSceneMakesGoesWithItAndNothingOfItStaysInTheWorld) {
  const auto wreck = MakeWreck(false);
  WreckLeaver::wreck = wreck.get();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    t->engine().LoadEmptyScene("Street");
    Car(c.fromDestroy, c.byCopy, false);
    t->Frames(2);
    // Cleared just before the load that unloads Street, so the count below covers that teardown
    // alone.
    WreckLeaver::left = 0;
    t->engine().LoadEmptyScene("Garage");
    EXPECT_EQ(WreckLeaver::left, 1);
    // The active scene is now Garage: the wreck must not have slipped into the scene that replaces
    // its own.
    EXPECT_TRUE(t->engine().activeScene()->roots().empty());
    EXPECT_TRUE(engine::PhysicsWorld::Current().colliders().empty());
    t->Frames(3);  // a step over a freed collider is what the sanitizer catches
    EXPECT_EQ(engine::PhysicsWorld::Current().touchingPairs(), 0u);
  }
}

TEST_F(SceneTeardown, ShutdownTearsDownWhatTheTeardownMakesAndRefusesCopiesWithNoSceneLeft) {
  const auto wreck = MakeWreck(false);
  WreckLeaver::wreck = wreck.get();
  for (const Case& c : kCases) {
    for (bool persistent : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (persistent ? ", persistent car" : ""));
      // The old engine goes first on its own line. Assignment alone would build the new one while
      // the old one still lives.
      t.reset();
      t = std::make_unique<tarmac::test::TestEngine>();
      t->engine().LoadEmptyScene("Street");
      Car(c.fromDestroy, c.byCopy, persistent);
      t->Frames(2);
      WreckLeaver::left = 0;
      engine::LogCapture log;
      t->engine().Shutdown();
      // One attempt is expected even where the copy is refused. Of the eight runs, the refusal is
      // due in the two that join a persistent car with a copy.
      EXPECT_EQ(WreckLeaver::left, 1);
      // A persistent car goes after the active scene: a copy then has nowhere to go.
      EXPECT_EQ(log.Contains("Instantiate: no scene is active to hold 'Wreck(Clone)'"), persistent && c.byCopy);
      EXPECT_TRUE(engine::PhysicsWorld::Current().colliders().empty());
      EXPECT_EQ(t->engine().timerCount(), 0u);
    }
  }
}

TEST_F(SceneTeardown, AnEndlessChainOfWrecksIsCutWithAWarning) {
  const auto wreck = MakeWreck(true);
  WreckLeaver::wreck = wreck.get();
  for (const Case& c : kCases) {
    // A wreck built as a new object carries no leaver, so its chain would end after one link.
    if (!c.byCopy) continue;
    SCOPED_TRACE(c.name);
    t->engine().LoadEmptyScene("Street");
    Car(c.fromDestroy, true, false);
    engine::LogCapture log;
    t->engine().LoadEmptyScene("Garage");
    EXPECT_TRUE(log.Contains("Scene \"Street\" kept making objects while it was unloaded"));
    EXPECT_TRUE(log.Contains("Instantiate: no scene is active to hold 'Wreck(Clone)'"));
    EXPECT_GE(WreckLeaver::left, 16);
    EXPECT_TRUE(engine::PhysicsWorld::Current().colliders().empty());
    t->Frames(2);
  }
}

TEST_F(SceneTeardown, ACopyWithNoActiveSceneIsRefused) {
  const auto wreck = MakeWreck(false);
  t->engine().Shutdown();
  engine::LogCapture log;
  // The template is passed directly, so no leaver takes part: the refusal is Instantiate's own and
  // shows as a null result.
  EXPECT_EQ(engine::Instantiate(*wreck), nullptr);
  EXPECT_TRUE(log.Contains("Instantiate: no scene is active to hold 'Wreck(Clone)'; nothing was made"));
}

TEST_F(SceneTeardown, AChildAddedToAnObjectBeingDestroyedNeverComesToLife) {
  SceneObject& car = t->engine().CreateObject("Car");
  car.AddComponent<BumperHanger>();
  engine::Destroy(&car);
  // The car has no collider of its own, so one found here could only be the bumper's. It is looked
  // for before a frame runs, as the child must not enter the world even briefly.
  EXPECT_TRUE(engine::PhysicsWorld::Current().colliders().empty());
  t->Frames(2);
}

}  // namespace
