/*
 * Checks the value rules of the slider, toggle, dropdown and input field, and which changes raise
 * an event. Each test builds one control in a scene of its own, records the events in a list and
 * changes the value both from code and through the simulated player. The two ways differ: code may
 * change a control at any time, while the player is held back when it is not interactable.
 * Comparing the whole event list also catches events that should not have been raised.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using tarmac::test::UiTestScene;

// Scene, driver, element and control are initialised in this order, and each later member may use
// the earlier ones: the element is placed on the canvas, and the control is added to the element.
template <class T>
struct Control {
  UiTestScene ui;
  engine::UiDriver driver;
  engine::SceneObject& object = UiTestScene::Element(ui.canvas, "Control", {0, 0}, {200, 40});
  T& control = object.AddComponent<T>();
};

TEST(SliderRules, ValuesAreClampedAndRoundedWithWholeNumbers) {
  struct Case {
    float min, max;
    bool whole;
    float set, expected;
  };
  // Halves round to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Clamping applies with
  // whole numbers too: 11 becomes 10.
  const Case cases[] = {
      {0, 1, false, 0.35f, 0.35f}, {0, 1, false, -0.5f, 0.0f}, {0, 1, false, 1.5f, 1.0f},
      {0, 10, true, 2.5f, 2.0f},   {0, 10, true, 3.5f, 4.0f},  {0, 10, true, 2.4f, 2.0f},
      {0, 10, true, 11.0f, 10.0f}, {-9, 9, true, -1.8f, -2.0f}, {0.35f, 0.7f, false, 0.1f, 0.35f},
  };
  Control<engine::Slider> s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    s.control.SetMinValue(c.min);
    s.control.SetMaxValue(c.max);
    s.control.SetWholeNumbers(c.whole);
    // The value is set last because one slider serves all the cases, and its range and rounding
    // must already be those of this case.
    s.control.SetValue(c.set);
    EXPECT_FLOAT_EQ(s.control.value(), c.expected);
  }
}

TEST(SliderRules, ValueChangedFiresOnRealChangesOnlyAlsoFromCode) {
  Control<engine::Slider> s;
  auto& slider = s.control;
  slider.SetMaxValue(10.0f);
  std::vector<float> events;
  slider.onValueChanged.AddListener([&](float v) { events.push_back(v); });

  slider.SetValue(4.0f);
  slider.SetValue(4.0f);   // no change
  slider.SetValue(12.0f);  // clamps to 10
  slider.SetValue(15.0f);  // still 10
  // This moves the value to 2 without an event, which is why no 2 appears in the list; the smaller
  // maximum then pulls it from 2 to 1 and does raise one.
  slider.SetValueWithoutNotify(2.0f);
  slider.SetMaxValue(1.0f);  // the range pulls the value down
  slider.SetValue(0.4f);
  slider.SetWholeNumbers(true);  // 0.4 rounds to 0
  engine::LogCapture logs;
  // NaN is refused with a log message, so the value stays 0 and no event follows.
  slider.SetValue(std::nanf(""));
  EXPECT_TRUE(logs.Contains("refuses"));
  EXPECT_EQ(events, (std::vector<float>{4.0f, 10.0f, 1.0f, 0.4f, 0.0f}));
  EXPECT_EQ(slider.value(), 0.0f);
}

TEST(SliderRules, ThePlayerSetsItOnlyWhenItIsUsable) {
  Control<engine::Slider> s;
  auto& slider = s.control;
  int events = 0;
  slider.onValueChanged.AddListener([&](float) { ++events; });

  EXPECT_TRUE(s.driver.SetSlider(slider, 0.35f));
  EXPECT_FLOAT_EQ(slider.value(), 0.35f);
  EXPECT_EQ(events, 1);

  slider.interactable = false;
  // The driver still returns true here, so its result does not show that the value changed.
  EXPECT_TRUE(s.driver.SetSlider(slider, 0.9f));
  EXPECT_FLOAT_EQ(slider.value(), 0.35f);

  // Dragging along it follows the pointer from the left end to the right end.
  slider.interactable = true;
  // The offsets count from the centre of the control, which is 200 wide. Four moves of 50
  // therefore add 0.25 each.
  s.driver.Drag(s.object, {-100, 0}, {100, 0}, 4);
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
  EXPECT_EQ(events, 1 + 5);  // the press at 0, then 0.25, 0.5, 0.75, 1
}

TEST(ToggleRules, ClickFlipsAndOnlyRealChangesFire) {
  Control<engine::Toggle> t;
  std::vector<bool> events;
  t.control.onValueChanged.AddListener([&](bool on) { events.push_back(on); });
  t.control.SetIsOn(true);  // already on
  t.driver.Click(t.object);
  t.driver.Click(t.object);
  // The value is now off without an event, so the ignored click below must leave it off; a flip
  // would turn it on and add a third event.
  t.control.SetIsOnWithoutNotify(false);
  t.control.interactable = false;
  t.driver.Click(t.object);
  EXPECT_EQ(events, (std::vector<bool>{false, true}));
  EXPECT_FALSE(t.control.isOn());
}

TEST(DropdownRules, ValueFollowsPicksAndChangesOnly) {
  Control<engine::Dropdown> d;
  auto& dropdown = d.control;
  dropdown.options = {"Off", "On"};
  auto& caption = UiTestScene::Element(d.object, "Label").AddComponent<engine::Text>();
  dropdown.captionText = &caption;
  std::vector<int> events;
  dropdown.onValueChanged.AddListener([&](int v) { events.push_back(v); });

  dropdown.SetValue(0);  // no change
  // With two options the last index is 1. Code gets clamped to it, whereas a pick of a missing
  // option by the player is logged and leaves the value alone.
  dropdown.SetValue(5);  // clamps to the last option
  EXPECT_EQ(dropdown.value(), 1);
  EXPECT_EQ(caption.text, "On");

  EXPECT_TRUE(d.driver.Choose(dropdown, 0));
  EXPECT_EQ(caption.text, "Off");
  EXPECT_FALSE(dropdown.expanded());
  EXPECT_TRUE(d.driver.Choose(dropdown, 0));  // the same pick: no event

  engine::LogCapture logs;
  EXPECT_TRUE(d.driver.Choose(dropdown, 7));
  EXPECT_TRUE(logs.Contains("has no option 7"));
  EXPECT_EQ(dropdown.value(), 0);

  dropdown.interactable = false;
  // A dropdown that is not interactable makes the driver report failure, unlike a missing option,
  // where it returned true.
  EXPECT_FALSE(d.driver.Choose(dropdown, 1));
  EXPECT_EQ(events, (std::vector<int>{1, 0}));
}

TEST(InputFieldRules, EndEditComesFromThePlayerOnly) {
  Control<engine::InputField> f;
  auto& field = f.control;
  std::vector<std::string> calls;
  field.onValueChanged.AddListener([&](const std::string& s) { calls.push_back("changed " + s); });
  // Like a name field: an empty edit is replaced by a generated name, which is no edit.
  field.onEndEdit.AddListener([&](const std::string& s) {
    calls.push_back("ended " + s);
    // Setting the text from code raises a change but no end of edit, so this listener does not
    // call itself.
    if (s.empty()) field.SetText("user1000");
  });

  field.SetText("Ana");
  // The same text again raises nothing.
  field.SetText("Ana");
  EXPECT_TRUE(f.driver.Type(field, "Bo"));
  EXPECT_TRUE(f.driver.Type(field, ""));
  EXPECT_EQ(calls, (std::vector<std::string>{"changed Ana", "changed Bo", "ended Bo", "changed ", "ended ",
                                             "changed user1000"}));

  calls.clear();
  field.interactable = false;
  EXPECT_FALSE(f.driver.Type(field, "Cy"));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(field.text(), "user1000");
}

}  // namespace
