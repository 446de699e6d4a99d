#pragma once
#include <gtest/gtest.h>

#include <cstddef>

#include "engine/content/Project.h"
#include "engine/render/ParticleSystem.h"
#include "game/effects/particleEmitterNames.h"
#include "game/effects/visEffects.h"
#include "game/effects/visualEffectNames.h"
#include "tests/support/TestEngine.h"

namespace tarmac::test {

constexpr int N(game::particleEmitterNames e) { return static_cast<int>(e); }
constexpr int N(game::visualEffectNames e) { return static_cast<int>(e); }

/// The particle system of a built catalogue's emitter.
inline engine::ParticleSystem& EmitterOf(game::particleEmitterNames e) {
  return *game::visEffects::emitters[static_cast<std::size_t>(e)].ps;
}
inline game::visEffect& EffectOf(game::visualEffectNames e) {
  return game::visEffects::vEffects[static_cast<std::size_t>(e)];
}

/// The real content with an empty scene for the catalogue's emitter objects. The catalogue's
/// factor is put back afterwards (it lives in a static).
class EffectsScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
    t.engine().LoadEmptyScene("Effects");
  }
  void TearDown() override {
    game::visEffects::scaleFactor = 1.0f;
    engine::Project::Reset();
  }

  TestEngine t;
};

}  // namespace tarmac::test
