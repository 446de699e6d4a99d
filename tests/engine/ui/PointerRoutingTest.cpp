/*
 * Checks which element a pointer event reaches when elements overlap, and what follows from it for
 * presses, holds, drags and clicks. Hit tests ask the input directly for the element at a point,
 * while the other tests let the driver act as the player. Two components record what they receive:
 * one counts presses and repeated steps, the other drags. Elements are placed by their offset from
 * the centre of the parent, so the expected points follow from (960, 540).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiInput.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using tarmac::test::UiTestScene;

/// A plus button that repeats while held: one step per click, and while pressed one more on
/// every fifth frame from the tenth.
class HoldStepper : public engine::Component {
  TARMAC_COMPONENT(HoldStepper)
 public:
  int downs = 0, ups = 0, framesHeld = 0, steps = 0;
  std::vector<int> stepFrames;
  bool pressed = false;
  // Bindings below find Step by this name.
  static void Describe(engine::ClassBuilder<HoldStepper>& c) { c.Method("Step", &HoldStepper::Step); }
  void Step() {
    ++steps;
    // Storing the held frame shows when a step came, not just how many there were.
    stepFrames.push_back(framesHeld);
  }
  void OnPointerDown(engine::PointerEventData&) override {
    ++downs;
    pressed = true;
  }
  void OnPointerUp(engine::PointerEventData&) override {
    ++ups;
    pressed = false;
  }
  void OnFrame() override {
    if (!pressed) return;
    ++framesHeld;
    // Held for 22 frames, this steps at 10, 15 and 20.
    if (framesHeld >= 10 && framesHeld % 5 == 0) Step();
  }
};
TARMAC_REGISTER_COMPONENT(HoldStepper, engine::Component)

/// Records the drags it gets.
class DragArea : public engine::Component {
  TARMAC_COMPONENT(DragArea)
 public:
  int begins = 0, drags = 0, ends = 0, downs = 0;
  engine::Vector2 moved;
  void OnPointerDown(engine::PointerEventData&) override { ++downs; }
  void OnBeginDrag(engine::PointerEventData&) override { ++begins; }
  void OnDrag(engine::PointerEventData& e) override {
    ++drags;
    // The sum of the deltas shows whether any part of the movement was lost.
    moved += e.delta;
  }
  void OnEndDrag(engine::PointerEventData&) override { ++ends; }
};
TARMAC_REGISTER_COMPONENT(DragArea, engine::Component)

engine::SceneObject* HitAt(float x, float y) { return engine::UiInput::Current().Raycast({x, y}); }

TEST(PointerRouting, TopmostTargetWins) {
  UiTestScene ui;
  // Canvas centre is (960, 540).
  auto& back = UiTestScene::Element(ui.canvas, "Back", {0, 0}, {400, 400});
  auto& front = UiTestScene::Element(ui.canvas, "Front", {100, 0}, {100, 100});  // later sibling
  auto& child = UiTestScene::Element(back, "Child", {-100, 0}, {100, 100});      // deeper than Back
  // Back spans x 760 to 1160 and Front 1010 to 1110, so both contain this point and the later
  // sibling wins.
  EXPECT_EQ(HitAt(1060, 540), &front);
  EXPECT_EQ(HitAt(860, 540), &child);
  EXPECT_EQ(HitAt(960, 700), &back);
  EXPECT_EQ(HitAt(10, 10), nullptr);

  // A canvas with a higher sorting order covers one that comes later in the scene.
  auto& overlay = ui.MakeCanvas("Overlay", 5);
  auto& popup = UiTestScene::Element(overlay, "Popup", {100, 0}, {50, 50});
  auto& later = ui.MakeCanvas("Later", 0);
  UiTestScene::Element(later, "Cover", {0, 0}, {1920, 1080});
  // Cover fills the screen and its canvas was made later, but the sorting order 5 of the overlay
  // beats 0. Outside the popup, which spans x 1035 to 1085, Cover is hit.
  EXPECT_EQ(HitAt(1060, 540), &popup);
  EXPECT_EQ(HitAt(860, 540)->name(), "Cover");

  // Graphics that are no raycast targets, disabled, or inactive let the pointer through.
  later.SetActive(false);
  // The layers are removed from the top down, so each check below shows the next one underneath.
  popup.GetComponent<engine::Image>()->raycastTarget = false;
  EXPECT_EQ(HitAt(1060, 540), &front);
  front.GetComponent<engine::Image>()->SetEnabled(false);
  EXPECT_EQ(HitAt(1060, 540), &back);
  overlay.GetComponent<engine::Canvas>()->SetEnabled(false);
  // The popup could be hit again by its own setting, so the disabled canvas alone now lets the
  // pointer through.
  popup.GetComponent<engine::Image>()->raycastTarget = true;
  EXPECT_EQ(HitAt(1060, 540), &back);

  auto all = engine::UiInput::Current().RaycastAll({860, 540});
  // The list runs from the topmost hit to the lowest.
  EXPECT_EQ(all, (std::vector<engine::SceneObject*>{&child, &back}));
}

TEST(PointerRouting, CanvasGroupThatStopsBlockingLetsClicksThrough) {
  UiTestScene ui;
  engine::UiDriver driver;
  auto& below = UiTestScene::Element(ui.canvas, "Below", {0, 0}, {400, 400});
  int belowClicks = 0;
  below.AddComponent<engine::Button>().onClick.AddListener([&] { ++belowClicks; });
  auto& panel = UiTestScene::Element(ui.canvas, "Panel", {0, 0}, {400, 400});
  auto& inner = UiTestScene::Element(panel, "Inner", {0, 0}, {100, 100});
  int innerClicks = 0;
  inner.AddComponent<engine::Button>().onClick.AddListener([&] { ++innerClicks; });

  EXPECT_TRUE(driver.Click(inner));
  EXPECT_EQ(innerClicks, 1);

  auto& group = panel.AddComponent<engine::CanvasGroup>();
  group.blocksRaycasts = false;
  // The driver aims at the inner button, but the group on its parent lets the press through to the
  // button below, so the result is false and the click is counted there.
  EXPECT_FALSE(driver.Click(inner));
  EXPECT_EQ(innerClicks, 1);
  EXPECT_EQ(belowClicks, 1);

  // A nested group that ignores its parents blocks again.
  inner.AddComponent<engine::CanvasGroup>().ignoreParentGroups = true;
  EXPECT_TRUE(driver.Click(inner));
  // Its own group now decides for the inner button, although the panel around it still lets the
  // pointer through.
  EXPECT_EQ(innerClicks, 2);
}

TEST(PointerRouting, HoldRepeatsAsTheDriverSeesIt) {
  struct Case {
    int frames;
    std::vector<int> stepFrames;  // frames held at each step; the click comes last, at the release
  };
  // A hold ends in a click, which adds one more step. After 10 frames the repeat and the click
  // both fall on frame 10, hence the two entries.
  const Case cases[] = {
      {1, {1}},
      {9, {9}},
      {10, {10, 10}},
      {22, {10, 15, 20, 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    UiTestScene ui;
    engine::UiDriver driver;
    auto& plus = UiTestScene::Element(ui.canvas, "Plus");
    auto& button = plus.AddComponent<engine::Button>();
    auto& stepper = plus.AddComponent<HoldStepper>();
    // The click and the repeat call the same method, so both kinds of step end up in one list.
    button.onClick.bindings = {{&stepper, "Step", {}}};

    EXPECT_TRUE(driver.Hold(plus, c.frames));
    EXPECT_EQ(stepper.downs, 1);
    EXPECT_EQ(stepper.ups, 1);
    EXPECT_EQ(stepper.framesHeld, c.frames);
    EXPECT_EQ(stepper.stepFrames, c.stepFrames);
  }
}

TEST(PointerRouting, EventTriggerFiresBoundMethodsOnPressAndRelease) {
  UiTestScene ui;
  engine::UiDriver driver;
  auto& left = UiTestScene::Element(ui.canvas, "Left");
  auto& stepper = left.AddComponent<HoldStepper>();
  auto& trigger = left.AddComponent<engine::EventTrigger>();
  trigger.onPointerDown.bindings = {{&stepper, "Step", {}}};
  trigger.onPointerUp.bindings = {{&stepper, "Step", {}}};
  driver.Press(left);
  // The step comes from the trigger's binding. The stepper does see the press too, but its own
  // repeat would need ten held frames.
  EXPECT_EQ(stepper.steps, 1);
  driver.Release();
  EXPECT_EQ(stepper.steps, 2);
}

TEST(PointerRouting, DragGoesToTheAreaItStartsOn) {
  UiTestScene ui;
  engine::UiDriver driver;
  auto& area = UiTestScene::Element(ui.canvas, "TouchArea", {0, 0}, {1920, 1080});
  auto& drag = area.AddComponent<DragArea>();
  auto& button = UiTestScene::Element(ui.canvas, "Button", {-600, 0});
  button.AddComponent<engine::Button>();

  EXPECT_TRUE(driver.Drag(area, {0, 0}, {100, -40}, 5));
  EXPECT_EQ(drag.begins, 1);
  // Five moves of (20, -8) add up to the full (100, -40), so the movement made before the drag was
  // recognised is not lost.
  EXPECT_EQ(drag.drags, 5);
  EXPECT_EQ(drag.ends, 1);
  EXPECT_FLOAT_EQ(drag.moved.x, 100);
  EXPECT_FLOAT_EQ(drag.moved.y, -40);

  // A drag that starts on a button never reaches the area below.
  EXPECT_TRUE(driver.Drag(button, {0, 0}, {300, 0}, 5));
  EXPECT_EQ(drag.begins, 1);
  // The count is still 1 from the first drag, so even the press on the button did not get through
  // to the area.
  EXPECT_EQ(drag.downs, 1);

  // A small wobble is no drag.
  driver.Drag(area, {0, 0}, {5, 0}, 3);
  EXPECT_EQ(drag.begins, 1);
  // The press itself still arrives, though 5 pixels of movement do not start a drag.
  EXPECT_EQ(drag.downs, 2);
}

TEST(PointerRouting, DraggingAScrollViewMovesItsContentAndCancelsTheClick) {
  UiTestScene ui;
  engine::UiDriver driver;
  auto& view = UiTestScene::Element(ui.canvas, "View", {0, 0}, {400, 100});
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.vertical = false;
  auto& strip = UiTestScene::Element(view, "Strip", {0, 0}, {1400, 100});
  scroll.content = strip.GetComponent<engine::RectTransform>();
  // The start position is set explicitly because the strip was created centred in the view, which
  // would put its left end at 960 - 700 = 260.
  scroll.SetHorizontalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(strip.GetComponent<engine::RectTransform>()->worldRect().xMin(), 760);  // left ends aligned

  // With the strip at its left end this item spans x 810 to 910, inside the view, so the drag can
  // start on it.
  auto& item = UiTestScene::Element(strip, "Item", {-600, 0}, {100, 100});
  int clicks = 0;
  item.AddComponent<engine::Button>().onClick.AddListener([&] { ++clicks; });

  // Dragging left by 500 of the 1000 hidden pixels shows the middle.
  driver.Drag(item, {0, 0}, {-500, 0}, 10);
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.5f, 1e-5f);
  // The left end moves from 760 to 260. The tolerance allows for rounding over the ten moves.
  EXPECT_NEAR(strip.GetComponent<engine::RectTransform>()->worldRect().xMin(), 260, 1e-3f);
  // The release ends a drag, so the button under the starting point gets no click.
  EXPECT_EQ(clicks, 0);

  // Code sets any axis, clamped to 0..1.
  scroll.SetNormalizedPosition({3.0f, -2.0f});
  EXPECT_EQ(scroll.normalizedPosition(), (engine::Vector2{1.0f, 0.0f}));
  // At 1 the right ends meet: the view reaches from 760 to 1160.
  EXPECT_NEAR(strip.GetComponent<engine::RectTransform>()->worldRect().xMax(), 1160, 1e-3f);
}

}  // namespace
