/*
 * Checks how a click travels from the simulated pointer through the button to its signal, and what
 * the signal does with its callers. Designer bindings and runtime listeners write to one shared
 * call log, so a test compares the exact order in which they ran. The driver presses and releases
 * at an element and reports whether the press landed there, which is a separate question from
 * whether the button accepted the click. Selection is read from the event system, which is shared
 * by all the elements of a scene.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

// Shared by the whole file because bound methods and captureless lambdas have no test object to
// write to. SetUp empties it, so no test sees the calls of the one before.
std::vector<std::string> gCalls;

/// A target for designer bindings.
class ClickLog : public engine::Component {
  TARMAC_COMPONENT(ClickLog)
 public:
  // A binding names its method by a string, so the method has to be described here under the same
  // name that Bind uses.
  static void Describe(engine::ClassBuilder<ClickLog>& c) { c.Method("Note", &ClickLog::Note); }
  void Note(int n) { gCalls.push_back("bound" + std::to_string(n)); }
};
TARMAC_REGISTER_COMPONENT(ClickLog, engine::Component)

engine::SignalBinding Bind(ClickLog& target, int arg) { return {&target, "Note", arg}; }

class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override { gCalls.clear(); }
  // The order of these members matters, since they are initialised from top to bottom: the element
  // needs the canvas, and both components need the element.
  tarmac::test::UiTestScene ui;
  engine::SceneObject& object = tarmac::test::UiTestScene::Element(ui.canvas, "Button");
  engine::Button& button = object.AddComponent<engine::Button>();
  ClickLog& log = object.AddComponent<ClickLog>();
  engine::UiDriver driver;
};

TEST_F(ButtonTest, BindingsRunBeforeRuntimeListenersAndRemovalKeepsTheRest) {
  button.onClick.bindings = {Bind(log, 1), Bind(log, 2)};
  button.onClick.AddListener([] { gCalls.push_back("a"); });
  auto b = button.onClick.AddListener([] { gCalls.push_back("b"); });
  button.onClick.AddListener([] { gCalls.push_back("c"); });

  ASSERT_TRUE(driver.Click(object));
  EXPECT_EQ(gCalls, (std::vector<std::string>{"bound1", "bound2", "a", "b", "c"}));

  gCalls.clear();
  button.onClick.RemoveListener(b);
  driver.Click(object);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"bound1", "bound2", "a", "c"}));

  gCalls.clear();
  // This drops the listeners added from code; the bindings set as data stay.
  button.onClick.RemoveAllListeners();
  driver.Click(object);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"bound1", "bound2"}));
}

TEST_F(ButtonTest, ListenersChangedDuringAClickTakeEffectAsTheyAreMade) {
  engine::Signal<>& click = button.onClick;
  // The first listener captures both handles by reference before they have a value. They are
  // filled in below, before the first click reads them.
  engine::Signal<>::Handle self = 0, later = 0;
  bool changed = false;
  click.AddListener([&] {
    gCalls.push_back("a");
    // Without this guard the nested Invoke would enter this listener again and again without end.
    if (changed) return;
    changed = true;
    click.RemoveListener(self);  // b, not yet run
    click.RemoveListener(later);
    click.AddListener([] { gCalls.push_back("d"); });
    click.Invoke();  // a nested run sees the same change
  });
  self = click.AddListener([] { gCalls.push_back("b"); });
  later = click.AddListener([] { gCalls.push_back("c"); });
  click.AddListener([&] { gCalls.push_back("e"); });
  EXPECT_EQ(click.listenerCount(), 4);

  ASSERT_TRUE(driver.Click(object));
  // The outer run logs a, then the nested run logs a and e, and the outer run ends with e. Removed
  // listeners are skipped at once in both runs, while d, added midway, waits for the next click.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a", "a", "e", "e"}));
  // Four listeners, less b and c, plus d.
  EXPECT_EQ(click.listenerCount(), 3);
  gCalls.clear();
  driver.Click(object);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a", "e", "d"}));
}

TEST(ButtonRules, UnusableButtonsIgnoreClicks) {
  engine::UiDriver driver;
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*make)(engine::SceneObject&, engine::Button&);
    bool landed;  // the press still reaches the (covered) button
  };
  const Case cases[] = {
      {"not interactable", [](engine::SceneObject&, engine::Button& b) { b.interactable = false; }, true},
      {"component disabled", [](engine::SceneObject&, engine::Button& b) { b.SetEnabled(false); }, true},
      {"group not interactable",
       [](engine::SceneObject& o, engine::Button&) { o.parent()->AddComponent<engine::CanvasGroup>().interactable = false; },
       true},
      {"object inactive", [](engine::SceneObject& o, engine::Button&) { o.SetActive(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own scene, so a disabled button or an added group can't affect the next
    // one.
    tarmac::test::UiTestScene scene;
    engine::SceneObject& o = tarmac::test::UiTestScene::Element(scene.canvas, "Button");
    auto& b = o.AddComponent<engine::Button>();
    int clicks = 0;
    b.onClick.AddListener([&] { ++clicks; });
    c.make(o, b);
    // The result tells where the press landed, not whether the button reacted: the first three
    // cases return true with no click counted. An inactive object can't be hit at all.
    EXPECT_EQ(driver.Click(o), c.landed);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(engine::EventSystem::currentSelectedGameObject(), nullptr);
  }
}

TEST_F(ButtonTest, AClickSelectsTheButtonBeforeItsListenersRun) {
  engine::SceneObject* selectedDuringClick = nullptr;
  button.onClick.AddListener([&] { selectedDuringClick = engine::EventSystem::currentSelectedGameObject(); });
  engine::SceneObject& other = tarmac::test::UiTestScene::Element(ui.canvas, "Other", {300, 0});
  other.AddComponent<engine::Button>();

  // Selecting the other button first gives the second click a selection to replace, so the value
  // seen by the listener must come from that click.
  driver.Click(other);
  ASSERT_EQ(engine::EventSystem::currentSelectedGameObject(), &other);
  driver.Click(object);
  EXPECT_EQ(selectedDuringClick, &object);

  // A press on plain background clears the selection.
  tarmac::test::UiTestScene::Element(ui.canvas, "Background", {-500, 0});
  driver.Click(*ui.canvas.FindChild("Background"));
  EXPECT_EQ(engine::EventSystem::currentSelectedGameObject(), nullptr);
}

TEST_F(ButtonTest, PressOnTheLabelClicksTheButtonAndAReleaseElsewhereDoesNot) {
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  engine::SceneObject& label = tarmac::test::UiTestScene::Element(object, "Label", {0, 0}, {80, 30});
  label.AddComponent<engine::Text>().text = "PLAY";

  // The label has no button of its own, so the click has to pass up to its parent.
  EXPECT_TRUE(driver.Click(label));
  EXPECT_EQ(clicks, 1);

  // Down on the button, up off it: a player sliding away cancels the click.
  driver.Press(object);
  // This point is near the upper right corner of the canvas, far from the button at its centre.
  engine::UiInput::Current().PointerMove({1900, 1000});
  driver.Release();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AButtonThatClosesItsOwnPanelStillCountsAsClicked) {
  engine::SceneObject& panel = tarmac::test::UiTestScene::Element(ui.canvas, "Panel", {0, 0}, {600, 600});
  engine::SceneObject& close = tarmac::test::UiTestScene::Element(panel, "Close");
  // The listener destroys the parent of the button while that button's click is still being
  // handled. Neither panel nor close may be used after the click, so the check below looks the
  // panel up by name.
  close.AddComponent<engine::Button>().onClick.AddListener([&] { engine::Destroy(&panel); });
  EXPECT_TRUE(driver.Click(close));
  EXPECT_EQ(ui.canvas.FindChild("Panel"), nullptr);
  EXPECT_TRUE(driver.Click(object));  // the button below is reachable again
}

TEST_F(ButtonTest, AThrowingListenerIsLoggedAndTheNextClickWorks) {
  engine::LogCapture logs;
  button.onClick.bindings = {Bind(log, 7)};
  button.onClick.AddListener([] { throw std::runtime_error("boom"); });
  driver.Click(object);
  EXPECT_TRUE(logs.Contains("boom"));
  driver.Click(object);
  // The binding runs before the listener that throws, so it is logged on both clicks. The second
  // entry shows that the exception left the signal usable.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"bound7", "bound7"}));
}

}  // namespace
