/*
 * Checks that a particle system counts what it is told to do, runs on game time and passes calls
 * on to its children. The fixture owns a test engine; each test builds objects, drives the
 * component directly and reads its counters back. Time moves when a test asks the engine for
 * seconds, so playback is checked between such steps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/SceneLoader.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public ::testing::Test {
 protected:
  // The time scale is set through a static call and not on the fixture's engine, so a test that
  // slows time down would otherwise slow the tests after it.
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }
  tarmac::test::TestEngine t;
};

TEST_F(ParticleSystemTest, RecordsPlaysStopsClearsAndEmits) {
  auto& object = t.engine().CreateObject("Emitter");
  auto& ps = object.AddComponent<ParticleSystem>();
  EXPECT_TRUE(ps.isPlaying()) << "play on awake";
  EXPECT_EQ(ps.playCount(), 1);

  object.transform().SetPosition({1, 2, 3});
  ps.Emit(5);
  object.transform().SetPosition({0, 0.5f, 0});
  ps.Emit(7);
  ps.Emit(0);
  engine::LogCapture log;
  ps.Emit(-3);
  EXPECT_TRUE(log.Contains("Emit(-3)"));
  // Emit(0) and Emit(-3) leave the record alone: two calls count, 5 + 7 = 12 particles, and the
  // last amount stays 7.
  EXPECT_EQ(ps.emitCount(), 2);
  EXPECT_EQ(ps.particleCount(), 12);
  EXPECT_EQ(ps.lastEmitAmount(), 7);
  EXPECT_EQ(ps.lastEmitPosition(), (engine::Vector3{0, 0.5f, 0}));

  ps.Stop();
  EXPECT_FALSE(ps.isPlaying());
  ps.Clear();
  EXPECT_EQ(ps.particleCount(), 0);
  // Clear removes the live particles but not the running total.
  EXPECT_EQ(ps.emittedTotal(), 12);
  EXPECT_EQ(ps.clearCount(), 1);

  // Emitting does not need the system to play.
  ps.Emit(1);
  EXPECT_EQ(ps.particleCount(), 1);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, AOneShotPlaysForItsDurationInGameTime) {
  auto& ps = t.engine().CreateObject("Burst").AddComponent<ParticleSystem>();
  ps.loop = false;
  ps.duration = 1.0f;
  ps.Play();
  engine::Time::SetTimeScale(0.5f);
  t.Seconds(1.9);
  EXPECT_TRUE(ps.isPlaying()) << "0.95 s of game time";
  // Another 0.1 s of game time makes 1.05 s, past the duration of 1.
  t.Seconds(0.2);
  EXPECT_FALSE(ps.isPlaying());

  ps.loop = true;
  ps.Play();
  t.Seconds(5.0);
  EXPECT_TRUE(ps.isPlaying());
  // At half speed 5 s are 2.5 s of game time, so the clock of a looping system has to wrap to stay
  // below the duration.
  EXPECT_LT(ps.time(), ps.duration);
}

TEST_F(ParticleSystemTest, ChildrenFollowAndSubEmittersLoadInOrder) {
  auto root = engine::SceneLoader::BuildObject(R"({ "name": "Fire", "components": [
      { "type": "ParticleSystem", "playOnAwake": false, "startSize": 2, "subEmittersEnabled": true,
        "subEmitterBirth0": "@Sparks#ParticleSystem", "subEmitterDeath1": "@Smoke#ParticleSystem" } ],
    "children": [
      { "name": "Smoke", "components": [ { "type": "ParticleSystem", "playOnAwake": false } ] },
      { "name": "Sparks", "components": [ { "type": "ParticleSystem", "playOnAwake": false } ] } ] })");
  ASSERT_NE(root, nullptr);
  engine::SceneObject* fire = engine::SceneObject::Attach(std::move(root), nullptr);
  auto* ps = fire->GetComponent<ParticleSystem>();
  auto* smoke = fire->FindChild("Smoke")->GetComponent<ParticleSystem>();
  auto* sparks = fire->FindChild("Sparks")->GetComponent<ParticleSystem>();
  EXPECT_FLOAT_EQ(ps->startSize, 2.0f);
  // The order follows the numbered emitter keys, not the children, where Smoke comes first.
  EXPECT_EQ(ps->subEmitters(), (std::vector<ParticleSystem*>{sparks, smoke}));
  EXPECT_FALSE(ps->isPlaying());

  ps->Play();
  EXPECT_TRUE(smoke->isPlaying() && sparks->isPlaying());
  ps->Stop(false);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(smoke->isPlaying()) << "without children only the system itself stops";
}

}  // namespace
