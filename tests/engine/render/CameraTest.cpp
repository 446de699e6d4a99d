/*
 * Checks which camera counts as the main one and how world points map to pixels. Both tests build
 * their cameras in a test engine, and the screen size, which is global, is put back after each.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Camera;
using engine::Vector3;

class CameraTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Screen::Reset(); }
  tarmac::test::TestEngine t;
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  auto& untagged = t.engine().CreateObject("Other").AddComponent<Camera>();
  auto& first = t.engine().CreateObject("First");
  first.SetTag("MainCamera");
  auto& off = first.AddComponent<Camera>();
  auto& second = t.engine().CreateObject("Second");
  second.SetTag("MainCamera");
  auto& on = second.AddComponent<Camera>();
  EXPECT_NE(Camera::main(), &untagged);
  // This camera is still enabled here, so being created first decides between the two tagged ones.
  EXPECT_EQ(Camera::main(), &off);
  off.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &on);
  // The camera component stays enabled; its inactive object alone rules it out.
  second.SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, WorldToScreenPointIsAPinholeProjection) {
  engine::Screen::width = 800;
  engine::Screen::height = 600;
  auto& object = t.engine().CreateObject("Cam");
  auto& cam = object.AddComponent<Camera>();
  cam.fieldOfView = 90.0f;  // the screen's top edge is as far up as the point is deep
  object.transform().SetPosition({10, 0, 0});
  object.transform().SetEulerAngles({0, 90, 0});  // looking along +x

  struct Case {
    Vector3 world, screen;
  };
  // Half the height is 300 pixels, and at 90 degrees it spans as many units as the depth. At depth
  // 10 a unit is 30 pixels, so 10 up gives 300 + 300 = 600; at depth 5 it is 60, so 5 down gives
  // 0. Facing +x, the right-hand side is -z, hence 400 + 300 = 700. A point behind the camera gets
  // a negative z.
  for (const Case& c : {Case{{20, 0, 0}, {400, 300, 10}}, Case{{20, 10, 0}, {400, 600, 10}},
                        Case{{15, -5, 0}, {400, 0, 5}}, Case{{20, 0, -10}, {700, 300, 10}},
                        Case{{0, 0, 0}, {400, 300, -10}}}) {
    Vector3 p = cam.WorldToScreenPoint(c.world);
    EXPECT_NEAR(p.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(p.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(p.z, c.screen.z, 1e-4f);
  }
}

}  // namespace
