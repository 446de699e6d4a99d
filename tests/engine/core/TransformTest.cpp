#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b) { EXPECT_TRUE(Vector3::Approximately(a, b, 1e-4f)) << a.x << "," << a.y << "," << a.z; }

TEST(Transform, WorldValuesFollowTheParentChain) {
  tarmac::test::TestEngine t;
  auto& parent = t.engine().CreateObject("Parent");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  auto& child = parent.AddChild(std::make_unique<engine::SceneObject>("Child"));
  child.transform().SetLocalPosition({0, 0, 1});

  // Yaw 90 turns local forward to world right; the parent's scale doubles the offset.
  ExpectNear(child.transform().position(), {12, 0, 0});
  ExpectNear(child.transform().forward(), {1, 0, 0});
  ExpectNear(parent.transform().InverseTransformPoint(child.transform().position()), {0, 0, 1});

  // Setting a world position writes the local one through the chain.
  child.transform().SetPosition({10, 4, 0});
  ExpectNear(child.transform().localPosition(), {0, 2, 0});

  // Reparenting keeps the world pose by default, and can keep the local one instead.
  child.SetParent(nullptr);
  ExpectNear(child.transform().position(), {10, 4, 0});
  ExpectNear(child.transform().lossyScale(), {2, 2, 2});
  EXPECT_EQ(parent.childCount(), 0);
  child.SetParent(&parent, false);
  ExpectNear(child.transform().localPosition(), {10, 4, 0});
}

/// One change a table of cases makes to a hierarchy, named for the failure trace.
struct Step {
  const char* name;
  std::function<void()> apply;
};

bool SameBits(const engine::WorldPose& a, const engine::WorldPose& b) {
  return Vector3::Identical(a.position, b.position) && Quaternion::Identical(a.rotation, b.rotation) &&
         Vector3::Identical(a.scale, b.scale);
}

