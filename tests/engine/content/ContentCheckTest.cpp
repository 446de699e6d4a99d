#include <gtest/gtest.h>

#include <string>

#include "engine/content/Project.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/Template.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "tests/support/TestEngine.h"

namespace {

std::string Logged(const engine::LogCapture& log) {
  std::string text;
  for (const auto& line : log.lines()) text += "\n  " + line.text;
  return text;
}

class ContentCheck : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR)); }
  void TearDown() override {
    engine::Project::Reset();
    engine::Settings::Reset();
  }
  tarmac::test::TestEngine t;
};

// The designers' data must be playable: every scene of the build and every resource builds
// without an unknown type, field, reference, tag, layer or missing resource.
TEST_F(ContentCheck, EveryBuildSceneLoads) {
  for (const std::string& name : engine::SceneManager::buildScenes()) {
    engine::LogCapture log;
    EXPECT_NE(engine::SceneLoader::Load(name, engine::SceneManager::BuildIndexOf(name)), nullptr)
        << "scene " << name << Logged(log);
  }
}

TEST_F(ContentCheck, EveryResourceLoadsAndEveryTemplateBuilds) {
  for (const std::string& path : engine::Resources::List()) {
    engine::LogCapture log;
    std::string error;
    auto resource = engine::Resources::LoadAny(path, &error);
    ASSERT_NE(resource, nullptr) << error;
    if (auto tpl = std::dynamic_pointer_cast<engine::Template>(resource)) {
      EXPECT_NE(engine::SceneLoader::BuildTemplate(*tpl), nullptr) << "template " << path << Logged(log);
    }
  }
}

}  // namespace
