/*
 * Drives the 3D physics world one fixed step at a time and checks contact events, body movement,
 * ray and sphere queries, and the loading of physics components from content. The fixture builds
 * objects from a few parts: Zone gives a box with a recorder, Ball a sphere with one, and Body a
 * rigidbody without gravity. A contact test places them, calls Steps, and compares the shared
 * ContactRecorder log, which keeps the order of events across objects. Tests that rebuild their
 * objects for each case of a table also clear the log and load an empty scene each time, because
 * SetUp runs once per test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/Project.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/ContactRecorder.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::BoxCollider;
using engine::Rigidbody;
using engine::SceneObject;
using engine::SphereCollider;
using engine::Vector3;
using tarmac::test::ContactRecorder;

/// Moves its kinematic body by a fixed step at each physics step.
class Pusher : public engine::Component {
  TARMAC_COMPONENT(Pusher)
 public:
  Vector3 step;
  static void Describe(engine::ClassBuilder<Pusher>&) {}
  void OnPhysicsStep() override {
    // Needs a Rigidbody on the same object. The target is taken from the body's present position,
    // so the moves add up: a step of 0.1 every 0.02 seconds is 5 units per second.
    auto* body = GetComponent<Rigidbody>();
    body->MovePosition(body->position() + step);
  }
};
TARMAC_REGISTER_COMPONENT(Pusher, engine::Component)

/// Hears the contact hooks through the recorder's overrides, overriding none of its own.
class InheritedRecorder : public ContactRecorder {
  TARMAC_COMPONENT(InheritedRecorder)
 public:
  static void Describe(engine::ClassBuilder<InheritedRecorder>&) {}
};
TARMAC_REGISTER_COMPONENT(InheritedRecorder, ContactRecorder)

/// A designers' layer mask, as a camera's ray cast keeps one.
class MaskHolder : public engine::Component {
  TARMAC_COMPONENT(MaskHolder)
 public:
  engine::LayerMask mask;
  // The name given here is the key that content uses for the field.
  static void Describe(engine::ClassBuilder<MaskHolder>& c) { c.Field("mask", &MaskHolder::mask); }
};
TARMAC_REGISTER_COMPONENT(MaskHolder, engine::Component)

class PhysicsWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ContactRecorder::log.clear();
    t.engine().LoadEmptyScene();
  }

  SceneObject& Object(const std::string& name, const Vector3& at, SceneObject* parent = nullptr) {
    SceneObject* o;
    if (parent) {
      o = &parent->AddChild(std::make_unique<SceneObject>(name));
    } else {
      o = &t.engine().CreateObject(name);
    }
    // Placed after it is attached, and in world coordinates, so a child given the same place as
    // its parent sits exactly on it.
    o->transform().SetPosition(at);
    return *o;
  }
  // size is the full width, so {4, 4, 4} reaches 2 from the centre. A zone has no body until Body
  // adds one, so its contacts are reported only if one of the two sides brings a body.
  SceneObject& Zone(const std::string& name, const Vector3& at, const Vector3& size, bool trigger = true) {
    SceneObject& o = Object(name, at);
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    o.AddComponent<ContactRecorder>();
    return o;
  }
  // Gravity is off so that only the velocity, forces or moves a test gives the body can carry it.
  Rigidbody& Body(SceneObject& o, bool kinematic = false) {
    auto& body = o.AddComponent<Rigidbody>();
    body.useGravity = false;
    body.isKinematic = kinematic;
    return body;
  }
  SceneObject& Ball(const std::string& name, const Vector3& at, bool withBody = true) {
    SceneObject& o = Object(name, at);
    o.AddComponent<SphereCollider>().radius = 0.5f;
    o.AddComponent<ContactRecorder>();
    if (withBody) Body(o);
    return o;
  }
  /// Runs whole physics steps: one frame of exactly one fixed step each.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) t.engine().Frame(0.02);
  }

  tarmac::test::TestEngine t;
};

TEST_F(PhysicsWorldTest, MovingBodyThroughATriggerEntersStaysEachStepAndExitsOnce) {
  Zone("Zone", {0, 0, 0}, {4, 4, 4});
  // The body sits on the parent, the collider on a child: all three objects hear the events.
  SceneObject& car = Object("Car", {-5.05f, 0, 0});
  // The box and the sphere touch while the sphere's centre lies between -2.5 and 2.5. The start at
  // -5.05 keeps the steps clear of those limits: step 13 lands on -2.45 and step 37 on 2.35, so
  // rounding cannot add or lose a step.
  Body(car).velocity = {10, 0, 0};  // 0.2 per step
  car.AddComponent<ContactRecorder>();
  SceneObject& hull = Object("Hull", {-5.05f, 0, 0}, &car);
  hull.AddComponent<SphereCollider>().radius = 0.5f;
  hull.AddComponent<ContactRecorder>();

  Steps(12);  // x = -2.65: not yet touching
  EXPECT_TRUE(ContactRecorder::log.empty());
  Steps(1);  // x = -2.45
  // The trigger's object hears first, then the collider's own, then the body's object above it.
  EXPECT_EQ(ContactRecorder::log, (std::vector<std::string>{"Zone:Enter:Hull", "Hull:Enter:Zone", "Car:Enter:Zone"}));
  Steps(40);  // last inside at x = 2.35, out at 2.55
  // Steps 13 to 37 are 25 touching steps: the first gives the enter and the other 24 a stay each.
  EXPECT_EQ(ContactRecorder::Count("Zone:Stay:Hull"), 24);
  EXPECT_EQ(ContactRecorder::Count("Car:Stay:Zone"), 24);
  EXPECT_EQ(ContactRecorder::Changes(), (std::vector<std::string>{"Zone:Enter:Hull", "Hull:Enter:Zone", "Car:Enter:Zone",
                                                                  "Zone:Exit:Hull", "Hull:Exit:Zone", "Car:Exit:Zone"}));
  EXPECT_NEAR(car.transform().position().x, -5.05f + 53 * 0.2f, 1e-3f);
  EXPECT_EQ(hull.GetComponent<SphereCollider>()->attachedRigidbody(), car.GetComponent<Rigidbody>());
}

TEST_F(PhysicsWorldTest, EventsReachTheHooksAClassOrItsBaseOverridesAndNoOthers) {
  using H = engine::ClassInfo;
  // One flag for each contact hook that ContactRecorder overrides, ten in all.
  const unsigned all = H::kTriggerEnter | H::kTriggerStay | H::kTriggerExit | H::kCollisionEnter | H::kCollisionExit |
                       H::kTriggerEnter2D | H::kTriggerStay2D | H::kTriggerExit2D | H::kCollisionEnter2D |
                       H::kCollisionExit2D;
  struct Case {
    const char* name;
    const engine::ClassInfo& info;
    unsigned hooks;
  };
  const Case cases[] = {{"recorder", ContactRecorder::StaticClass(), all},
                        {"inherited", InheritedRecorder::StaticClass(), all},
                        {"pusher", Pusher::StaticClass(), 0u},
                        {"box", BoxCollider::StaticClass(), 0u},
                        {"body", Rigidbody::StaticClass(), 0u}};
  // The set must match exactly, so a flag missing or added fails. Pusher overrides OnPhysicsStep,
  // which is no contact hook, so its set stays empty.
  for (const Case& c : cases) EXPECT_EQ(c.info.physicsHooks, c.hooks) << c.name;

  // A body whose only listener inherits its hooks still hears the whole visit.
  Zone("Zone", {0, 0, 0}, {2, 2, 2});
  SceneObject& walker = Object("Walker", {-2.0f, 0, 0});
  Body(walker, true);
  walker.AddComponent<SphereCollider>().radius = 0.25f;
  walker.AddComponent<Pusher>().step = {0.25f, 0, 0};
  walker.AddComponent<InheritedRecorder>();
  // 0.25 per step takes the walker from -2 to 3. It touches between -1.25 and 1.25 and can land
  // right on those limits, so the stays are only required to occur, not counted.
  Steps(20);
  EXPECT_EQ(ContactRecorder::Count("Walker:Enter:Zone"), 1);
  EXPECT_GT(ContactRecorder::Count("Walker:Stay:Zone"), 0);
  EXPECT_EQ(ContactRecorder::Count("Walker:Exit:Zone"), 1);
}

TEST_F(PhysicsWorldTest, PairRuleDecidesBetweenTriggerCollisionAndNothing) {
  struct Case {
    const char* name;
    bool aTrigger, bTrigger, aBody, bBody, sameBody;
    std::vector<std::string> expected;
  };
  // A contact needs a body on at least one side and two colliders that do not share one. One
  // trigger is enough to turn it into a trigger event; two solids collide.
  const Case cases[] = {
      {"trigger meets trigger", true, true, true, false, false, {"A:Enter:B", "B:Enter:A"}},
      {"trigger meets solid", true, false, false, true, false, {"A:Enter:B", "B:Enter:A"}},
      {"solid meets solid", false, false, true, true, false, {"A:Hit:B", "B:Hit:A"}},
      {"no body on either side", true, false, false, false, false, {}},
      {"both on one body", false, false, true, false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContactRecorder::log.clear();
    t.engine().LoadEmptyScene();
    SceneObject& a = Zone("A", {0, 0, 0}, {2, 2, 2}, c.aTrigger);
    // Zones of width 2 with centres 1.5 apart overlap by 0.5. The child B lies in the middle of A
    // instead, so its silence comes from the shared body and not from distance.
    SceneObject& b = c.sameBody ? a.AddChild(std::make_unique<SceneObject>("B")) : Zone("B", {1.5f, 0, 0}, {2, 2, 2}, c.bTrigger);
    if (c.sameBody) {
      b.AddComponent<BoxCollider>().isTrigger = c.bTrigger;
      b.AddComponent<ContactRecorder>();
    }
    if (c.aBody) Body(a);
    if (c.bBody) Body(b);
    Steps(3);
    // Three steps in contact still give a single enter or hit on each side.
    EXPECT_EQ(ContactRecorder::Changes(), c.expected);
  }
}

TEST_F(PhysicsWorldTest, DeactivatingOrDisablingForgetsWithoutExitAndComingBackEntersAgain) {
  struct Case {
    const char* name;
    std::function<void(SceneObject&, bool)> setLive;
  };
  // Three ways for the ball's collider to leave the physics world: through its own object, by
  // itself while the body stays enabled, and through a parent above the body.
  const Case cases[] = {
      {"object deactivated", [](SceneObject& o, bool on) { o.SetActive(on); }},
      {"collider disabled", [](SceneObject& o, bool on) { o.GetComponent<SphereCollider>()->SetEnabled(on); }},
      {"body's parent deactivated", [](SceneObject& o, bool on) { o.parent()->SetActive(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContactRecorder::log.clear();
    t.engine().LoadEmptyScene();
    Zone("Zone", {0, 0, 0}, {4, 4, 4});
    SceneObject& holder = Object("Holder", {0, 0, 0});
    SceneObject& ball = Object("Ball", {0, 0, 0}, &holder);
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<ContactRecorder>();
    Body(ball);
    Steps(2);
    c.setLive(ball, false);
    Steps(3);
    EXPECT_EQ(ContactRecorder::Changes(), (std::vector<std::string>{"Zone:Enter:Ball", "Ball:Enter:Zone"}));
    // The one stay is from the second step before the switch; the three steps after it add none.
    EXPECT_EQ(ContactRecorder::Count("Zone:Stay:Ball"), 1);
    c.setLive(ball, true);
    Steps(1);
    // The ball has not moved, yet its return counts as a new contact with an enter, not as a stay.
    EXPECT_EQ(ContactRecorder::Changes(), (std::vector<std::string>{"Zone:Enter:Ball", "Ball:Enter:Zone", "Zone:Enter:Ball",
                                                                    "Ball:Enter:Zone"}));
  }
}

TEST_F(PhysicsWorldTest, StaysThatReachedNoOneReachAListenerThatJoinsEitherSideLater) {
  struct Case {
    const char* name;
    std::function<void(SceneObject& zone, SceneObject& hull, SceneObject& other)> join;
    const char* heard;
  };
  const Case cases[] = {
      {"listener added to the zone", [](SceneObject& zone, SceneObject&, SceneObject&) { zone.AddComponent<ContactRecorder>(); },
       "Zone:Stay:Hull"},
      {"listener added to the body's object",
       [](SceneObject&, SceneObject& hull, SceneObject&) { hull.parent()->AddComponent<ContactRecorder>(); }, "Car:Stay:Zone"},
      {"collider moved under a body that has one",
       [](SceneObject&, SceneObject& hull, SceneObject& other) { hull.transform().SetParent(&other.transform()); },
       "Other:Stay:Zone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContactRecorder::log.clear();
    t.engine().LoadEmptyScene();
    SceneObject& zone = Object("Zone", {0, 0, 0});
    auto& box = zone.AddComponent<BoxCollider>();
    box.size = {4, 4, 4};
    box.isTrigger = true;
    SceneObject& car = Object("Car", {0, 0, 0});
    Body(car, true);
    SceneObject& hull = Object("Hull", {0, 0, 0}, &car);
    hull.AddComponent<SphereCollider>().radius = 0.5f;
    SceneObject& other = Object("Other", {0, 0, 0});
    Body(other, true);
    // Other has a body and a listener but no collider, so it is in no contact until the hull is
    // moved under it.
    other.AddComponent<ContactRecorder>();
    Steps(3);  // touching all along, heard by no one
    EXPECT_TRUE(ContactRecorder::log.empty());
    // The pair has been touching for three steps by now. If the world settled at first touch that
    // nobody listens, the newcomer would stay deaf to it.
    c.join(zone, hull, other);
    Steps(2);
    EXPECT_EQ(ContactRecorder::Count(c.heard), 2);
  }
}

TEST_F(PhysicsWorldTest, DestroyedObjectsNeverHearOrCauseEventsAgain) {
  Zone("Zone", {0, 0, 0}, {4, 4, 4});
  SceneObject& ball = Ball("Ball", {0, 0, 0});
  Steps(1);
  engine::Destroy(&ball);
  Steps(3);
  // Destroying the ball gives the zone no exit, and the pair is dropped rather than kept as
  // touching.
  EXPECT_EQ(ContactRecorder::Changes(), (std::vector<std::string>{"Zone:Enter:Ball", "Ball:Enter:Zone"}));
  EXPECT_EQ(engine::PhysicsWorld::Current().touchingPairs(), 0u);
}

TEST_F(PhysicsWorldTest, LeavingTheWorldKeepsTheOthersInTheOrderTheyWereEnabled) {
  std::vector<SceneObject*> balls;
  // Ten units apart, so the balls make no contacts and only the lists of colliders and bodies
  // matter.
  for (int i = 0; i < 5; ++i) balls.push_back(&Ball("Ball" + std::to_string(i), {10.0f * static_cast<float>(i), 0, 0}));
  for (SceneObject* b : balls) b->GetComponent<Rigidbody>()->velocity = {0, 0, 1};
  auto names = [] {
    std::vector<std::string> out;
    for (engine::Collider* c : engine::PhysicsWorld::Current().colliders()) out.push_back(c->name());
    return out;
  };
  balls[1]->GetComponent<SphereCollider>()->SetEnabled(false);
  engine::Destroy(balls[3]);
  balls[1]->GetComponent<SphereCollider>()->SetEnabled(true);
  // Read before any step runs, so destroying and disabling must take effect on the list at once.
  // Ball1 comes back at the end, behind the balls that stayed enabled, and the gaps close without
  // reordering the rest.
  EXPECT_EQ(names(), (std::vector<std::string>{"Ball0", "Ball2", "Ball4", "Ball1"}));
  // The bodies that stay go on moving; the destroyed one's body and the disabled body are out.
  balls[2]->GetComponent<Rigidbody>()->SetEnabled(false);
  Steps(1);
  for (int i : {0, 1, 4}) EXPECT_NEAR(balls[static_cast<std::size_t>(i)]->transform().position().z, 0.02f, 1e-6f) << i;
  EXPECT_EQ(balls[2]->transform().position().z, 0.0f);
  balls[2]->GetComponent<Rigidbody>()->SetEnabled(true);
  Steps(1);
  // The velocity set at the start outlives the pause: Ball2 has gone 0.02 in its one step, while
  // Ball0, which moved in both, has gone 0.04.
  EXPECT_NEAR(balls[2]->transform().position().z, 0.02f, 1e-6f);
  EXPECT_NEAR(balls[0]->transform().position().z, 0.04f, 1e-6f);
}

TEST_F(PhysicsWorldTest, EventsQueuedForAnObjectDeactivatedDuringDispatchAreDropped) {
  // Both zones are touched in the same step; the first zone's handler switches an object off.
  struct Case {
    const char* name;
    const char* switchedOff;
    std::vector<std::string> expected;
  };
  // An event goes out only if both its objects are still active. With the ball off, its own note
  // of First is dropped as well as both notes with Second; with Second off, the ball still hears
  // First.
  const Case cases[] = {
      {"the mover itself", "Ball", {"First:Enter:Ball"}},
      {"the other zone", "Second", {"First:Enter:Ball", "Ball:Enter:First"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContactRecorder::log.clear();
    t.engine().LoadEmptyScene();
    SceneObject& first = Zone("First", {0, 0, 0}, {2, 2, 2});
    SceneObject& second = Zone("Second", {1, 0, 0}, {2, 2, 2});
    // The ball covers x from 0 to 1, inside First (-1 to 1) and Second (0 to 2), so both contacts
    // begin in the same step. The zones overlap each other too, but neither has a body, so they
    // make no pair.
    SceneObject& ball = Ball("Ball", {0.5f, 0, 0});
    SceneObject* target = std::string(c.switchedOff) == "Ball" ? &ball : &second;
    first.GetComponent<ContactRecorder>()->react = [target](const std::string&, SceneObject&) { target->SetActive(false); };
    // The second step shows that a dropped event is not delivered later.
    Steps(2);
    EXPECT_EQ(ContactRecorder::Changes(), c.expected);
  }
}

TEST_F(PhysicsWorldTest, AnExceptionInAHandlerIsLoggedAndTheOthersStillHear) {
  SceneObject& zone = Zone("Zone", {0, 0, 0}, {2, 2, 2});
  // The recorder writes its note before it calls react, so the failing listener's note is still in
  // the log below.
  zone.GetComponent<ContactRecorder>()->react = [](const std::string&, SceneObject&) { throw std::runtime_error("bad zone"); };
  zone.AddComponent<ContactRecorder>();  // a second listener on the same object
  Ball("Ball", {0, 0, 0});
  engine::LogCapture capture;
  Steps(1);
  EXPECT_TRUE(capture.Contains("Exception in OnTriggerEnter of ContactRecorder on 'Zone': bad zone"));
  // The first two notes come from the zone's two recorders: the exception stops neither the second
  // one nor the ball's.
  EXPECT_EQ(ContactRecorder::log, (std::vector<std::string>{"Zone:Enter:Ball", "Zone:Enter:Ball", "Ball:Enter:Zone"}));
}

TEST_F(PhysicsWorldTest, KinematicMoverHitsADynamicBodyWithItsSpeedAndAContactBetweenThem) {
  SceneObject& mover = Zone("Mover", {-3, 0, 0}, {1, 1, 1}, false);
  Body(mover, true);
  mover.AddComponent<Pusher>().step = {0.1f, 0, 0};  // 5 units per second
  SceneObject& ball = Ball("Ball", {0, 0, 0});
  ball.GetComponent<Rigidbody>()->mass = 2;

  Steps(10);  // mover's face at -1.5: apart
  EXPECT_TRUE(ContactRecorder::log.empty());
  Steps(12);  // face passes -0.5 at step 20
  EXPECT_EQ(ContactRecorder::Changes(), (std::vector<std::string>{"Mover:Hit:Ball", "Ball:Hit:Mover"}));
  const auto& seenByBall = *ball.GetComponent<ContactRecorder>()->lastCollision;
  // The relative velocity is the other's minus one's own: the ball at rest sees the mover come at
  // +5 along x, and the mover sees -5. The test sets no velocity on the mover; its speed comes
  // from its moves, 0.1 in 0.02 seconds.
  EXPECT_TRUE(Vector3::Approximately(seenByBall.relativeVelocity(), {5, 0, 0}, 1e-2f));
  EXPECT_EQ(seenByBall.rigidbody(), mover.GetComponent<Rigidbody>());
  EXPECT_GT(seenByBall.contactPoint().x, -1.0f);
  EXPECT_LT(seenByBall.contactPoint().x, 0.0f);
  EXPECT_TRUE(Vector3::Approximately(mover.GetComponent<ContactRecorder>()->lastCollision->relativeVelocity(), {-5, 0, 0}, 1e-2f));
  // No penetration solving: the ball stays put and the mover passes through it.
  Steps(20);
  EXPECT_EQ(ball.transform().position(), Vector3::zero());
  // After 42 steps the mover's centre is at 1.2 and its trailing face at 0.7, past the ball's far
  // side at 0.5.
  EXPECT_EQ(ContactRecorder::Changes(), (std::vector<std::string>{"Mover:Hit:Ball", "Ball:Hit:Mover", "Mover:Part:Ball",
                                                                  "Ball:Part:Mover"}));
}

// A body's step velocity is how far its transform went over the last step: it holds while the
// transform moves on between steps, and a body enabled again starts at rest.
TEST_F(PhysicsWorldTest, AStepVelocityHoldsUntilTheNextStepAndStartsAtRestWhenEnabledAgain) {
  SceneObject& o = Object("Carried", {0, 0, 0});
  Rigidbody& body = Body(o, true);
  Steps(1);
  EXPECT_EQ(body.stepVelocity(), Vector3::zero());
  o.transform().SetPosition({1, 0, 0});
  Steps(1);
  EXPECT_TRUE(Vector3::Approximately(body.stepVelocity(), {50, 0, 0}, 1e-3f));
  o.transform().SetPosition({5, 0, 0});
  EXPECT_TRUE(Vector3::Approximately(body.stepVelocity(), {50, 0, 0}, 1e-3f));
  body.SetEnabled(false);
  body.SetEnabled(true);
  EXPECT_EQ(body.stepVelocity(), Vector3::zero());
  // The jump from 1 to 5 was made before the body was enabled again, so this step must not report
  // it as 4 / 0.02 = 200.
  Steps(1);
  EXPECT_EQ(body.stepVelocity(), Vector3::zero());
  o.transform().SetPosition({5, 0, 2});
  Steps(1);
  EXPECT_TRUE(Vector3::Approximately(body.stepVelocity(), {0, 0, 100}, 1e-3f));
}

TEST_F(PhysicsWorldTest, BodiesIntegrateGravityForcesAndConstraints) {
  SceneObject& falling = Object("Falling", {0, 10, 0});
  auto& fall = falling.AddComponent<Rigidbody>();
  SceneObject& pushed = Object("Pushed", {0, 0, 0});
  auto& push = Body(pushed);
  push.mass = 2;
  push.constraints = engine::RigidbodyConstraints::FreezePositionY;
  SceneObject& still = Object("Still", {0, 0, 0});
  Body(still, true).velocity = {1, 0, 0};  // kinematic: velocity does not move it

  for (int i = 0; i < 50; ++i) {
    // Applied anew before each step, since a force acts for one step only. Each adds 4 / 2 * 0.02
    // = 0.04 to the speed along x, which makes 2 after 50 steps.
    push.AddForce({4, 4, 0});  // 2 per second squared along x; y is frozen
    Steps(1);
  }
  EXPECT_NEAR(fall.velocity.y, -9.81f, 1e-3f);
  // The velocity is updated before the position, so step k falls 9.81 * 0.02 * 0.02 * k. The sum
  // over 50 steps is about 5.003, not the 4.905 of the exact parabola.
  EXPECT_NEAR(falling.transform().position().y, 10 - 9.81f * 0.02f * 0.02f * (50 * 51 / 2), 1e-3f);
  EXPECT_NEAR(push.velocity.x, 2.0f, 1e-4f);
  EXPECT_EQ(push.velocity.y, 0.0f);
  EXPECT_EQ(pushed.transform().position().y, 0.0f);
  EXPECT_EQ(still.transform().position(), Vector3::zero());
  EXPECT_EQ(still.GetComponent<Rigidbody>()->stepVelocity(), Vector3::zero());
}

TEST_F(PhysicsWorldTest, RaycastTakesTheNearestColliderOnTheMaskedLayers) {
  // The near faces stand at 4, 9 and 14 on the z axis; Middle keeps the layer it was created with.
  Zone("Near", {0, 0, 5}, {2, 2, 2}, false).SetLayer(3);
  Zone("Middle", {0, 0, 10}, {2, 2, 2}, false);
  SceneObject& far = Zone("Far", {0, 0, 15}, {2, 2, 2}, true);
  far.SetLayer(4);
  struct Case {
    const char* name;
    int mask;
    float maxDistance;
    bool hitTriggers;
    const char* expected;  // nullptr: no hit
    float distance;
  };
  const Case cases[] = {
      {"every layer", engine::Physics::kAllLayers, 100, true, "Near", 4},
      {"without layer 3", ~(1 << 3), 100, true, "Middle", 9},
      {"only layer 4", 1 << 4, 100, true, "Far", 14},
      {"only layer 4, triggers left out", 1 << 4, 100, false, nullptr, 0},
      {"too short", engine::Physics::kAllLayers, 3.5f, true, nullptr, 0},
      {"no layer", 0, 100, true, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RaycastHit hit;
    // The direction has length 2, yet the distances are expected in world units, so they must not
    // scale with its length.
    const bool found = engine::Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, c.maxDistance, c.mask, c.hitTriggers);
    ASSERT_EQ(found, c.expected != nullptr);
    if (!found) continue;
    EXPECT_EQ(hit.collider->name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_TRUE(Vector3::Approximately(hit.point, {0, 0, c.distance}, 1e-4f));
    EXPECT_TRUE(Vector3::Approximately(hit.normal, {0, 0, -1}, 1e-5f));
  }
  // A ray from inside a collider passes out of it; a zero direction hits nothing.
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({0, 0, 5}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->name(), "Middle");
  EXPECT_FALSE(engine::Physics::Raycast({0, 0, 0}, Vector3::zero(), hit));
  // Masks by layer name.
  engine::Project::DefineLayer(4, "Finish");
  EXPECT_EQ(engine::LayerMask::GetMask({"Finish"}), 1 << 4);
  // Near and Middle stand in the way but are not on the mask, so only Far can be hit. Far is a
  // trigger, and triggers count unless the caller leaves them out.
  EXPECT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, engine::Mathf::Infinity, engine::LayerMask::GetMask({"Finish"})));
  // Layer names belong to the project and not to the test's engine, so they are reset for the
  // tests that follow.
  engine::Project::Reset();
}

TEST_F(PhysicsWorldTest, OverlapSphereFindsTheCollidersItTouches) {
  Zone("Box", {3, 0, 0}, {2, 2, 2});
  Ball("Ball", {0, 0, 3}, false);
  SceneObject& capsule = Object("Capsule", {-3, 0, 0});
  capsule.AddComponent<engine::CapsuleCollider>().direction = 0;  // along x, reaching to -2
  std::vector<std::string> names;
  // Box and capsule both come within 2 of the origin, so a radius of 2.1 finds them and 1.9 does
  // not. The ball's nearest point is at 2.5. None of the three has a body: a query does not need
  // one.
  for (auto* c : engine::Physics::OverlapSphere({0, 0, 0}, 2.1f)) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Box", "Capsule"}));
  EXPECT_TRUE(engine::Physics::OverlapSphere({0, 0, 0}, 1.9f).empty());
}

TEST_F(PhysicsWorldTest, ContentWritesColliderAndBodyFields) {
  auto built = engine::SceneLoader::BuildObject(R"({
    "name": "StopZone", "position": [0, 0, 0],
    "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [4, 2, 4], "center": [0, 1, 0] },
      { "type": "Rigidbody", "isKinematic": true, "useGravity": false, "mass": 3, "constraints": 14 }
    ]
  })");
  ASSERT_TRUE(built);
  // Attach takes over ownership from built, so from here on the object is reached through the
  // returned pointer.
  SceneObject* zone = SceneObject::Attach(std::move(built), nullptr);
  auto* box = zone->GetComponent<BoxCollider>();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->isTrigger);
  EXPECT_EQ(box->size, (Vector3{4, 2, 4}));
  EXPECT_TRUE(Vector3::Approximately(box->bounds().center, {0, 1, 0}));
  auto* body = zone->GetComponent<Rigidbody>();
  EXPECT_TRUE(body->isKinematic);
  EXPECT_EQ(body->constraints, engine::RigidbodyConstraints::FreezePosition);

  // The name has to be known before the masks below are loaded, since they refer to it.
  engine::Project::DefineLayer(9, "VHC");
  struct MaskCase {
    const char* json;
    bool loads;
    int mask;
  };
  // A mask is a list of layer names or a plain number: layers 0 and 9 give 1 + 512 = 513. One
  // unknown name in the list, or a name outside a list, makes the whole object fail to load rather
  // than load with an empty mask.
  const MaskCase masks[] = {
      {R"(["Default", "VHC"])", true, (1 << 0) | (1 << 9)},
      {"512", true, 1 << 9},
      {R"(["Default", "NoSuchLayer"])", false, 0},
      {R"("VHC")", false, 0},
  };
  engine::LogCapture capture;
  for (const MaskCase& m : masks) {
    SCOPED_TRACE(m.json);
    auto holder = engine::SceneLoader::BuildObject(std::string(R"({ "name": "Cam", "components": [ { "type": "MaskHolder", "mask": )") +
                                                   m.json + " } ] }");
    ASSERT_EQ(holder != nullptr, m.loads);
    if (holder) {
      EXPECT_EQ(holder->GetComponent<MaskHolder>()->mask, m.mask);
    }
  }
  engine::Project::Reset();
  // A field the component does not have, here size on a sphere, also fails the whole object.
  EXPECT_FALSE(engine::SceneLoader::BuildObject(R"({ "name": "Bad", "components": [ { "type": "SphereCollider", "size": 2 } ] })"));
}

}  // namespace
