/*
 * Checks what components read of touches, keys and axes from frame to frame. Two small reader
 * components turn each frame into a short string, so a whole run can be compared with one expected
 * value. The tests feed the input between frames and then let the engine run, and the readers see
 * the result in their frame callback. Input is reached through static calls, so what is set for
 * one scene or test has to be cleared before the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiInput.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::Touch;
using tarmac::test::UiTestScene;

/// Writes what it reads of the touches each frame: "<finger><phase letter><dx>" per touch.
class TouchReader : public engine::Component {
  TARMAC_COMPONENT(TouchReader)
 public:
  // One entry per frame; a frame without touches adds an empty string.
  std::vector<std::string> frames;
  void OnFrame() override {
    std::string line;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
      const Touch t = engine::Input::GetTouch(i);
      // The phase's number picks the letter, so the letters must stay in the order of the enum.
      static const char* kPhase = "BMSE";
      line += std::to_string(t.fingerId) + kPhase[static_cast<int>(t.phase)] +
              std::to_string(static_cast<int>(t.deltaPosition.x)) + " ";
    }
    frames.push_back(line);
  }
};
TARMAC_REGISTER_COMPONENT(TouchReader, engine::Component)

TEST(TouchInput, ThePointerAndExtraFingersAsComponentsReadThem) {
  UiTestScene ui;
  auto& reader = ui.canvas.AddComponent<TouchReader>();
  auto& area = UiTestScene::Element(ui.canvas, "Area", {0, 0}, {1920, 1080});
  engine::UiDriver driver;
  engine::UiInput& input = engine::UiInput::Current();

  // The click runs one frame itself, which reads the beginning. The two further frames read the
  // end and then nothing.
  driver.Click(area);  // down and up in one frame: seen beginning, then ending
  ui.t.Frames(2);
  EXPECT_EQ(reader.frames, (std::vector<std::string>{"0B0 ", "0E0 ", ""}));

  reader.frames.clear();
  driver.Press(area);
  // The press was at the centre, x = 960, so this is a move of 30. The press ran a frame of its
  // own, which is why finger 0 is already past its beginning when finger 1 starts.
  input.PointerMove({990, 540});
  input.FingerDown(1, {500, 500});
  ui.t.Frames(1);
  ui.t.Frames(1);
  input.FingerMove(1, {450, 500});
  // The pointer is finger 0, so this ends the touch begun by the press. In the same frame finger 1
  // reads a move of 450 - 500 = -50.
  input.FingerUp(0);
  ui.t.Frames(1);
  input.FingerUp(1);
  ui.t.Frames(2);
  EXPECT_EQ(reader.frames, (std::vector<std::string>{"0B0 ", "0M30 1B0 ", "0S0 1S0 ", "0E0 1M-50 ", "1E0 ", ""}));

  engine::LogCapture logs;
  // An index beyond the touches gives a touch with finger 0 and a log message.
  EXPECT_EQ(engine::Input::GetTouch(3).fingerId, 0);
  EXPECT_TRUE(logs.Contains("GetTouch(3)"));
}

TEST(TouchInput, ANewEngineStartsWithNoFingerDown) {
  {
    UiTestScene first;
    auto& area = UiTestScene::Element(first.canvas, "Area");
    // The finger is left down on purpose: the first scene goes away at the end of this block,
    // before the second is built.
    engine::UiDriver().Press(area);
    EXPECT_EQ(engine::Input::touchCount(), 1);
  }
  UiTestScene second;
  EXPECT_EQ(engine::Input::touchCount(), 0);
  auto& button = UiTestScene::Element(second.canvas, "Button");
  auto& reader = button.AddComponent<TouchReader>();
  EXPECT_TRUE(engine::UiDriver().Click(button));
  EXPECT_EQ(reader.frames, std::vector<std::string>{"0B0 "});
}

TEST(TouchInput, KeysAndAxesAsSet) {
  engine::Input::SetKey("Space", true);
  engine::Input::SetAxis("Horizontal", 3.0f);
  EXPECT_TRUE(engine::Input::GetKey("Space"));
  EXPECT_FALSE(engine::Input::GetKey("Return"));
  // The axis was set to 3 and reads 1, the upper end of its range; one that was never set reads 0.
  EXPECT_FLOAT_EQ(engine::Input::GetAxis("Horizontal"), 1.0f);
  EXPECT_FLOAT_EQ(engine::Input::GetAxis("Vertical"), 0.0f);
  engine::Input::Reset();
  EXPECT_FALSE(engine::Input::GetKey("Space"));
}

/// Writes what it reads of the key presses each frame: "S" Space went down, "a" any key did.
class KeyDownReader : public engine::Component {
  TARMAC_COMPONENT(KeyDownReader)
 public:
  std::string frames;
  /// Pressed from inside a frame.
  std::string pressDuringFrame;
  void OnFrame() override {
    frames += engine::Input::GetKeyDown("Space") ? "S" : "";
    frames += engine::Input::anyKeyDown() ? "a" : "";
    frames += "|";
    // The press comes after this frame's reads, so it shows up in the next frame. The exchange
    // empties the name, so the key is pressed once.
    if (!pressDuringFrame.empty()) engine::Input::SetKey(std::exchange(pressDuringFrame, ""), true);
  }
};
TARMAC_REGISTER_COMPONENT(KeyDownReader, engine::Component)

TEST(TouchInput, AKeyGoesDownInTheFirstFrameAfterItsPressOnly) {
  tarmac::test::TestEngine t;
  auto& reader = t.engine().CreateObject("Keys").AddComponent<KeyDownReader>();
  using engine::Input;
  const struct {
    const char* name;
    std::function<void()> between;  // before the first of three frames
    const char* seen;
  } cases[] = {
      {"nothing pressed", [] {}, "|||"},
      {"pressed and held", [] { Input::SetKey("Space", true); }, "Sa|||"},
      {"held on, pressed again", [] { Input::SetKey("Space", true); }, "|||"},
      {"let go and pressed in one go", [] { Input::SetKey("Space", false); Input::SetKey("Space", true); }, "Sa|||"},
      {"tapped between frames", [] { Input::SetKey("Space", false); Input::SetKey("Space", true);
                                     Input::SetKey("Space", false); }, "Sa|||"},
      {"another key", [] { Input::SetKey("Return", true); }, "a|||"},
      {"pressed inside a frame", [&reader] { reader.pressDuringFrame = "Tab"; }, "|a||"},
  };
  t.Frames(1);
  // The cases share one key state and depend on their order: pressing Space again gives nothing
  // because the case before left it down. Letting it go first makes the next press count, even
  // when all of it happens between two frames.
  for (const auto& c : cases) {
    reader.frames.clear();
    c.between();
    t.Frames(3);
    EXPECT_EQ(reader.frames, c.seen) << c.name;
  }
  // Return and Tab are still down from the last cases.
  Input::Reset();
  EXPECT_FALSE(Input::GetKey("Return"));
}

}  // namespace
