/*
 * Loads a small menu screen from JSON text and checks that its components come up with the values
 * and cross-references written there. The text names a sprite that is read from disk, so the test
 * points the resource root at a temporary folder and swaps the scene loader, then puts both back
 * before it looks at the result. After that it works the button and the slider through UiDriver
 * and reads what the bound methods recorded on MenuTarget.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestPaths.h"

namespace {

/// Stands in for a screen controller that buttons call by name.
class MenuTarget : public engine::Component {
  TARMAC_COMPONENT(MenuTarget)
 public:
  // One entry per call, so a test sees the argument and also how often the binding fired.
  std::vector<int> scenes;
  std::vector<float> values;
  static void Describe(engine::ClassBuilder<MenuTarget>& c) {
    // The bindings in the JSON find a method by the string given here, so these names must match
    // the "method" entries in kMenu.
    c.Method("SwitchScene", &MenuTarget::SwitchScene).Method("Sensitivity", &MenuTarget::Sensitivity);
  }
  void SwitchScene(int scene) { scenes.push_back(scene); }
  void Sensitivity(float v) { values.push_back(v); }
};
TARMAC_REGISTER_COMPONENT(MenuTarget, engine::Component)

const char* kMenu = R"({ "objects": [
  { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas", "sortingOrder": 2 } ],
    "children": [
      { "name": "Panel", "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          { "type": "CanvasGroup", "alpha": 0.5 }, { "type": "MenuTarget" } ],
        "children": [
          { "name": "Play", "components": [
              { "type": "RectTransform", "anchoredPosition": [-300, 0], "sizeDelta": [160, 60] },
              { "type": "Image", "sprite": "res:Sprites/Play", "color": "#FF000080", "fillAmount": 0.25 },
              { "type": "Button", "onClick": [ { "target": "@Canvas/Panel#MenuTarget", "method": "SwitchScene", "arg": 3 } ] } ],
            "children": [
              { "name": "Label", "components": [ { "type": "RectTransform" },
                  { "type": "Text", "text": "PLAY", "fontSize": 32, "raycastTarget": false } ] } ] },
          { "name": "Sensitivity", "components": [
              { "type": "RectTransform", "sizeDelta": [300, 40] }, { "type": "Image" },
              { "type": "Slider", "minValue": 0.5, "maxValue": 2, "value": 7, "interactable": true,
                "onValueChanged": [ { "target": "@Canvas/Panel#MenuTarget", "method": "Sensitivity" } ] } ] },
          { "name": "Sound", "components": [
              { "type": "RectTransform", "anchoredPosition": [300, 0] }, { "type": "Image" },
              { "type": "Dropdown", "options": ["Off", "On"], "value": 1, "captionText": "@Canvas/Panel/Sound/Caption#Text" } ],
            "children": [ { "name": "Caption", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] } ] },
          { "name": "List", "components": [
              { "type": "RectTransform", "anchoredPosition": [0, -300], "sizeDelta": [400, 100] },
              { "type": "ScrollRect", "content": "@Canvas/Panel/List/Strip#RectTransform", "vertical": false } ],
            "children": [ { "name": "Strip", "components": [ { "type": "RectTransform", "sizeDelta": [800, 100] } ] } ] }
        ] } ] } ] })";

TEST(UiContent, ScreensLoadFromContentWithTheirBindings) {
  tarmac::test::TestEngine t;
  tarmac::test::TempDir resources;
  // std::ofstream creates no directories and reports no error by itself, so the folder has to
  // exist before the sprite file is written.
  std::filesystem::create_directories(resources.File("Sprites"));
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the scene load reads it.
  std::ofstream(resources.File("Sprites/Play.json")) << R"({ "kind": "Sprite", "width": 160, "height": 60 })";
  const std::string oldRoot = engine::Resources::root();
  engine::Resources::SetRoot(resources.path());
  auto previous = engine::SceneManager::loader();
  // Answers every scene name with kMenu; the name and index are only passed on.
  engine::SceneManager::SetLoader([](const std::string& name, int index) {
    return engine::SceneLoader::LoadText(kMenu, name, index, "Menu.json");
  });
  const bool loaded = t.engine().LoadSceneNow("Menu");
  // Loader and resource root are process-wide. They are restored before loaded is checked, because
  // ASSERT_TRUE returns from the test on failure and would leave the replacements in place for
  // later tests.
  engine::SceneManager::SetLoader(previous);
  engine::Resources::SetRoot(oldRoot);
  ASSERT_TRUE(loaded);

  engine::Scene& scene = *t.engine().activeScene();
  auto* target = scene.Find("Canvas/Panel")->GetComponent<MenuTarget>();
  engine::SceneObject& play = *scene.Find("Canvas/Panel/Play");
  // The last two hex digits of "#FF000080" are the alpha: 0x80 is 128, so 128/255, about 0.502 and
  // not exactly one half.
  EXPECT_EQ(play.GetComponent<engine::Image>()->color, (engine::Color{1, 0, 0, 128.0f / 255.0f}));
  EXPECT_FLOAT_EQ(play.GetComponent<engine::Image>()->fillAmount(), 0.25f);
  ASSERT_NE(play.GetComponent<engine::Image>()->sprite, nullptr);
  EXPECT_EQ(play.GetComponent<engine::Image>()->sprite->width(), 160);
  EXPECT_EQ(scene.Find("Canvas/Panel/Play/Label")->GetComponent<engine::Text>()->fontSize, 32);

  engine::UiDriver driver;
  // The binding's target "@Canvas/Panel#MenuTarget" picks the component on Panel, and its fixed
  // arg 3 becomes the parameter of SwitchScene.
  EXPECT_TRUE(driver.Click(play));
  EXPECT_EQ(target->scenes, std::vector<int>{3});

  // The designers' value 7 is out of range: the slider starts at its maximum, silently.
  auto* slider = scene.Find("Canvas/Panel/Sensitivity")->GetComponent<engine::Slider>();
  EXPECT_FLOAT_EQ(slider->value(), 2.0f);
  EXPECT_TRUE(driver.SetSlider(*slider, 1.25f));
  EXPECT_EQ(target->values, std::vector<float>{1.25f});  // a binding without arg gets the value

  auto* sound = scene.Find("Canvas/Panel/Sound")->GetComponent<engine::Dropdown>();
  EXPECT_EQ(sound->value(), 1);
  // Caption has no text of its own in kMenu; "On" is options[1], written there by the dropdown
  // through captionText.
  EXPECT_EQ(scene.Find("Canvas/Panel/Sound/Caption")->GetComponent<engine::Text>()->text, "On");

  auto* list = scene.Find("Canvas/Panel/List")->GetComponent<engine::ScrollRect>();
  EXPECT_FALSE(list->vertical);
  // Compares addresses: the path in the JSON must resolve to the very component on Strip, not to
  // an equal one.
  EXPECT_EQ(list->content.get(), scene.Find("Canvas/Panel/List/Strip")->GetComponent<engine::RectTransform>());
}

}  // namespace
