/*
 * Builds a small screen with a title, two buttons, a slider and two hidden groups, then checks
 * what UiScreen lists and finds on it. Elements under an inactive parent or under a group faded to
 * alpha 0 must be missing from the listing, and FindControl must refuse them too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using Item = engine::UiScreen::Item;
using tarmac::test::UiTestScene;

engine::SceneObject& LabelledButton(engine::SceneObject& parent, const std::string& name, const std::string& label) {
  auto& o = UiTestScene::Element(parent, name);
  o.AddComponent<engine::Button>();
  // The text sits on a child, so a listing that shows it under the button's own path has taken it
  // from below.
  UiTestScene::Element(o, "Label").AddComponent<engine::Text>().text = label;
  return o;
}

TEST(UiScreenListing, ShowsWhatAPlayerSeesAndFindsControlsByLabelOrPath) {
  UiTestScene ui;
  auto& title = UiTestScene::Element(ui.canvas, "Title");
  title.AddComponent<engine::Text>().text = "GARAGE";
  auto& play = LabelledButton(ui.canvas, "Play", "PLAY");
  LabelledButton(ui.canvas, "Shop", "SHOP").GetComponent<engine::Button>()->interactable = false;
  auto& sensitivity = UiTestScene::Element(ui.canvas, "Sensitivity");
  sensitivity.AddComponent<engine::Slider>().SetValue(0.5f);
  auto& closed = UiTestScene::Element(ui.canvas, "Closed");
  LabelledButton(closed, "Exit", "EXIT");
  // Only the parent is switched off; the Exit button's own flag stays on, so its ancestors decide
  // that it is hidden.
  closed.SetActive(false);
  auto& faded = UiTestScene::Element(ui.canvas, "Faded");
  faded.AddComponent<engine::CanvasGroup>().alpha = 0.0f;
  LabelledButton(faded, "Hidden", "HIDDEN");

  std::vector<std::string> lines;
  for (const Item& item : engine::UiScreen::Shown())
    lines.push_back(std::to_string(static_cast<int>(item.kind)) + " " + item.path + " '" + item.text + "' " +
                    (item.usable ? "usable" : "-") + " " + std::to_string(item.value));
  // A button that is not interactable stays listed, marked "-". std::to_string prints six
  // decimals, so the slider's 0.5 reads 0.500000.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "5 Canvas/Title 'GARAGE' - 0.000000",
                       "0 Canvas/Play 'PLAY' usable 0.000000",
                       "0 Canvas/Shop 'SHOP' - 0.000000",
                       "2 Canvas/Sensitivity '' usable 0.500000",
                   }));

  EXPECT_EQ(engine::UiScreen::FindControl("PLAY"), &play);
  EXPECT_EQ(engine::UiScreen::FindControl("Canvas/Play"), &play);
  EXPECT_EQ(engine::UiScreen::FindControl("GARAGE"), nullptr) << "a text is no control";
  EXPECT_EQ(engine::UiScreen::FindControl("EXIT"), nullptr);
  EXPECT_EQ(engine::UiScreen::FindControl("HIDDEN"), nullptr);
}

}  // namespace
