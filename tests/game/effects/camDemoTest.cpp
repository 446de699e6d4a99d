/*
 * Drives the effects viewer scene with simulated key presses and checks which catalogue effect it
 * selects, at what height it places it and when the parts emit. The fixture loads the real content
 * and the scene and runs one frame before a test touches the viewer. From then on a key changes
 * eIndex and eOffset, and the outcome is read from the emitters' own records of count and
 * position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Project.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Input.h"
#include "game/effects/camDemo.h"
#include "tests/game/effects/EffectsScene.h"

namespace {

using engine::Input;
using engine::Vector3;
using game::visEffects;
using P = game::particleEmitterNames;
using V = game::visualEffectNames;

using tarmac::test::N;
constexpr auto Emitter = tarmac::test::EmitterOf;

/// The viewer scene of the build, started.
class Viewer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
    ASSERT_TRUE(t.engine().LoadSceneNow("EffectsViewer"));
    t.Frames(1);
    viewer = engine::SceneManager::activeScene()->Find("MainCamera")->GetComponent<game::camDemo>();
    ASSERT_NE(viewer, nullptr);
  }
  void TearDown() override { engine::Project::Reset(); }

  /// Presses and lets go of a key between frames, then runs the frame that sees it.
  void Tap(const std::string& key) {
    // The key is already up again when the frame runs, so the frame has to notice the press itself
    // and not the key's present state.
    Input::SetKey(key, true);
    Input::SetKey(key, false);
    t.Frames(1);
  }

  tarmac::test::TestEngine t;
  game::camDemo* viewer = nullptr;
};

TEST_F(Viewer, BuildsTheCatalogueBeforeItsFirstFrameAndShowsNothingUntilAKey) {
  EXPECT_EQ(viewer->eIndex, -1);
  // 408 is the last emitter number, so a particle system there shows that the table was filled to
  // its end.
  EXPECT_NE(visEffects::emitters[408].ps.get(), nullptr);
  t.Frames(5);
  EXPECT_EQ(viewer->eIndex, -1);
  EXPECT_EQ(Emitter(P::splashBlue).emitCount(), 0);
}

TEST_F(Viewer, SpaceStepsToTheNextEffectAndAnyOtherKeyShowsTheCurrentOneAgain) {
  const struct {
    const char* name;
    int startAt;  // eIndex before the keys
    std::vector<std::string> keys;
    int shown;
  } cases[] = {
      {"first Space", -1, {"Space"}, 0},
      {"another key before any Space", -1, {"Return"}, 0},
      {"two Spaces", -1, {"Space", "Space"}, 1},
      {"Space then another key", -1, {"Space", "Space", "A"}, 1},
      {"after the last comes the first", 113, {"Space"}, 0},
      {"the last one", 112, {"Space"}, 113},
      {"out of range again", 500, {"B"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Setting the index directly saves stepping through the table: Space at 113 wraps to 0, and
    // both -1 and 500 fall back to 0 on another key.
    viewer->eIndex = c.startAt;
    for (const std::string& key : c.keys) Tap(key);
    EXPECT_EQ(viewer->eIndex, c.shown);
    const float height = visEffects::effectIsGround(c.shown) ? 0.0f : 0.5f;
    EXPECT_EQ(viewer->eOffset, (Vector3{0.0f, height, 0.0f}));
  }
}

TEST_F(Viewer, ShowsTheEffectAtGroundOrHalfAMetreAndAHeldKeyCountsOnce) {
  Tap("Space");  // effect 0 stands at 0.5
  EXPECT_EQ(Emitter(P::splashBlue).emitCount(), 1);
  EXPECT_EQ(Emitter(P::splashBlue).lastEmitPosition(), (Vector3{0.0f, 0.5f, 0.0f}));

  Input::SetKey("Space", true);  // effect 1 is a ground effect
  t.Frames(10);
  Input::SetKey("Space", false);
  t.Frames(1);
  EXPECT_EQ(viewer->eIndex, 1);
  EXPECT_EQ(viewer->eOffset, Vector3{});
  // A ground effect gets no lift, so the position is the part's own offset of -0.1 alone.
  EXPECT_EQ(Emitter(P::zapsToGround).lastEmitPosition(), (Vector3{0.0f, -0.1f, 0.0f}));
  EXPECT_EQ(Emitter(P::splashBlue).emitCount(), 1);
}

TEST_F(Viewer, TicksTheDelayedPartsEveryFrame) {
  // One before the effect, since Space steps first. After 0.35 s the delay of 0.4 s is still
  // running; the next 0.1 s passes it.
  viewer->eIndex = N(V::magicLightFlower) - 1;
  Tap("Space");
  ASSERT_EQ(viewer->eIndex, N(V::magicLightFlower));
  engine::ParticleSystem& flower = Emitter(P::magicLightFlower);
  EXPECT_EQ(flower.emitCount(), 0) << "its only part waits 0.4 s";
  t.Seconds(0.35);
  EXPECT_EQ(flower.emitCount(), 0);
  t.Seconds(0.1);
  EXPECT_EQ(flower.emitCount(), 1);
  EXPECT_EQ(flower.lastEmitPosition(), (Vector3{0.0f, 0.05f, 0.0f}));
}

}  // namespace
