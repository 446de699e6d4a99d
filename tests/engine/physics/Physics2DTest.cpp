/*
 * Runs the 2D physics world through whole frames and checks the contact events and movement that
 * come out. The fixture starts each test with an empty scene and an empty event log; the tests add
 * objects, advance by Steps and then read the shared ContactRecorder log, the bodies or the
 * transforms. A frame lasts 0.02 seconds, which is one physics step, so positions and speeds can
 * be worked out per step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/ContactRecorder.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using tarmac::test::ContactRecorder;

class Physics2DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is static and would otherwise still hold the notes of the test before.
    ContactRecorder::log.clear();
    t.engine().LoadEmptyScene();
  }
  // A trigger 1 wide and 2 high with a recorder but no body, so it takes part in contacts only
  // with something that has one.
  SceneObject& Slice(const std::string& name, const Vector3& at) {
    SceneObject& o = t.engine().CreateObject(name);
    o.transform().SetPosition(at);
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.size = {1, 2};
    box.isTrigger = true;
    o.AddComponent<ContactRecorder>();
    return o;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) t.engine().Frame(0.02);
  }
  tarmac::test::TestEngine t;
};

TEST_F(Physics2DTest, PointerSlidingAlongSlicesEntersAndLeavesEachInTurn) {
  // The spin wheel's strip: slices side by side, a pointer body sliding over them. The z of each
  // object does not matter in the plane.
  Slice("Slice0", {0, 0, 5});
  Slice("Slice1", {1, 0, -3});
  SceneObject& pointer = t.engine().CreateObject("Pointer");
  pointer.transform().SetPosition({-1, 0.5f, 0});
  pointer.AddComponent<engine::CircleCollider2D>().radius = 0.1f;
  auto& body = pointer.AddComponent<engine::Rigidbody2D>();
  // Gravity would pull the pointer down across the strip while it slides.
  body.gravityScale = 0;
  body.velocity = {5, 0};  // 0.1 per step
  pointer.AddComponent<ContactRecorder>();

  Steps(30);  // to x = 2
  // Slice0 spans x from -0.5 to 0.5 and the pointer's radius is 0.1, so they touch between -0.6
  // and 0.6, and the first step apart is at 0.7. Slice1 is entered at 0.4, before Slice0 is left.
  // For each contact the slice hears first, then the pointer.
  EXPECT_EQ(ContactRecorder::Changes(), (std::vector<std::string>{
                                      "Slice0:Enter2D:Pointer", "Pointer:Enter2D:Slice0",  // x -0.6
                                      "Slice1:Enter2D:Pointer", "Pointer:Enter2D:Slice1",  // x 0.4
                                      "Slice0:Exit2D:Pointer", "Pointer:Exit2D:Slice0",    // x 0.7
                                      "Slice1:Exit2D:Pointer", "Pointer:Exit2D:Slice1",    // x 1.7
                                  }));
  EXPECT_NEAR(pointer.transform().position().x, 2.0f, 1e-3f);
  EXPECT_EQ(pointer.transform().position().z, 0.0f);
}

TEST_F(Physics2DTest, TheTwoWorldsNeverMeet) {
  // A 3D body and a 2D body both sitting in a 3D box and a 2D box at the same place.
  SceneObject& box3 = t.engine().CreateObject("Box3D");
  box3.AddComponent<engine::BoxCollider>().isTrigger = true;
  box3.AddComponent<ContactRecorder>();
  Slice("Box2D", {0, 0, 0});
  SceneObject& body3 = t.engine().CreateObject("Body3D");
  body3.AddComponent<engine::BoxCollider>();
  body3.AddComponent<engine::Rigidbody>().useGravity = false;
  body3.AddComponent<ContactRecorder>();
  SceneObject& body2 = t.engine().CreateObject("Body2D");
  body2.AddComponent<engine::CircleCollider2D>();
  body2.AddComponent<engine::Rigidbody2D>().isKinematic = true;
  body2.AddComponent<ContactRecorder>();
  SceneObject& pin = t.engine().CreateObject("Pin");
  pin.AddComponent<engine::BoxCollider2D>();  // solid: a 2D collision with the body
  pin.AddComponent<ContactRecorder>();

  Steps(2);
  // Pin and Box2D overlap too, but neither has a body, so no pair of theirs appears.
  EXPECT_EQ(ContactRecorder::Changes(), (std::vector<std::string>{
                                      "Box3D:Enter:Body3D", "Body3D:Enter:Box3D",
                                      "Box2D:Enter2D:Body2D", "Body2D:Enter2D:Box2D",
                                      "Body2D:Hit2D:Pin", "Pin:Hit2D:Body2D",
                                  }));
  // From the pin's side, otherCollider() is the pin's own collider, not the body's.
  EXPECT_EQ(pin.GetComponent<ContactRecorder>()->lastCollision2D->otherCollider(), pin.GetComponent<engine::Collider2D>());
  // 3D queries do not see 2D colliders.
  EXPECT_EQ(engine::Physics::OverlapSphere({0, 0, 0}, 5).size(), 2u);

  body2.SetActive(false);
  Steps(1);
  body2.SetActive(true);
  Steps(1);
  // Deactivating forgets the contact without an exit, and coming back enters afresh: one enter
  // from the start and one from the return.
  EXPECT_EQ(ContactRecorder::Count("Box2D:Enter2D:Body2D"), 2);
  EXPECT_EQ(ContactRecorder::Count("Box2D:Exit2D:Body2D"), 0);
  EXPECT_GT(ContactRecorder::Count("Box2D:Stay2D:Body2D"), 0);

  // A 2D collision that ends reports it once on both sides (the wheel's pins rely on it).
  pin.transform().SetPosition({50, 50, 0});
  Steps(2);
  EXPECT_EQ(ContactRecorder::Count("Body2D:Part2D:Pin"), 1);
  EXPECT_EQ(ContactRecorder::Count("Pin:Part2D:Body2D"), 1);
}

TEST_F(Physics2DTest, DynamicBodiesFallAndKinematicOnesFollowTheirMoves) {
  SceneObject& falling = t.engine().CreateObject("Falling");
  auto& fall = falling.AddComponent<engine::Rigidbody2D>();
  fall.gravityScale = 2;
  SceneObject& moved = t.engine().CreateObject("Moved");
  moved.transform().SetPosition({0, 0, 7});
  auto& kin = moved.AddComponent<engine::Rigidbody2D>();
  kin.isKinematic = true;
  kin.MovePosition({3, 4});
  kin.MoveRotation(30);
  Steps(50);
  // 50 steps of 0.02 make one second, so the speed is gravity times the scale: -19.62.
  EXPECT_NEAR(fall.velocity.y, -9.81f * 2, 1e-3f);
  // A 2D move sets x and y and leaves the object's z of 7 alone.
  EXPECT_TRUE(Vector3::Approximately(moved.transform().position(), {3, 4, 7}));
  EXPECT_NEAR(moved.transform().eulerAngles().z, 30, 1e-3f);
}

}  // namespace
