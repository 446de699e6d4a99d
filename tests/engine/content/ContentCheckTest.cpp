#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Project.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/Template.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "tests/support/TestEngine.h"

namespace {

std::string Logged(const engine::LogCapture& log) {
  std::string text;
  for (const auto& line : log.lines()) text += "\n  " + line.text;
  return text;
}

/// Every object of the hierarchy under `object`, depth first.
void Visit(engine::SceneObject& object, const std::function<void(engine::SceneObject&)>& f) {
  f(object);
  for (const auto& child : object.children()) Visit(*child, f);
}

bool OnACanvas(const engine::SceneObject& object) {
  for (const engine::SceneObject* o = &object; o; o = o->parent())
    if (o->GetComponent<engine::Canvas>()) return true;
  return false;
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

// What a component writes for the player must be where the player (and the runner's screen)
// can see it: every UI text and button that a designers' field references sits under a canvas.
TEST_F(ContentCheck, EveryTextAndButtonAComponentReferencesIsOnACanvas) {
  for (const std::string& name : engine::SceneManager::buildScenes()) {
    auto scene = engine::SceneLoader::Load(name, engine::SceneManager::BuildIndexOf(name));
    ASSERT_NE(scene, nullptr) << name;
    std::string offCanvas;
    for (const auto& root : scene->roots())
      Visit(*root, [&](engine::SceneObject& holder) {
        for (const auto& component : holder.components())
          for (const engine::ClassInfo* info = &component->classInfo(); info; info = info->base)
            for (const engine::FieldInfo& field : info->fields) {
              if (!field.remap) continue;
              // The field's references, each kept as it is.
              field.remap(*component, [&](engine::Object* target) -> engine::Object* {
                const engine::Component* ui = dynamic_cast<engine::Text*>(target);
                if (!ui) ui = dynamic_cast<engine::Button*>(target);
                if (ui && !OnACanvas(ui->gameObject()))
                  offCanvas += "\n  " + engine::UiScreen::PathOf(holder) + "#" + component->classInfo().name + "." +
                               field.name + " -> " + engine::UiScreen::PathOf(ui->gameObject());
                return target;
              });
            }
      });
    EXPECT_TRUE(offCanvas.empty()) << "scene " << name << ": off every canvas" << offCanvas;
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