// The world pose a transform keeps from one query to the next is, bit for bit, the one a chain
// built afresh with the same local values works out: through turns and back, moves, scales and
// a detour through the root, each of which leaves some kept parts right and others stale.
TEST(Transform, KeptWorldPosesAreThoseOfAChainBuiltAfresh) {
  tarmac::test::TestEngine t;
  auto& a = t.engine().CreateObject("A");
  auto& b = a.AddChild(std::make_unique<engine::SceneObject>("B"));
  auto& c = b.AddChild(std::make_unique<engine::SceneObject>("C"));
  a.transform().SetLocalPosition({3, 0, -2});
  a.transform().SetLocalEulerAngles({0, 30, 0});
  b.transform().SetLocalPosition({0, 0.75f, 1.2f});
  c.transform().SetLocalPosition({0.95f, 0.4f, 1.3f});
  c.transform().SetLocalEulerAngles({20, 0, 0});
  const Quaternion firstTurn = a.transform().localRotation();
  const Step steps[] = {
      {"as built", [] {}},
      {"the root turns", [&] { a.transform().SetLocalEulerAngles({0, 75, 0}); }},
      {"the root turns back", [&] { a.transform().SetLocalRotation(firstTurn); }},
      {"the root only moves", [&] { a.transform().SetLocalPosition({4, 0, -2}); }},
      {"the leaf only moves", [&] { c.transform().SetLocalPosition({0.95f, 0.4f, -1.3f}); }},
      {"the leaf rolls", [&] { c.transform().SetLocalEulerAngles({40, 0, 0}); }},
      {"the middle grows", [&] { b.transform().SetLocalScale({1, 2, 1}); }},
      {"the middle turns", [&] { b.transform().SetLocalEulerAngles({0, 0, 10}); }},
      {"the leaf goes to the root and back", [&] {
         c.SetParent(nullptr, false);
         (void)c.transform().worldPose();
         c.SetParent(&b, false);
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.apply();
    auto& fa = t.engine().CreateObject("FreshA");
    auto& fb = fa.AddChild(std::make_unique<engine::SceneObject>("FreshB"));
    auto& fc = fb.AddChild(std::make_unique<engine::SceneObject>("FreshC"));
    for (auto [from, to] : {std::pair{&a, &fa}, {&b, &fb}, {&c, &fc}}) tarmac::test::TestEngine::CopyLocals(*from, *to);
    EXPECT_TRUE(SameBits(b.transform().worldPose(), fb.transform().worldPose()));
    EXPECT_TRUE(SameBits(c.transform().worldPose(), fc.transform().worldPose()));
    engine::Destroy(&fa);
  }
}

// A rotation set by Euler angles and worked out only when read reads, bit for bit, as the one set
// at once: as the local rotation, in the world and in what rides below, under a plain parent chain
// whose kept pose was told from the rotation before it, and until another rotation replaces it.
TEST(Transform, ARotationLeftToBeWorkedOutReadsAsTheOneSetAtOnce) {
  tarmac::test::TestEngine t;
  struct Wheel {
    engine::SceneObject* wheel;
    engine::SceneObject* cap;
  };
  // Two plain chains (the root and a holder at the origin) with a wheel and a cap on the wheel.
  auto build = [&](const char* name) {
    auto& root = t.engine().CreateObject(name);
    auto& holder = root.AddChild(std::make_unique<engine::SceneObject>("Holder"));
    auto& wheel = holder.AddChild(std::make_unique<engine::SceneObject>("Wheel"));
    auto& cap = wheel.AddChild(std::make_unique<engine::SceneObject>("Cap"));
    wheel.transform().SetLocalPosition({0.8f, 0.3f, 1.2f});
    cap.transform().SetLocalPosition({0.1f, 0, 0});
    return Wheel{&wheel, &cap};
  };
  const Wheel lazy = build("Lazy");
  const Wheel eager = build("Eager");
  auto expectSame = [&] {
    EXPECT_TRUE(SameBits(lazy.wheel->transform().worldPose(), eager.wheel->transform().worldPose()));
    EXPECT_TRUE(SameBits(lazy.cap->transform().worldPose(), eager.cap->transform().worldPose()));
    EXPECT_TRUE(Quaternion::Identical(lazy.cap->transform().rotation(), eager.cap->transform().rotation()));
    EXPECT_TRUE(Quaternion::Identical(lazy.wheel->transform().localRotation(), eager.wheel->transform().localRotation()));
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const Vector3& e : {Vector3{37.5f, 0, 0}, Vector3{37.5f, -0.0f, 0}, Vector3{37.5f, 12, 0}, Vector3{0, 0, 0},
                           Vector3{-0.0f, 0, 0}, Vector3{359.99f, -60, 0}, Vector3{725.5f, 0, 0}, Vector3{nan, 0, 0}}) {
    SCOPED_TRACE(e.x + e.y);
    // The rotation the pose was kept from, again (after a world move that finds the chain plain),
    // then the one left to be worked out.
    for (const Wheel& w : {lazy, eager}) {
      w.wheel->transform().SetPosition({0.8f, 0.3f, 1.2f});
      w.wheel->transform().SetRotation(Quaternion::Euler(15, 0, 0));
    }
    expectSame();
    lazy.wheel->transform().SetLocalRotationByEuler(e.x, e.y, e.z);
    eager.wheel->transform().SetLocalRotation(Quaternion::Euler(e));
    expectSame();
  }
  // A move keeps the rotation waiting; another rotation replaces it.
  lazy.wheel->transform().SetLocalRotationByEuler(80, 5, 0);
  lazy.wheel->transform().SetLocalPosition({0.8f, 0.3f, 1.5f});
  eager.wheel->transform().SetLocalRotation(Quaternion::Euler(80, 5, 0));
  eager.wheel->transform().SetLocalPosition({0.8f, 0.3f, 1.5f});
  expectSame();
  lazy.wheel->transform().SetLocalRotationByEuler(120, 0, 0);
  lazy.wheel->transform().SetLocalRotation(Quaternion::Euler(0, 0, 30));
  eager.wheel->transform().SetLocalRotation(Quaternion::Euler(0, 0, 30));
  expectSame();
}

// Past the depth the kept walks go to, world poses are worked out in full, one transform after
// another: each takes the chain's depth from its parent, and none keeps what its parent moved.
TEST(Transform, AChainDeeperThanTheKeptWalksFollowsItsRoot) {
  tarmac::test::TestEngine t;
  auto& root = t.engine().CreateObject("Root");
  engine::SceneObject* leaf = &root;
  for (int i = 0; i < 40; ++i) {
    leaf = &leaf->AddChild(std::make_unique<engine::SceneObject>("Link"));
    leaf->transform().SetLocalPosition({1, 0, 0});
    leaf->transform().SetLocalEulerAngles({0, 5, 0});
  }
  for (const Vector3& place : {Vector3{0, 0, 0}, Vector3{0, 3, 0}, Vector3{-2, 3, 7}}) {
    SCOPED_TRACE(place.z);
    root.transform().SetPosition(place);
    const engine::WorldPose& pose = leaf->transform().worldPose();
    EXPECT_TRUE(Vector3::Identical(pose.position, leaf->transform().position()));
    EXPECT_TRUE(Quaternion::Identical(pose.rotation, leaf->transform().rotation()));
  }
}

// Below a chain of plain parents (at the origin, unturned, unscaled) position reads and sets,
// world turns and world poses take shortcuts kept from one call to the next. Once a parent of
// the chain moves, turns, grows or changes, they give, bit for bit, what a chain built afresh
// with the same values gives, and become shortcuts again when the chain is plain once more.
TEST(Transform, ShortcutsBelowPlainParentsEndWhenAParentChanges) {
  tarmac::test::TestEngine t;
  auto& root = t.engine().CreateObject("Root");
  auto& lane = root.AddChild(std::make_unique<engine::SceneObject>("Lane"));
  auto& car = lane.AddChild(std::make_unique<engine::SceneObject>("Car"));
  auto& radar = car.AddChild(std::make_unique<engine::SceneObject>("Radar"));
  radar.transform().SetLocalPosition({0, 0.75f, 4.7f});
  auto& turned = t.engine().CreateObject("Turned");
  turned.transform().SetLocalEulerAngles({0, 40, 0});
  const Vector3 where{12.5f, 0.0f, -7.25f};
  // Past a half turn: a world turn of it carries zeros whose signs a product with an unturned
  // parent changes.
  const Quaternion heading = Quaternion::Euler(0, 200, 0);
  const Step steps[] = {
      {"all plain", [] {}},
      {"the root moves", [&] { root.transform().SetLocalPosition({5, 0, 0}); }},
      {"the root is plain again", [&] { root.transform().SetLocalPosition(Vector3::zero()); }},
      {"the lane turns", [&] { lane.transform().SetLocalEulerAngles({0, 90, 0}); }},
      {"the lane is plain again", [&] { lane.transform().SetLocalRotation(Quaternion::identity()); }},
      {"the root grows", [&] { root.transform().SetLocalScale({2, 2, 2}); }},
      {"the root is plain again", [&] { root.transform().SetLocalScale(Vector3::one()); }},
      {"the lane goes under a turned parent", [&] { lane.SetParent(&turned, false); }},
      {"the lane comes back", [&] { lane.SetParent(&root, false); }},
      {"the car is turned at the root and comes back", [&] {
         car.SetParent(nullptr, false);
         car.transform().SetLocalRotation(heading);
         (void)radar.transform().worldPose();
         car.SetParent(&lane, false);
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // The car is set and read once before the change and once after, as a mover does each frame.
    car.transform().SetPosition(where);
    car.transform().SetRotation(heading);
    (void)radar.transform().worldPose();
    (void)car.transform().position();
    step.apply();
    car.transform().SetPosition(where);
    car.transform().SetRotation(heading);
    auto& fa = t.engine().CreateObject("FreshRoot");
    auto& fb = fa.AddChild(std::make_unique<engine::SceneObject>("FreshLane"));
    auto& fc = fb.AddChild(std::make_unique<engine::SceneObject>("FreshCar"));
    auto& fd = fc.AddChild(std::make_unique<engine::SceneObject>("FreshRadar"));
    engine::SceneObject& top = lane.parent() == &turned ? turned : root;
    for (auto [from, to] : {std::pair{&top, &fa}, {&lane, &fb}, {&radar, &fd}}) tarmac::test::TestEngine::CopyLocals(*from, *to);
    fc.transform().SetPosition(where);
    fc.transform().SetRotation(heading);
    EXPECT_TRUE(Vector3::Identical(car.transform().localPosition(), fc.transform().localPosition()));
    EXPECT_TRUE(Quaternion::Identical(car.transform().localRotation(), fc.transform().localRotation()));
    EXPECT_TRUE(Vector3::Identical(car.transform().position(), fc.transform().position()));
    EXPECT_TRUE(SameBits(car.transform().worldPose(), fc.transform().worldPose()));
    EXPECT_TRUE(SameBits(radar.transform().worldPose(), fd.transform().worldPose()));
    EXPECT_TRUE(Vector3::Identical(radar.transform().position(), fd.transform().position()));
    engine::Destroy(&fa);
  }
}

// Below plain parents a position read takes the local one as it is only for a point they map
// onto themselves; a -0 or an infinite component goes through the arithmetic, whichever setter
// put it there and whatever was set before.
TEST(Transform, PositionsBelowPlainParentsFollowEverySetter) {
  tarmac::test::TestEngine t;
  auto& root = t.engine().CreateObject("Root");
  auto& lane = root.AddChild(std::make_unique<engine::SceneObject>("Lane"));
  auto& car = lane.AddChild(std::make_unique<engine::SceneObject>("Car"));
  engine::Transform& c = car.transform();
  const Vector3 where{12.5f, 0.0f, -7.25f};
  const Vector3 negativeZero{-0.0f, 1.0f, 2.0f};
  const Vector3 far{std::numeric_limits<float>::infinity(), 0.0f, 3.0f};
  const Step steps[] = {
      {"set in the world", [&] { c.SetPosition(where); }},
      {"a -0 set locally", [&] { c.SetLocalPosition(negativeZero); }},
      {"set in the world again", [&] { c.SetPosition(where); }},
      {"a -0 set in the world", [&] { c.SetPosition(negativeZero); }},
      {"set locally", [&] { c.SetLocalPosition(where); }},
      {"an infinite one set locally", [&] { c.SetLocalPosition(far); }},
      {"set locally again", [&] { c.SetLocalPosition(where); }},
      {"an infinite one set in the world", [&] { c.SetPosition(far); }},
      {"a -0 set in the world under a moved lane, which comes back", [&] {
         lane.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
         c.SetPosition(negativeZero);
         lane.transform().SetLocalPosition(Vector3::zero());
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.apply();
    const engine::Transform& parent = lane.transform();
    EXPECT_TRUE(Vector3::Identical(c.position(), parent.TransformPoint(c.localPosition())));
    EXPECT_TRUE(Vector3::Identical(c.worldPose().position, parent.worldPose().Point(c.localPosition())));
  }
}

TEST(Transform, HierarchyQueries) {
  tarmac::test::TestEngine t;
  auto& root = t.engine().CreateObject("Root");
  auto& a = root.AddChild(std::make_unique<engine::SceneObject>("A"));
  auto& b = a.AddChild(std::make_unique<engine::SceneObject>("B"));
  auto& c = root.AddChild(std::make_unique<engine::SceneObject>("C"));
  c.SetActive(false);
  EXPECT_EQ(root.Find("A/B"), &b);
  EXPECT_EQ(root.Find("A/Missing"), nullptr);
  EXPECT_EQ(root.GetChild(1), &c);
  EXPECT_EQ(root.GetChild(2), nullptr);
  EXPECT_EQ(t.engine().activeScene()->Find("Root/A/B"), &b);
  std::vector<std::string> order;
  root.ForEachInHierarchy([&](engine::SceneObject& o) { order.push_back(o.name()); });
  EXPECT_EQ(order, (std::vector<std::string>{"Root", "A", "B", "C"}));  // pre-order, inactive included
  EXPECT_EQ(engine::SceneObject::FindByName("C"), nullptr);  // finds see active objects only
  EXPECT_EQ(engine::SceneObject::FindByName("B"), &b);
  b.SetTag("Player");
  c.SetTag("Player");
  EXPECT_EQ(engine::SceneObject::FindWithTag("Player"), &b);
  EXPECT_EQ(engine::SceneObject::FindObjectsWithTag("Player"), std::vector<engine::SceneObject*>{&b});
  root.MarkPersistent();  // the persistent scene is searched too
  EXPECT_EQ(engine::SceneObject::FindWithTag("Player"), &b);
  EXPECT_EQ(engine::SceneObject::FindWithTag("Nobody"), nullptr);
  c.SetSiblingIndex(0);
  EXPECT_EQ(root.GetChild(0), &c);
  EXPECT_FALSE(c.activeInHierarchy());
  b.SetParent(&b);  // refused: would make a cycle
  EXPECT_EQ(b.parent(), &a);
}

TEST(Ref, ReadsNullAfterDestroyEvenWhenTheSlotIsReused) {
  tarmac::test::TestEngine t;
  auto& a = t.engine().CreateObject("A");
  engine::Ref<engine::SceneObject> ref = &a;
  engine::Ref<engine::Transform> tref = &a.transform();
  engine::Destroy(&a);
  t.Frames(1);
  for (int i = 0; i < 10; ++i) t.engine().CreateObject("B" + std::to_string(i));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(tref);
  EXPECT_EQ(ref, nullptr);
}

}  // namespace
