/*
 * Checks the world rectangles that come out of anchors, pivots, offsets, parent rectangles and
 * scale. The tests set the layout fields on elements of a test canvas and read the rectangle
 * straight afterwards, with no frame in between. All expected numbers are in screen units with y
 * pointing up, so a rectangle's position is its lower-left corner.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using tarmac::test::UiTestScene;

// The checks do not stop at the first failure, so a wrong rectangle shows all of its wrong fields.
void ExpectRect(const engine::Rect& r, float x, float y, float w, float h) {
  EXPECT_FLOAT_EQ(r.x, x);
  EXPECT_FLOAT_EQ(r.y, y);
  EXPECT_FLOAT_EQ(r.width, w);
  EXPECT_FLOAT_EQ(r.height, h);
}

TEST(RectTransformLayout, WorldRectsThroughAnchorsPivotsAndParents) {
  struct Case {
    const char* name;
    engine::Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    engine::Rect expected;  // inside a 400 x 200 panel whose lower-left corner is at (760, 440)
  };
  // The size is the span between the anchors plus sizeDelta, and the pivot decides where it lies.
  // For the margin case the width is 400 - 20 = 380, and the centred pivot leaves 10 on either
  // side. The top bar hangs from the panel's upper edge: 640 - 30 = 610.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {910, 515, 100, 50}},
      {"moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {100, 50}, {940, 495, 100, 50}},
      {"lower-left pivot at the left edge", {0, 0.5f}, {0, 0.5f}, {0, 0}, {10, 0}, {100, 50}, {770, 540, 100, 50}},
      {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {760, 440, 400, 200}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {770, 460, 380, 160}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {760, 610, 400, 30}},
  };
  UiTestScene ui;
  auto& panel = UiTestScene::Element(ui.canvas, "Panel", {0, 0}, {400, 200});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& o = UiTestScene::Element(panel, c.name);
    auto& rt = *o.GetComponent<engine::RectTransform>();
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.position;
    rt.sizeDelta = c.sizeDelta;
    ExpectRect(rt.worldRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
  }
}

TEST(RectTransformLayout, RootCanvasFollowsTheScreenAndScaleShrinksChildren) {
  UiTestScene ui;
  engine::Screen::width = 800;
  engine::Screen::height = 600;
  ExpectRect(ui.canvas.GetComponent<engine::RectTransform>()->worldRect(), 0, 0, 800, 600);

  auto& panel = UiTestScene::Element(ui.canvas, "Panel", {100, 0}, {200, 200});
  panel.transform().SetLocalScale({0.5f, 0.5f, 1});
  auto& child = UiTestScene::Element(panel, "Child", {100, 0}, {50, 50});
  ExpectRect(panel.GetComponent<engine::RectTransform>()->worldRect(), 450, 250, 100, 100);
  // The parent's scale halves both offset and size: the centre is 500 + 100 / 2 = 550, and half of
  // 25 to its left is 537.5.
  ExpectRect(child.GetComponent<engine::RectTransform>()->worldRect(), 537.5f, 287.5f, 25, 25);
}

TEST(RectTransformLayout, OffsetsAndSizeKeepTheOtherCorner) {
  UiTestScene ui;
  auto& strip = UiTestScene::Element(ui.canvas, "Strip", {0, 0}, {0, 0});
  auto& rt = *strip.GetComponent<engine::RectTransform>();
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.pivot = {0, 0.5f};
  rt.SetOffsetMin({10, 20});
  rt.SetOffsetMax({-30, -40});
  // The right edge is 1920 - 30 and the top edge 1080 - 40, while the lower-left corner stays
  // where the first call put it.
  ExpectRect(rt.worldRect(), 10, 20, 1920 - 40, 1080 - 60);
  EXPECT_EQ(rt.offsetMin(), (engine::Vector2{10, 20}));

  // The given width is the final one, whatever the stretched anchors span.
  rt.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 3000);
  ExpectRect(rt.worldRect(), 10, 20, 3000, 1080 - 60);  // grows from its left pivot
}

}  // namespace
