/*
 * Checks the bars, boxes and popups that slide or close, in an inline scene of two panels advanced
 * in fixed 0.02 s steps. An edge slider blends its position between a hidden and a shown end by a
 * progress t that grows 0.03 a step; its first frame starts the slide-in and the "SlideOut" event
 * sends it back. SlidePath computes the same series, so tests can compare positions step by step.
 * Panel changes go through SceneController where the switch itself is tested, while the SlideBox
 * tests activate the second panel by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/content/Project.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventManager.h"
#include "game/core/SceneController.h"
#include "game/ui/AnimateFromBottom.h"
#include "game/ui/AnimateFromLeft.h"
#include "game/ui/AnimateFromRight.h"
#include "game/ui/AnimateFromTop.h"
#include "game/ui/SlideBox.h"
#include "tests/support/TestEngine.h"

namespace {

using game::AnimateFromEdge;
using game::EventManager;

/// One physics step per frame, so a frame is a step of the slide.
constexpr double kStep = 0.02;

/// A garage in small: two panels under the switcher with the four edge sliders and the real bar
/// and box templates, plus a closing popup.
constexpr const char* kScene = R"({ "objects": [
  { "name": "Canvas", "components": [
      { "type": "SceneController", "scenes": ["@Canvas/P0", "@Canvas/P1"],
        "loadingCanvas": "@Fade", "loadingImage": "@Fade#Image" } ],
    "children": [
      { "name": "P0", "children": [
          { "name": "Left", "components": [ { "type": "RectTransform", "anchoredPosition": [5, 40] },
                                            { "type": "AnimateFromLeft", "originalPosition": 20 } ] },
          { "name": "Bottom", "components": [ { "type": "RectTransform", "anchoredPosition": [-7, 3] },
                                              { "type": "AnimateFromBottom", "originalPosition": 60 } ] },
          { "name": "TopBar", "template": "UI/Bars/TopBar" },
          { "name": "BottomBar", "template": "UI/Bars/BottomBar" } ] },
      { "name": "P1", "active": false, "children": [
          { "name": "Right", "components": [ { "type": "RectTransform", "anchoredPosition": [0, -12] },
                                             { "type": "AnimateFromRight", "originalPosition": -30 } ] },
          { "name": "Top", "components": [ { "type": "RectTransform", "anchoredPosition": [9, 0] },
                                           { "type": "AnimateFromTop", "originalPosition": -80 } ] },
          { "name": "Box", "template": "UI/Bars/SlideBox" } ] } ] },
  { "name": "Fade", "components": [ { "type": "Image", "color": "#000000FF" } ] },
  { "name": "Popup", "components": [
      { "type": "Animator", "states": [
          { "name": "Close", "length": 0.1, "events": [ { "time": 0.1, "function": "OnAnimEnd" } ] } ] },
      { "type": "AnimExit" } ] } ] })";

class SlidingBarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
    auto previous = engine::SceneManager::loader();
    engine::SceneManager::SetLoader([](const std::string& name, int index) {
      return engine::SceneLoader::LoadText(kScene, name, index, "Bars.json");
    });
    const bool loaded = t.engine().LoadSceneNow("Bars");
    // Restored ahead of the assertion, whose early return would leave the static loader pointing
    // at this scene.
    engine::SceneManager::SetLoader(previous);
    // No frame is run here: tests begin with the components enabled but their first frame still to
    // come, the state in which sliders wait hidden.
    ASSERT_TRUE(loaded);
  }
  void TearDown() override { engine::Project::Reset(); }

  static engine::SceneObject* Find(const std::string& path) { return engine::SceneManager::activeScene()->Find(path); }
  static engine::Vector2 Position(const std::string& path) {
    return Find(path)->GetComponent<engine::RectTransform>()->anchoredPosition;
  }
  template <class T>
  static T* Get(const std::string& path) {
    // Also finds a component by its base class: asking for AnimateFromEdge returns the
    // AnimateFromLeft or AnimateFromRight on the object.
    return Find(path)->GetComponent<T>();
  }
  void Steps(int n) { t.engine().RunFrames(n, kStep); }

  /// The positions a slide from `from` to `to` sets, one per step, as the component computes them.
  static std::vector<float> SlidePath(float from, float to, float startT = 0.0f) {
    std::vector<float> out;
    // Progress grows by 1.5 * 0.02 = 0.03 and is summed in float rather than multiplied out, so
    // rounding builds up step by step.
    for (float p = startT;; p += 1.5f * 0.02f) {
      out.push_back(from + (to - from) * std::min(p, 1.0f));
      // Ends when the next step would pass 1, so the far end itself is not reached. From 0 the
      // values are 0, 0.03 up to 0.99, which makes 34, and the first is the starting position.
      // From 0.30 there are 24.
      if (p + 1.5f * 0.02f > 1.0f) break;
    }
    return out;
  }

  tarmac::test::TestEngine t;
};

// One slider with its two ends. The flag vertical chooses the coordinate that moves; other is the
// value the second coordinate has to keep throughout.
struct EdgeCase {
  const char* path;
  bool vertical;
  float hide, shown, other;
};

TEST_F(SlidingBarsTest, EachEdgeWaitsHiddenThenSlidesInStepByStepAndStopsAt99Percent) {
  // The shown ends are the originalPosition values from the scene and the kept coordinates are the
  // authored ones. The authored value on the moving axis, 5 for Left, is replaced as soon as the
  // slider is enabled.
  const EdgeCase cases[] = {
      {"Canvas/P0/Left", false, -250.0f, 20.0f, 40.0f},
      {"Canvas/P0/Bottom", true, -150.0f, 60.0f, -7.0f},
  };
  auto moving = [](const EdgeCase& c) { return c.vertical ? Position(c.path).y : Position(c.path).x; };
  auto other = [](const EdgeCase& c) { return c.vertical ? Position(c.path).x : Position(c.path).y; };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_FLOAT_EQ(moving(c), c.hide) << "hidden as soon as it is enabled";
    EXPECT_FLOAT_EQ(other(c), c.other);
  }

  Steps(1);  // the slide-in is started by the first frame, after that frame's physics step
  for (const EdgeCase& c : cases) EXPECT_FLOAT_EQ(moving(c), c.hide) << c.path;

  const std::vector<float> path = SlidePath(-250.0f, 20.0f);
  ASSERT_EQ(path.size(), 34u) << "34 steps at 0.02 s";
  for (std::size_t step = 0; step < path.size(); ++step) {
    Steps(1);
    for (const EdgeCase& c : cases) {
      // Worked out for each case from its own ends. Bottom in the 11th step has step = 10: -150 +
      // 210 * 0.3 = -87.
      const float expected = c.hide + (c.shown - c.hide) * std::min(step * 0.03f, 1.0f);
      ASSERT_NEAR(moving(c), expected, 1e-3f) << c.path << " step " << step + 1;
      ASSERT_FLOAT_EQ(other(c), c.other) << c.path;
    }
  }
  auto* left = Get<AnimateFromEdge>("Canvas/P0/Left");
  EXPECT_TRUE(left->finishedSlideIn);
  EXPECT_FLOAT_EQ(left->t, 0.0f) << "reset when the slide ends";
  Steps(5);
  // The slide rests at its last value and does not snap to the end: Left stays at -250 + 0.99 *
  // 270 = 17.3, short of 20.
  for (const EdgeCase& c : cases) EXPECT_NEAR(moving(c), c.hide + 0.99f * (c.shown - c.hide), 1e-3f) << c.path;
}

TEST_F(SlidingBarsTest, SlideOutDuringASlideInJumpsToTheSameFractionOfTheWayBack) {
  Steps(1 + 10);  // ten steps in: t = 0.30
  auto* left = Get<AnimateFromEdge>("Canvas/P0/Left");
  EXPECT_NEAR(left->t, 0.30f, 1e-4f);
  // The event swaps the direction but keeps t. The tenth step had set -250 + 270 * 0.27 = -177.1;
  // the first step back is 30% of the way from 20 to -250, which is -61, hence the jump.
  EventManager::Trigger("SlideOut");
  EXPECT_TRUE(left->finishedSlideIn);
  EXPECT_FALSE(left->finishedSlideOut);

  // Starts from the t the slider holds, so the way back takes only the remaining 24 steps.
  const std::vector<float> back = SlidePath(20.0f, -250.0f, left->t);
  for (std::size_t step = 0; step < back.size(); ++step) {
    Steps(1);
    ASSERT_NEAR(Position("Canvas/P0/Left").x, back[step], 1e-3f) << "step " << step + 1;
  }
  EXPECT_TRUE(left->finishedSlideOut);
  EXPECT_FLOAT_EQ(left->t, 0.0f);
  Steps(3);
  EXPECT_NEAR(Position("Canvas/P0/Left").x, back.back(), 1e-3f) << "stays where the slide-out ended";
}

TEST_F(SlidingBarsTest, AnElementToldToSlideOutBeforeItsFirstFrameStillSlidesIn) {
  // One frame to start, 34 steps to slide and a few to spare, so the element is at rest before it
  // is switched off and on.
  Steps(40);
  engine::SceneObject* left = Find("Canvas/P0/Left");
  left->SetActive(false);
  left->SetActive(true);
  EXPECT_FLOAT_EQ(Position("Canvas/P0/Left").x, -250.0f);
  // No frame has run since the element was enabled, so its slide-in is still pending when the
  // event arrives.
  EventManager::Trigger("SlideOut");

  Steps(1);  // the slide-out's first step (at t = 0: the shown end), then the pending slide-in starts
  auto* slider = Get<AnimateFromEdge>("Canvas/P0/Left");
  EXPECT_FALSE(slider->finishedSlideIn);
  EXPECT_TRUE(slider->finishedSlideOut);
  Steps(1);
  // The slide-out's one step left t at 0.03 and the slide-in carries on from there: -250 + 8.1 =
  // -241.9.
  EXPECT_NEAR(Position("Canvas/P0/Left").x, -250.0f + 270.0f * 0.03f, 1e-3f) << "slides in from the slide-out's progress";
  Steps(40);
  EXPECT_NEAR(Position("Canvas/P0/Left").x, -250.0f + 0.99f * 270.0f, 1e-2f);
  EXPECT_TRUE(slider->finishedSlideIn);
}

TEST_F(SlidingBarsTest, ACopyOfALiveElementMovesItsOwnRectangle) {
  Steps(40);
  // The source is at rest on screen when it is copied. The copy has to bind to its own rectangle
  // and start hidden, or its slide would drag the original along.
  engine::SceneObject* copy = engine::Instantiate(*Find("Canvas/P0/Left"), Find("Canvas/P0"));
  ASSERT_NE(copy, nullptr);
  EXPECT_FLOAT_EQ(copy->GetComponent<engine::RectTransform>()->anchoredPosition.x, -250.0f);
  EXPECT_NEAR(Position("Canvas/P0/Left").x, -250.0f + 0.99f * 270.0f, 1e-2f) << "the original stays in";
  Steps(40);
  EXPECT_NEAR(copy->GetComponent<engine::RectTransform>()->anchoredPosition.x, -250.0f + 0.99f * 270.0f, 1e-2f);
}

TEST_F(SlidingBarsTest, APanelSwitchSlidesTheOldBarsOutAndTheNewPanelsBarsInAfresh) {
  auto* controller = Get<game::SceneController>("Canvas");
  auto* topClips = Get<engine::Animation>("Canvas/P0/TopBar");
  auto* bottomClips = Get<engine::Animation>("Canvas/P0/BottomBar");
  EXPECT_FLOAT_EQ(Position("Canvas/P0/TopBar").y, 150.0f) << "the top bar waits above the screen";
  EXPECT_FALSE(topClips->isPlaying());
  Steps(1);
  EXPECT_TRUE(topClips->IsPlaying("SwitchSceneSlideIn"));
  EXPECT_TRUE(bottomClips->IsPlaying("SwitchSceneBottomSlideIn"));
  Steps(40);

  // Switched off by hand so that the check after the switch proves the bar enables its player
  // itself.
  topClips->SetEnabled(false);
  controller->SwitchScene(1);
  EXPECT_TRUE(topClips->enabled()) << "the top bar switches its clip player on before playing";
  EXPECT_TRUE(topClips->IsPlaying("SwitchSceneSlideOut"));
  EXPECT_TRUE(bottomClips->IsPlaying("SwitchSceneBottomSlideOut"));
  EXPECT_FALSE(Get<AnimateFromEdge>("Canvas/P1/Right")->isActiveAndEnabled()) << "the hidden panel does not hear it";

  // Counted from the full shown end: the first step puts Left at 20, although it rested at 17.3,
  // and the last leaves it at -247.3.
  const std::vector<float> out = SlidePath(20.0f, -250.0f);
  for (std::size_t step = 0; step < out.size(); ++step) {
    Steps(1);
    ASSERT_NEAR(Position("Canvas/P0/Left").x, out[step], 1e-3f) << "step " << step + 1;
  }
  // The new panel appears some time after the bars are out, so this waits for it, for at most 3 s,
  // with the same step length as the slides.
  ASSERT_TRUE(t.engine().RunUntil([] { return Find("Canvas/P1")->activeSelf(); }, 3.0, kStep));
  EXPECT_FALSE(Find("Canvas/P0")->activeSelf());
  EXPECT_FLOAT_EQ(Position("Canvas/P1/Right").x, 250.0f);
  EXPECT_FLOAT_EQ(Position("Canvas/P1/Right").y, -12.0f);
  EXPECT_FLOAT_EQ(Position("Canvas/P1/Top").y, 150.0f);
  // Being deactivated does not move the element; it is put at its hidden end only when it is
  // enabled again.
  EXPECT_NEAR(Position("Canvas/P0/Left").x, out.back(), 1e-3f) << "the old panel's element stays out";

  Steps(1);  // the new panel's first frame starts its slide-in
  const std::vector<float> in = SlidePath(250.0f, -30.0f);
  for (std::size_t step = 0; step < in.size(); ++step) {
    Steps(1);
    ASSERT_NEAR(Position("Canvas/P1/Right").x, in[step], 1e-3f) << "step " << step + 1;
    ASSERT_NEAR(Position("Canvas/P1/Top").y, 150.0f + (-80.0f - 150.0f) * std::min(step * 0.03f, 1.0f), 1e-3f);
  }
  // The controller stays in its loading state for a while after the panel has appeared, so the
  // next switch waits until that has cleared.
  ASSERT_TRUE(t.engine().RunUntil([controller] { return !controller->loading; }, 3.0, kStep));

  controller->SwitchScene(0);
  ASSERT_TRUE(t.engine().RunUntil([] { return Find("Canvas/P0")->activeSelf(); }, 3.0, kStep));
  EXPECT_FLOAT_EQ(Position("Canvas/P0/Left").x, -250.0f) << "shown again: hidden first, then in afresh";
  EXPECT_FLOAT_EQ(Position("Canvas/P0/TopBar").y, 150.0f);
  // Enabling only places the bar above the screen; its clip starts with the panel's first frame.
  EXPECT_FALSE(topClips->isPlaying());
  Steps(1);
  EXPECT_TRUE(topClips->IsPlaying("SwitchSceneSlideIn"));
  EXPECT_TRUE(bottomClips->IsPlaying("SwitchSceneBottomSlideIn"));
}

TEST_F(SlidingBarsTest, SlideBoxRaisesOneSubPanelAndLowersOnlyThatOneUntilEnabledAnew) {
  Steps(1);  // the switcher has shown its start panel
  // From here the panels are swapped by hand, without the controller, so no "SlideOut" event and
  // no fade take part.
  Find("Canvas/P0")->SetActive(false);
  Find("Canvas/P1")->SetActive(true);
  auto* box = Get<game::SlideBox>("Canvas/P1/Box");
  auto* menu = Get<engine::Animator>("Canvas/P1/Box/Menu");
  auto* options = Get<engine::Animator>("Canvas/P1/Box/Options");
  EXPECT_EQ(box->activePanel, 0) << "sub-panel 0 rises when the box is enabled";
  EXPECT_TRUE(menu->enabled());
  EXPECT_TRUE(menu->IsInState("SlideUp"));
  EXPECT_FALSE(options->enabled()) << "the other animators are switched off";

  // While panel 0 counts as raised, the number passed does not matter: asking for 1 lowers 0 and
  // leaves 1 alone.
  box->SwitchSubPanel(1);
  EXPECT_TRUE(menu->IsInState("SlideDown")) << "the second call lowers the raised one";
  EXPECT_FALSE(options->enabled());
  // Moves SlideDown on from its start, so that a normalized time of 0 after the next call proves a
  // restart.
  Steps(30);
  box->SwitchSubPanel(1);
  EXPECT_TRUE(menu->IsInState("SlideDown"));
  EXPECT_FLOAT_EQ(menu->normalizedTime(), 0.0f) << "the third plays SlideDown again";
  EXPECT_FALSE(options->enabled()) << "and raises nothing";
  // Lowering keeps the record at 0, which is why further calls go on lowering the same panel.
  EXPECT_EQ(box->activePanel, 0);

  Find("Canvas/P1/Box")->SetActive(false);
  Find("Canvas/P1/Box")->SetActive(true);
  box->SwitchSubPanel(1);
  EXPECT_TRUE(menu->IsInState("SlideDown")) << "enabled anew: 0 rose again, so this lowers it";
  // Has to be set before the box is enabled again, because enabling is when the box decides
  // whether panel 0 rises.
  box->slideInOnStart = false;
  Find("Canvas/P1/Box")->SetActive(false);
  Find("Canvas/P1/Box")->SetActive(true);
  EXPECT_EQ(box->activePanel, -1);
  EXPECT_FALSE(menu->enabled());
  // With nothing raised (-1), the call raises the panel it names.
  box->SwitchSubPanel(1);
  EXPECT_EQ(box->activePanel, 1);
  EXPECT_TRUE(options->IsInState("SlideUp"));
}

TEST_F(SlidingBarsTest, SlideBoxShowsAtMostOneSidePanelAndRefusesNumbersOutsideTheList) {
  Steps(1);  // the switcher has shown its start panel
  Find("Canvas/P0")->SetActive(false);
  Find("Canvas/P1")->SetActive(true);
  auto* box = Get<game::SlideBox>("Canvas/P1/Box");
  // Draws the two side panels as a pair of characters: "L-" for only the left one, "-R" for only
  // the right one, "--" for none.
  auto shown = [] {
    return std::string(Find("Canvas/P1/Box/LeftSide")->activeSelf() ? "L" : "-") +
           (Find("Canvas/P1/Box/RightSide")->activeSelf() ? "R" : "-");
  };
  EXPECT_EQ(shown(), "--") << "every side panel hidden when enabled";
  EXPECT_EQ(box->activeSidePanel, -1);

  box->ShowSidePanel(1);
  EXPECT_EQ(shown(), "-R");
  // Switching shows the new panel and hides the one shown before, so the two are not seen
  // together.
  box->SwitchSidePanel(0);
  EXPECT_EQ(shown(), "L-");
  EXPECT_EQ(box->activeSidePanel, 0);
  box->ShowSidePanel(-1);
  EXPECT_EQ(shown(), "--");
  EXPECT_EQ(box->activeSidePanel, 0) << "-1 only hides";

  box->ShowSidePanel(1);
  {
    engine::LogCapture log;
    // The list has two entries, 0 and 1, so both 2 and 7 lie outside it. Each is reported in the
    // log by its number.
    box->HideSidePanel(2);
    box->ShowSidePanel(7);
    EXPECT_TRUE(log.Contains("no side panel 2"));
    EXPECT_TRUE(log.Contains("no side panel 7"));
  }
  EXPECT_EQ(shown(), "--") << "a number past the list still hides the others first";
  // A refused number does not replace the record, which still names the last panel really shown.
  EXPECT_EQ(box->activeSidePanel, 1);

  box->ShowSidePanel(0);
  box->HideSidePanel(0);
  EXPECT_EQ(shown(), "--");
  EXPECT_EQ(box->activeSidePanel, 0) << "hiding keeps the record";
  box->ShowSidePanel(1);
  box->HideAllSidePanels();
  EXPECT_EQ(shown(), "--");

  box->ShowSidePanel(1);
  // Panel 1 was shown just before, so the disabling itself has to hide it.
  Find("Canvas/P1/Box")->SetActive(false);
  EXPECT_EQ(shown(), "--") << "disabling hides the shown one";
}

// The Close state lasts 0.1 s and calls OnAnimEnd at its end. Three steps make 0.06 s, so the
// popup is still there; six make 0.12 s, past the event, and it is hidden.
TEST_F(SlidingBarsTest, AnimExitHidesItsObjectWhenTheClosingStateEnds) {
  Steps(3);
  EXPECT_TRUE(Find("Popup")->activeSelf());
  Steps(3);
  EXPECT_FALSE(Find("Popup")->activeSelf());
}

}  // namespace
