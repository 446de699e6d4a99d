/*
 * Checks the small moving and timed pieces of the shipped garage: the upgrades marker across scene
 * loads, the showroom's spinners, banner and toast, and the hold-to-scroll arrows of the customise
 * screen. Tests start in the main menu on the fixture's fresh store and advance time by a set
 * number of frames, so those frame counts are part of what is expected.
 */
#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/InfoMessage.h"
#include "tests/game/garage/ShippedGarage.h"

namespace {

using GarageSmallComponentsTest = tarmac::test::ShippedGarage;

// The shipped build's version text "1.0" reads as version 0, which the main menu's marker lists.
TEST_F(GarageSmallComponentsTest, TheUpgradesMarkerShowsOnTheFirstTwoGarageEntriesOnly) {
  // The fixture's own load of the scene is the first garage entry. The two loads below are the
  // second and third, and the marker is gone on the third.
  EXPECT_TRUE(Must("Canvas/Panels/MainMenu/Upgrades/New").activeSelf());
  ASSERT_TRUE(t().engine().LoadSceneNow("Garage"));
  t().Frames(2);
  EXPECT_TRUE(Must("Canvas/Panels/MainMenu/Upgrades/New").activeSelf());
  ASSERT_TRUE(t().engine().LoadSceneNow("Garage"));
  t().Frames(2);
  EXPECT_FALSE(Must("Canvas/Panels/MainMenu/Upgrades/New").activeSelf());
  EXPECT_EQ(TextOf("Canvas/Panels/MainMenu/Upgrades"), "UPGRADES");
}

TEST_F(GarageSmallComponentsTest, TheShowroomsFanSpinnersAndBannerMoveAndTheToastFades) {
  engine::SceneObject& fan = Must("Environments/Showroom/CeilingFan");
  engine::SceneObject& sign = Must("Environments/Showroom/Spinners/LeftSign");
  const engine::Quaternion fanBefore = fan.transform().rotation();
  const engine::Quaternion signBefore = sign.transform().rotation();
  auto material = Must("Environments/Showroom/Banner").GetComponent<engine::MeshRenderer>()->sharedMaterial();
  ASSERT_TRUE(material);
  EXPECT_EQ(Must("Environments/Showroom/Banner").GetComponent<engine::MeshRenderer>()->sortingOrder, 8);
  t().Frames(3);
  EXPECT_GT(engine::Quaternion::Angle(fanBefore, fan.transform().rotation()), 1.0f);
  // 60 degrees over three frames is 20 a frame, so a change to the frame count above changes this
  // number too.
  EXPECT_NEAR(engine::Quaternion::Angle(signBefore, sign.transform().rotation()), 60.0f, 0.1f);
  EXPECT_GT(material->mainTextureOffset().y, 0.0f);

  ASSERT_TRUE(game::InfoMessage::instance);
  EXPECT_FALSE(Must("Canvas/Toast/Line").activeSelf());
  game::InfoMessage::instance->ShowMessage("Stage bought");
  // The line is still up after 30 frames and gone after 61, so its lifetime must end between those
  // two points.
  t().Frames(30);
  EXPECT_TRUE(Must("Canvas/Toast/Line").activeSelf());
  EXPECT_EQ(TextOf("Canvas/Toast/Line"), "Stage bought");
  t().Frames(31);
  EXPECT_FALSE(Must("Canvas/Toast/Line").activeSelf());
}

TEST_F(GarageSmallComponentsTest, TheCustomiseStripsScrollWhileTheirArrowsAreHeld) {
  Open("Customize");
  Tap("Canvas/Panels/Customize/Screen/Sidebar/BodyParts");
  t().Frames(30);
  auto* groups = Must("Canvas/Panels/Customize/Screen/OptionBar").GetComponent<engine::ScrollRect>();
  ASSERT_NE(groups, nullptr);
  ASSERT_FLOAT_EQ(groups->horizontalNormalizedPosition(), 0.0f);
  ASSERT_TRUE(ui.Hold(Must("Canvas/Panels/Customize/Screen/OptionBar/ScrollRight"), 20));
  const float moved = groups->horizontalNormalizedPosition();
  // 20 frames at 0.015 * 59/60 = 0.01475 each give 0.295. The tolerance of 0.02 allows for one
  // frame more or less.
  EXPECT_NEAR(moved, 20 * 0.015f * 59.0f / 60.0f, 0.02f);
  t().Frames(10);
  EXPECT_FLOAT_EQ(groups->horizontalNormalizedPosition(), moved) << "the list went on after the release";
  // At the same rate 60 frames would cover about 0.885, far more than the 0.295 gained, so this
  // also checks that the list stops at 0.
  ASSERT_TRUE(ui.Hold(Must("Canvas/Panels/Customize/Screen/OptionBar/ScrollLeft"), 60));
  EXPECT_FLOAT_EQ(groups->horizontalNormalizedPosition(), 0.0f);
}

}  // namespace
