/*
 * Tests the garage camera and the pinning components on a bare scene with one target and one
 * camera. The orbit rig owns the distance, pitch and zoom target, and the preset component drives
 * that same rig through `uoc`. Tests set a field, a velocity or finger positions, step frames so
 * the components act on them, and then read back the rig or the transforms. Expected values are
 * mostly worked out from the rig's starting range and distance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UiInput.h"
#include "game/garage/FreezePosition.h"
#include "game/garage/FreezePositionManual.h"
#include "game/garage/PivotViewRig.h"
#include "game/garage/PositionCamera.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// Norm over the four components, which is 1 for a valid rotation: identity (0, 0, 0, 1) gives
// sqrt(1) = 1.
float Length(const Quaternion& q) { return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w); }

class GarageCameraTest : public ::testing::Test {
 protected:
  // The target is left where it was created, and the rig gets it before any frame runs. The
  // pointers kept here do not own their objects, which belong to the engine in `t`.
  GarageCameraTest() {
    t.engine().LoadEmptyScene();
    target = &t.engine().CreateObject("Vehicle");
    camera = &t.engine().CreateObject("Camera");
    orbit = &camera->AddComponent<game::PivotViewRig>();
    orbit->target = &target->transform();
    presets = &camera->AddComponent<game::PositionCamera>();
    presets->uoc = orbit;
  }
  tarmac::test::TestEngine t;
  SceneObject* target = nullptr;
  SceneObject* camera = nullptr;
  game::PivotViewRig* orbit = nullptr;
  game::PositionCamera* presets = nullptr;
};

// The pose moves from (1, 2, 3) to (4, 0.5, 9) and must come back as (1, 0.5, 3), with y free so
// the vehicle can sink onto its wheels. Angles (10, 80, 5) must become (10, 30, 5). The length
// check catches a yaw restored in a way that leaves the quaternion scaled.
TEST_F(GarageCameraTest, PinningPutsBackZXAndYawButLetsTheVehicleSettleAndKeepsAUnitRotation) {
  target->transform().SetPosition({1, 2, 3});
  target->transform().SetEulerAngles({0, 30, 0});
  target->AddComponent<game::FreezePosition>();
  t.Frames(1);
  target->transform().SetPosition({4, 0.5f, 9});
  target->transform().SetEulerAngles({10, 80, 5});
  t.Frames(1);
  const Vector3 p = target->transform().position();
  EXPECT_FLOAT_EQ(p.x, 1.0f);
  EXPECT_FLOAT_EQ(p.y, 0.5f);
  EXPECT_FLOAT_EQ(p.z, 3.0f);
  const Vector3 e = target->transform().eulerAngles();
  EXPECT_NEAR(e.y, 30.0f, 0.01f);
  EXPECT_NEAR(e.x, 10.0f, 0.01f);
  EXPECT_NEAR(e.z, 5.0f, 0.01f);
  EXPECT_NEAR(Length(target->transform().rotation()), 1.0f, 1e-5f);
}

TEST_F(GarageCameraTest, ManualPinningWorksOnTheVehicleHandedToIt) {
  SceneObject& pin = t.engine().CreateObject("Pin");
  auto& manual = pin.AddComponent<game::FreezePositionManual>();
  target->transform().SetPosition({5, 0, 5});
  manual.Setup(&target->transform(), false);
  t.Frames(1);
  target->transform().SetPosition({6, 1, 7});
  t.Frames(1);
  EXPECT_EQ(target->transform().position(), (Vector3{6, 1, 5}));  // only z without freezeAll
  // A second Setup takes the present position, (6, 1, 5), as the new pin, so the move to (2, 1, 0)
  // is undone in x as well as z.
  manual.Setup(&target->transform(), true);
  target->transform().SetPosition({2, 1, 0});
  t.Frames(1);
  EXPECT_EQ(target->transform().position(), (Vector3{6, 1, 5}));
}

// From 340 to 120 the plain difference is -220, while the short way round would be +140 through
// 360. The yaw must therefore fall steadily, and a first step upwards from 340 would already break
// the check against `last`.
TEST_F(GarageCameraTest, APresetYawTurnsThroughThePlainDifferenceAndStopsOnIt) {
  camera->transform().SetEulerAngles({0, 340, 0});
  t.Frames(1);
  presets->Click(120);
  float last = 340.0f;
  bool passedTwoHundred = false;
  // The limit of 600 frames keeps a turn that does not finish from hanging the test; the check on
  // canRotate after the loop then reports it.
  for (int i = 0; i < 600 && presets->canRotate; ++i) {
    t.Frames(1);
    const float yaw = camera->transform().eulerAngles().y;
    EXPECT_LE(yaw, last + 0.01f);
    EXPECT_GE(yaw, 119.0f);
    if (yaw < 200.0f) passedTwoHundred = true;
    last = yaw;
  }
  EXPECT_FALSE(presets->canRotate);
  EXPECT_TRUE(passedTwoHundred);
  EXPECT_NEAR(camera->transform().eulerAngles().y, 120.0f, 0.01f);
}

TEST_F(GarageCameraTest, ZoomInNarrowsTheRangeAndZoomResetPullsOutToTheStartMaximumAndStays) {
  t.Frames(1);
  presets->ZoomIn(0, 6);
  t.Seconds(3);
  EXPECT_NEAR(orbit->distance, 6.0f, 0.05f);
  EXPECT_FLOAT_EQ(orbit->minDistance, 5.0f);
  presets->ZoomReset();
  t.Seconds(3);
  EXPECT_NEAR(orbit->distance, 25.0f, 0.05f);
  EXPECT_FLOAT_EQ(orbit->minDistance, 5.0f);
  EXPECT_FLOAT_EQ(orbit->maxDistance, 25.0f);
  // Measures the real gap between the two objects, so the rig's distance is proved to reach the
  // camera's position and is not just a number in a field.
  EXPECT_NEAR(Vector3::Distance(camera->transform().position(), target->transform().position()), orbit->distance, 0.01f);
}

TEST_F(GarageCameraTest, ThePitchStopsExactlyAtItsLimitAndADragOffTheTouchAreaDoesNotTurn) {
  t.Frames(1);
  // The velocity is large enough to pass the limit in a single frame, so exact equality shows a
  // hard stop rather than a slow approach.
  orbit->yVelocity = 100.0f;
  t.Frames(1);
  EXPECT_FLOAT_EQ(orbit->y, 60.0f);
  orbit->yVelocity = -500.0f;
  t.Frames(1);
  EXPECT_FLOAT_EQ(orbit->y, -60.0f);
  EXPECT_FALSE(game::PivotViewRig::canDrag);
}

// Fingers moving apart bring the camera closer: 100 pixels at zoomSpeed 5 is 5 units, never
// past the near end of the range; a lone finger ends the pinch, so lifting one does not zoom.
TEST_F(GarageCameraTest, APinchZoomsByItsSpreadWithinTheRange) {
  // Set before the first frame, since the zoom target is expected to start from this value.
  orbit->distance = 15.0f;
  t.Frames(1);
  engine::UiInput& input = engine::UiInput::Current();
  input.FingerDown(0, {800, 500});
  input.FingerDown(1, {1000, 500});
  t.Frames(1);
  EXPECT_FLOAT_EQ(orbit->targetDistance, 15.0f) << "the first frame of a pinch only measures it";
  struct Step {
    float finger1x;
    float targetDistance;
  };
  // The spread starts at 200. Finger 1 at 1100 makes it 300, so 15 becomes 10, and holding still
  // changes nothing. At 1050 it shrinks by 50, giving 12.5. At 1400 it grows by 350, worth 17.5
  // units, and the target stops at 5.
  const Step steps[] = {{1100, 10.0f}, {1100, 10.0f}, {1050, 12.5f}, {1400, 5.0f}, {1600, 5.0f}};
  for (const Step& s : steps) {
    input.FingerMove(1, {s.finger1x, 500});
    t.Frames(1);
    EXPECT_FLOAT_EQ(orbit->targetDistance, s.targetDistance) << "finger 1 at " << s.finger1x;
  }
  input.FingerUp(1);
  t.Frames(2);
  // The new spread is 100, against 800 at the end of the last pinch. Carrying the old one over
  // would read as closing by 700 pixels and throw the camera far out.
  input.FingerDown(1, {900, 500});
  t.Frames(1);
  EXPECT_FLOAT_EQ(orbit->targetDistance, 5.0f) << "a new pinch starts from its own spread";
  input.FingerUp(0);
  input.FingerUp(1);
  // The checks above read the zoom target; the distance itself eases towards it and needs these
  // frames to arrive.
  t.Frames(200);
  EXPECT_NEAR(orbit->distance, 5.0f, 0.01f);
}

TEST_F(GarageCameraTest, AnObstacleSetsTheDistanceAndTheCameraEasesBackOutWithTheZoomSmoothing) {
  orbit->cameraCollision = true;
  t.Frames(1);
  // The figures below are worked from 10, so the test stops here if the camera starts elsewhere.
  ASSERT_FLOAT_EQ(orbit->distance, 10.0f);
  // A wall on the obstacle layer 4 units behind the target, between it and the camera.
  SceneObject& wall = t.engine().CreateObject("Wall");
  wall.SetLayer(8);
  // Scaling the camera's position works because the target is at the origin: 0.4 of 10 is 4. Half
  // the wall's 0.2 thickness puts its near face at 3.9, which is closer than the 5 where a pinch
  // stops.
  wall.transform().SetPosition(camera->transform().position() * 0.4f);
  wall.AddComponent<engine::BoxCollider>().size = {20.0f, 20.0f, 0.2f};
  t.Frames(1);
  const float hit = orbit->distance;
  EXPECT_NEAR(hit, 3.9f, 0.05f) << "the distance itself is the hit's";
  EXPECT_NEAR(Vector3::Distance(camera->transform().position(), target->transform().position()), hit, 1e-3f);

  // Two frames must give two easing steps, so the wall has to be out of the way in the first of
  // them.
  engine::Destroy(&wall);
  t.Frames(1);
  t.Frames(1);
  // Eased from the hit towards the zoom target by the smoothing factor, frame by frame.
  const float once = hit + (10.0f - hit) * orbit->smoothingZoom;
  EXPECT_NEAR(orbit->distance, once + (10.0f - once) * orbit->smoothingZoom, 1e-3f);
}

}  // namespace
