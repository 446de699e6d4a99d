/*
 * Checks the volumes that colliders hand to the physics code, in space and in the plane. Three
 * tests build shapes directly and compare overlaps and ray hits with figures worked out by hand.
 * Two attach colliders to scene objects and ask for bounds() and WorldShape(), once in a scaled
 * and turned hierarchy and once against a copy built afresh after each change. No test here runs a
 * frame, so the results come from direct calls on the current transforms.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>

#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ColliderShape2D.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::ColliderShape;
using engine::ColliderShape2D;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// A cube of side 2 by default, since half is measured from the centre; yaw is in degrees about the
// y axis. Two unturned cubes on the x axis therefore meet at a centre distance of 2, which the
// cases bracket with 1.99 and 2.01.
ColliderShape Cube(const Vector3& at, float yaw = 0, float half = 1) {
  return ColliderShape::Box(at, Quaternion::Euler(0, yaw, 0), {half, half, half});
}

TEST(ColliderShapeTest, OverlapTellsTouchingFromMerelyNearVolumes) {
  struct Case {
    const char* name;
    ColliderShape a, b;
    bool overlaps;
  };
  // Half the diagonal of a face of side 2, which is how far a cube turned by 45 degrees reaches
  // along x. Centred at 1 + 1.414 - 0.02 = 2.394, the turned cube has its corner at x = 0.98, just
  // inside the face at 1.
  const float diag = 1.41421356f;
  // Several of the misses have overlapping axis-aligned bounds, so comparing bounds alone would
  // fail them. The ball at (1.5, 1.5, 1.5) reaches down to 0.7 on each axis, yet it is 0.5 * sqrt
  // 3 = 0.866 from the corner, more than its radius of 0.8.
  const Case cases[] = {
      {"cubes side by side", Cube({0, 0, 0}), Cube({1.99f, 0, 0}), true},
      {"cubes apart", Cube({0, 0, 0}), Cube({2.01f, 0, 0}), false},
      // Boxes of equal AABBs: the turned cube's corner reaches 1 + sqrt 2 only along the axis.
      {"turned cube corner in", Cube({0, 0, 0}), Cube({1 + diag - 0.02f, 0, 0}, 45), true},
      {"turned cube corner short", Cube({0, 0, 0}), Cube({1.6f, 0, 1.6f}, 45), true},
      {"turned cube beside the corner", Cube({0, 0, 0}, 45), Cube({2.2f, 0, 2.2f}, 45), false},
      {"ball near a cube's corner", Cube({0, 0, 0}), ColliderShape::Sphere({1.5f, 1.5f, 1.5f}, 0.8f), false},
      {"ball on a cube's face", Cube({0, 0, 0}), ColliderShape::Sphere({1.7f, 0, 0}, 0.8f), true},
      {"balls touching", ColliderShape::Sphere({0, 0, 0}, 1), ColliderShape::Sphere({0, 1.99f, 0}, 1), true},
      {"balls apart", ColliderShape::Sphere({0, 0, 0}, 1), ColliderShape::Sphere({0, 2.01f, 0}, 1), false},
      {"crossing capsules", ColliderShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.3f),
       ColliderShape::Capsule({0, 0.5f, -2}, {0, 0.5f, 2}, 0.3f), true},
      {"capsules passing over", ColliderShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.3f),
       ColliderShape::Capsule({0, 0.7f, -2}, {0, 0.7f, 2}, 0.3f), false},
      {"capsule lying on a cube", Cube({0, 0, 0}), ColliderShape::Capsule({-3, 1.4f, 0}, {3, 1.4f, 0}, 0.5f), true},
      {"capsule above a cube", Cube({0, 0, 0}), ColliderShape::Capsule({-3, 1.6f, 0}, {3, 1.6f, 0}, 0.5f), false},
      // Across the corner edge at (1, 1, 1): 0.735 away, then 0.469 away.
      {"slanted capsule past a corner", Cube({0, 0, 0}), ColliderShape::Capsule({0, 3, 1.2f}, {3, 0, 1.2f}, 0.5f), false},
      {"slanted capsule cutting a corner", Cube({0, 0, 0}), ColliderShape::Capsule({0, 2.6f, 1.2f}, {2.6f, 0, 1.2f}, 0.5f), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Asked both ways round, because the answer must not depend on which shape is the caller, even
    // when the two are of different kinds.
    EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps);
    EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps);
  }
}

TEST(ColliderShapeTest, RaysEnterAtTheSurfaceWithItsNormal) {
  struct Case {
    const char* name;
    ColliderShape shape;
    Vector3 origin, direction;
    bool hits;
    float distance;
    Vector3 normal;
  };
  // The size of the x and z parts of a unit normal turned by 45 degrees. In the turned cube's case
  // the near edge stands at z = 5 - 1.414, and at x = 0.3 the face has receded by another 0.3,
  // which gives 3.886.
  const float s = 0.70710678f;
  const Case cases[] = {
      {"cube face", Cube({0, 0, 5}), {0, 0, 0}, {0, 0, 1}, true, 4, {0, 0, -1}},
      {"turned cube face", Cube({0, 0, 5}, 45), {0.3f, 0, 0}, {0, 0, 1}, true, 5.3f - 1.41421356f, {s, 0, -s}},
      {"past a cube", Cube({0, 0, 5}), {1.5f, 0, 0}, {0, 0, 1}, false, 0, {}},
      {"ball", ColliderShape::Sphere({0, 3, 0}, 1), {0, 0, 0}, {0, 1, 0}, true, 2, {0, -1, 0}},
      {"ball behind", ColliderShape::Sphere({0, -3, 0}, 1), {0, 0, 0}, {0, 1, 0}, false, 0, {}},
      {"capsule side", ColliderShape::Capsule({5, -1, 0}, {5, 1, 0}, 0.5f), {0, 0.5f, 0}, {1, 0, 0}, true, 4.5f, {-1, 0, 0}},
      {"capsule cap", ColliderShape::Capsule({0, 2, 0}, {0, 4, 0}, 0.5f), {0, 0, 0}, {0, 1, 0}, true, 1.5f, {0, -1, 0}},
      {"from inside", ColliderShape::Sphere({0, 0, 0}, 1), {0, 0, 0}, {1, 0, 0}, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float distance = -1;
    Vector3 normal;
    ASSERT_EQ(c.shape.Raycast(c.origin, c.direction, 100, distance, normal), c.hits);
    if (!c.hits) continue;
    EXPECT_NEAR(distance, c.distance, 1e-4f);
    EXPECT_TRUE(Vector3::Approximately(normal, c.normal, 1e-4f));
    // A ray cut 0.01 short of the surface must miss: the cube face at 4 is not hit with a limit of
    // 3.99. The call reuses distance and normal, so it has to come after they are compared.
    EXPECT_FALSE(c.shape.Raycast(c.origin, c.direction, c.distance - 0.01f, distance, normal));
  }
}

TEST(ColliderShapeTest, CollidersApplyTheirObjectsPoseAndScale) {
  tarmac::test::TestEngine t;
  t.engine().LoadEmptyScene();
  auto& parent = t.engine().CreateObject("Parent");
  parent.transform().SetLocalScale({2, 2, 2});
  parent.transform().SetLocalPosition({10, 0, 0});
  auto& child = parent.AddChild(std::make_unique<engine::SceneObject>("Child"));
  child.transform().SetLocalPosition({0, 0, 1});  // 2 in the world
  child.transform().SetLocalEulerAngles({0, 90, 0});
  child.transform().SetLocalScale({1, 3, 0.5f});

  // The child stands at (10, 0, 2) with a world scale of (2, 6, 1). The box's centre, one unit
  // along local z, is scaled to 1 and turned onto world x, so it lands at (11, 0, 2).
  auto& box = child.AddComponent<engine::BoxCollider>();
  box.size = {2, 1, 4};
  box.center = {0, 0, 1};
  const engine::Bounds b = box.bounds();  // world size: x 4*0.5*2 = 4 (turned), y 6, z 4
  EXPECT_TRUE(Vector3::Approximately(b.center, {11, 0, 2}, 1e-4f));
  EXPECT_TRUE(Vector3::Approximately(b.size(), {4, 6, 4}, 1e-4f));

  auto& ball = child.AddComponent<engine::SphereCollider>();
  EXPECT_NEAR(ball.WorldShape().radius, 0.5f * 6, 1e-5f);  // the largest scale axis

  auto& capsule = child.AddComponent<engine::CapsuleCollider>();
  capsule.direction = 1;  // along y: height 2 * 6 = 12, radius 0.5 * max(2, 1) = 1
  const ColliderShape cap = capsule.WorldShape();
  EXPECT_NEAR(cap.radius, 1.0f, 1e-5f);
  // The height counts both round ends, so the segment between the cap centres is 12 - 2 * 1 = 10
  // long.
  EXPECT_NEAR((cap.segmentB - cap.segmentA).magnitude(), 10.0f, 1e-4f);
}

// Compares field by field, so padding bytes in the struct do not count. The radius goes through
// memcmp because == takes 0 and -0 as equal and a NaN as unlike itself.
bool SameBits(const ColliderShape& a, const ColliderShape& b) {
  auto same = [](const Vector3& x, const Vector3& y) { return Vector3::Identical(x, y); };
  return a.kind == b.kind && same(a.center, b.center) && same(a.axes[0], b.axes[0]) && same(a.axes[1], b.axes[1]) &&
         same(a.axes[2], b.axes[2]) && same(a.halfExtents, b.halfExtents) && std::memcmp(&a.radius, &b.radius, sizeof a.radius) == 0 &&
         same(a.segmentA, b.segmentA) && same(a.segmentB, b.segmentB);
}

// A collider keeps the turned part of its volume between steps; whatever changes, the object's
// place, turn or scale, a parent's, or the collider's own values, its volume is bit for bit the
// one a collider built afresh with the same values works out.
TEST(ColliderShapeTest, KeptVolumesAreThoseOfACollidersBuiltAfresh) {
  tarmac::test::TestEngine t;
  auto& car = t.engine().CreateObject("Car");
  auto& radar = car.AddChild(std::make_unique<engine::SceneObject>("Radar"));
  radar.transform().SetLocalPosition({0, 0.75f, 4.7f});
  auto& box = radar.AddComponent<engine::BoxCollider>();
  box.size = {1.4f, 1.5f, 4.0f};
  auto& capsule = radar.AddComponent<engine::CapsuleCollider>();
  struct Step {
    const char* name;
    std::function<void()> apply;
  };
  // The steps build on one another: each leaves its change in place for the later ones. Turning
  // the car back brings an earlier rotation round again, which a kept volume must follow too.
  const Step steps[] = {
      {"as built", [] {}},
      {"the car moves", [&] { car.transform().SetPosition({5, 0, 1}); }},
      {"the car turns", [&] { car.transform().SetEulerAngles({0, 45, 0}); }},
      {"the car turns back", [&] { car.transform().SetEulerAngles({0, 0, 0}); }},
      {"the car grows", [&] { car.transform().SetLocalScale({2, 1, 1}); }},
      {"the box's centre", [&] { box.center = {0, 1, 0}; }},
      {"the box's size", [&] { box.size = {3, 1, 1}; }},
      {"the capsule's centre", [&] { capsule.center = {0, 0, -1}; }},
      {"the capsule's radius", [&] { capsule.radius = 0.25f; }},
      {"the capsule's height", [&] { capsule.height = 5; }},
      {"the capsule's direction", [&] { capsule.direction = 2; }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.apply();
    auto& freshCar = t.engine().CreateObject("FreshCar");
    auto& freshRadar = freshCar.AddChild(std::make_unique<engine::SceneObject>("FreshRadar"));
    // Both levels are copied, since the collider's world volume depends on the parent's transform
    // as well as its own object's.
    for (auto [from, to] : {std::pair{&car, &freshCar}, {&radar, &freshRadar}}) tarmac::test::TestEngine::CopyLocals(*from, *to);
    auto& freshBox = freshRadar.AddComponent<engine::BoxCollider>();
    freshBox.center = box.center;
    freshBox.size = box.size;
    auto& freshCapsule = freshRadar.AddComponent<engine::CapsuleCollider>();
    freshCapsule.center = capsule.center;
    freshCapsule.radius = capsule.radius;
    freshCapsule.height = capsule.height;
    freshCapsule.direction = capsule.direction;
    // What a physics step reads first: the box alone, worked out without the shape; then the shape.
    for (const engine::Collider* kept : {static_cast<const engine::Collider*>(&box), static_cast<const engine::Collider*>(&capsule)}) {
      const engine::Collider& fresh = kept == &box ? static_cast<const engine::Collider&>(freshBox) : freshCapsule;
      // bounds() has to be asked before WorldShape(): it is the first request after the change, so
      // a stale kept value would show. Its result is compared with the bounds of the fresh
      // collider's full shape, which ties the two ways of working them out together.
      const engine::Bounds bounds = kept->bounds();
      const ColliderShape shape = kept->WorldShape();
      const ColliderShape freshShape = fresh.WorldShape();
      const engine::Bounds freshBounds = freshShape.bounds();
      EXPECT_TRUE(SameBits(shape, freshShape)) << (kept == &box ? "box" : "capsule");
      EXPECT_TRUE(Vector3::Identical(bounds.center, freshBounds.center) && Vector3::Identical(bounds.extents, freshBounds.extents))
          << (kept == &box ? "box" : "capsule");
    }
    // Asked a second time with nothing changed, so that an answer served from what was kept is
    // compared too.
    EXPECT_TRUE(SameBits(box.WorldShape(), freshBox.WorldShape()));
    EXPECT_TRUE(SameBits(capsule.WorldShape(), freshCapsule.WorldShape()));
    engine::Destroy(&freshCar);
  }
}

TEST(ColliderShapeTest, FlatShapesOverlapByTheirTurnedOutlines) {
  // Cosine and sine of 45 degrees, so {half, half} is the unit direction of a diamond's first
  // axis.
  const float half = 0.70710678f;
  struct Case {
    const char* name;
    ColliderShape2D a, b;
    bool overlaps;
  };
  const ColliderShape2D square = ColliderShape2D::Box({0, 0}, {1, 0}, {1, 1});
  // The diamond at (2.2, 2.2) reaches back to x = 0.79, so its upright bounds overlap the
  // square's, yet along the diagonal the centres are 3.11 apart and the outlines cover only 1.414
  // + 1. The circle at (1.5, 1.5) is 0.707 from the corner against a radius of 0.6.
  const Case cases[] = {
      {"squares touching", square, ColliderShape2D::Box({1.99f, 0}, {1, 0}, {1, 1}), true},
      {"diamond corner in", square, ColliderShape2D::Box({2.3f, 0}, {half, half}, {1, 1}), true},
      {"diamond beside a corner", square, ColliderShape2D::Box({2.2f, 2.2f}, {half, half}, {1, 1}), false},
      {"circle by a corner", square, ColliderShape2D::Circle({1.5f, 1.5f}, 0.6f), false},
      {"circle on an edge", square, ColliderShape2D::Circle({1.5f, 0}, 0.6f), true},
      {"circles", ColliderShape2D::Circle({0, 0}, 1), ColliderShape2D::Circle({1.5f, 1.5f}, 1.2f), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps);
    EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps);
  }
}

}  // namespace
