/*
 * Runs small UI and decoration components inside a test engine and checks what a player would see:
 * texts, fades, scroll positions, marker visibility and rotations. Most tests build a scene from
 * inline JSON through LoadText, which also runs the first frame, then call a component and step a
 * counted number of frames. The frame counts matter, because fades and scrolling advance by a set
 * amount per frame and the expected values are worked out from that. Saved amounts and settings
 * are written before the scene loads, so that the components find them when they start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/content/SceneLoader.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/SaveSystem.h"
#include "game/ui/ChangeSortingOrder.h"
#include "game/ui/InfoMessage.h"
#include "game/ui/New.h"
#include "game/ui/OffsetScroller.h"
#include "game/ui/RotateObject.h"
#include "game/ui/RotateObjects.h"
#include "game/ui/ScrollButton.h"
#include "game/ui/UI_Money.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::SceneObject;

/// A scene from content text, started with one frame.
bool LoadText(tarmac::test::TestEngine& t, const char* json) {
  // The loader below reads the JSON through this static, which a lambda can use without capturing
  // it. The assignment is separate from the declaration because a static initialiser runs once,
  // and later calls would otherwise load the first scene again.
  static const char* text = nullptr;
  text = json;
  // The loader is shared by the whole process, so the earlier one is kept and put back right after
  // the load, whether or not the load succeeded. Otherwise later loads would keep getting this
  // JSON.
  auto previous = engine::SceneManager::loader();
  engine::SceneManager::SetLoader([](const std::string& name, int index) {
    return engine::SceneLoader::LoadText(text, name, index, "Small.json");
  });
  const bool loaded = t.engine().LoadSceneNow("Small");
  engine::SceneManager::SetLoader(previous);
  // The first frame lets the components start before a test looks at them. A failed load skips it
  // and returns false, which callers turn into a fatal assertion.
  if (loaded) t.Frames(1);
  return loaded;
}

// The path runs from a root object down through its children, as in Toast/Line. TextAt uses the
// result without a null check, so its path must name an object that has a Text.
SceneObject* Find(const std::string& path) { return engine::SceneManager::activeScene()->Find(path); }
std::string TextAt(const std::string& path) { return Find(path)->GetComponent<engine::Text>()->text; }

TEST(UiMoneyTest, CountersShowTheirCurrencyGroupedAndRedrawOnEveryChange) {
  tarmac::test::TestEngine t;
  game::SaveSystem::AddMoney(1234567, true);
  game::SaveSystem::AddGold(2500, true);
  game::SaveSystem::AddXP(999, true);
  ASSERT_TRUE(LoadText(t, R"({ "objects": [
    { "name": "Money", "components": [ { "type": "Text", "text": "-" }, { "type": "UI_Money", "counterType": 0 } ] },
    { "name": "Gold", "components": [ { "type": "Text", "text": "-" }, { "type": "UI_Money", "counterType": 1 } ] },
    { "name": "XP", "components": [ { "type": "Text", "text": "-" }, { "type": "UI_Money", "counterType": 2 } ] },
    { "name": "Other", "components": [ { "type": "Text", "text": "-" }, { "type": "UI_Money", "counterType": 3 } ] } ] })"));
  EXPECT_EQ(TextAt("Money"), "1,234,567");
  EXPECT_EQ(TextAt("Gold"), "2,500");
  EXPECT_EQ(TextAt("XP"), "999");
  // Type 3 belongs to none of the three currencies, so the text keeps the dash that the scene gave
  // it.
  EXPECT_EQ(TextAt("Other"), "-");

  // No frame runs between these changes and the checks, so the redraw must happen inside the Add
  // calls. The amounts cross the grouping limit both ways: 1,234,567 - 1,234,000 leaves 567 with
  // no comma, and 999 + 1 becomes 1,000 with one.
  game::SaveSystem::AddMoney(-1234000);
  game::SaveSystem::AddGold(1000);
  game::SaveSystem::AddXP(1);
  EXPECT_EQ(TextAt("Money"), "567");
  EXPECT_EQ(TextAt("Gold"), "3,500");
  EXPECT_EQ(TextAt("XP"), "1,000");

  // A hidden counter no longer listens; shown again it catches up at once.
  Find("Gold")->SetActive(false);
  game::SaveSystem::AddGold(1);
  EXPECT_EQ(TextAt("Gold"), "3,500");
  Find("Gold")->SetActive(true);
  EXPECT_EQ(TextAt("Gold"), "3,501");
}

/// A toast over a message text of colour #FF8000.
class InfoMessageTest : public ::testing::Test {
 protected:
  // Line is written as active in the scene, so finding it hidden later shows that the toast itself
  // hid it at its start. The toast is fetched through the static instance, which also checks that
  // loading the scene registered it.
  void SetUp() override {
    ASSERT_TRUE(LoadText(t, R"({ "objects": [
      { "name": "Toast", "components": [ { "type": "InfoMessage", "message": "@Toast/Line#Text" } ],
        "children": [ { "name": "Line", "components": [ { "type": "Text", "color": "#FF8000FF" } ] } ] } ] })"));
    toast = game::InfoMessage::instance.get();
    ASSERT_NE(toast, nullptr);
    line = Find("Toast/Line");
  }
  float Alpha() const { return line->GetComponent<engine::Text>()->color.a; }

  tarmac::test::TestEngine t;
  // These two point into the loaded scene and own nothing, so they are valid only while that scene
  // is loaded.
  game::InfoMessage* toast = nullptr;
  SceneObject* line = nullptr;
};

TEST_F(InfoMessageTest, AMessageFadesInOverThirtyFramesOutOverThirtyAndHidesOnTheSixtyFirst) {
  EXPECT_FALSE(line->activeSelf()) << "the message is hidden before the first message";
  toast->ShowMessage("Saved");
  EXPECT_TRUE(line->activeSelf());
  EXPECT_EQ(line->GetComponent<engine::Text>()->text, "Saved");
  // A running phase adds 0.01 to timePassed per frame and is complete at 0.3. Fifteen frames give
  // 0.15 / 0.3 = 0.5, and thirty give full opacity with the fade-in flag still set.
  t.Frames(15);
  EXPECT_NEAR(Alpha(), 0.5f, 1e-4f);
  t.Frames(15);
  EXPECT_NEAR(Alpha(), 1.0f, 1e-4f);
  EXPECT_TRUE(toast->canFadeIn);
  t.Frames(1);  // frame 31: the fade-out's first step
  EXPECT_FALSE(toast->canFadeIn);
  EXPECT_TRUE(toast->canFadeOut);
  EXPECT_NEAR(Alpha(), 1.0f - 0.01f / 0.3f, 1e-4f);
  // With the step already taken this makes thirty: 1 - 0.30 / 0.3 = 0. The line is then fully
  // transparent but still active, and it takes one more frame to deactivate it and clear the flag.
  t.Frames(29);
  EXPECT_TRUE(line->activeSelf());
  EXPECT_NEAR(Alpha(), 0.0f, 1e-4f);
  t.Frames(1);
  EXPECT_FALSE(line->activeSelf());
  EXPECT_FALSE(toast->canFadeOut);
  // The fades may touch alpha alone, so the scene's red and green must survive them. Green 80 in
  // hexadecimal is 128, hence 128 / 255.
  const engine::Color shown = line->GetComponent<engine::Text>()->color;
  EXPECT_FLOAT_EQ(shown.r, 1.0f);
  EXPECT_NEAR(shown.g, 128.0f / 255.0f, 1e-4f);
}

TEST_F(InfoMessageTest, ShowingDuringTheFadeOutRunsBothPhasesOnTheOneCount) {
  toast->ShowMessage("One");
  t.Frames(40);  // ten frames into the fade-out
  ASSERT_TRUE(toast->canFadeOut);
  // A new message sets the fade-in flag without clearing the fade-out flag or resetting the count,
  // so both phases run on from 0.10.
  toast->ShowMessage("Two");
  EXPECT_TRUE(toast->canFadeIn);
  EXPECT_TRUE(toast->canFadeOut);
  t.Frames(1);
  // Both stepped: 0.10 + 0.02 on the shared count; the fade-out's colour is shown.
  EXPECT_NEAR(toast->timePassed, 0.12f, 1e-4f);
  EXPECT_NEAR(Alpha(), 1.0f - 0.12f / 0.3f, 1e-4f);
  t.Frames(10);  // the fade-in passes 0.3 first and hands over to a fade-out from 0
  EXPECT_FALSE(toast->canFadeIn);
  EXPECT_TRUE(toast->canFadeOut);
  // A complete fade-out takes 31 frames, thirty steps and the one that hides the line, so this is
  // enough wherever in the ten frames above the handover fell.
  t.Frames(31);
  EXPECT_FALSE(line->activeSelf());
}

TEST(ScrollButtonTest, TheFrameFactorIsTheLargestWholeMultipleOfTheFrameBelowOneSecond) {
  struct Case {
    float frame, factor;
  };
  // The multiple must stay strictly below one: 0.3 fits three times and gives 0.9, while 0.5 gives
  // 0.5 because twice 0.5 is already 1. Frames of one second or longer have no such multiple but
  // zero, and zero or negative frames give 0 too.
  for (const Case c : {Case{1.0f / 60.0f, 59.0f / 60.0f}, Case{0.3f, 0.9f}, Case{0.5f, 0.5f}, Case{0.25f, 0.75f},
                       Case{1.0f, 0.0f}, Case{2.0f, 0.0f}, Case{0.0f, 0.0f}, Case{-0.1f, 0.0f}}) {
    EXPECT_NEAR(game::ScrollButton::FrameFactor(c.frame), c.factor, 1e-5f) << c.frame;
  }
  // A frame of next to no time neither hangs nor moves a whole range.
  EXPECT_LT(game::ScrollButton::FrameFactor(1e-30f), 1.0001f);
}

/// Two horizontal lists, each twice as wide as its view, and the buttons' component.
class ScrollButtonListsTest : public ::testing::Test {
 protected:
  // A strip of 800 in a view of 400 leaves 400 units to scroll, so the normalized position has a
  // real range to move in. The order of scrollView sets the number passed to the buttons: 0 is A
  // and 1 is B.
  void SetUp() override {
    ASSERT_TRUE(LoadText(t, R"({ "objects": [
      { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ],
        "children": [
          { "name": "A", "components": [ { "type": "RectTransform", "sizeDelta": [400, 100] },
              { "type": "ScrollRect", "content": "@Canvas/A/Strip#RectTransform", "vertical": false } ],
            "children": [ { "name": "Strip", "components": [ { "type": "RectTransform", "sizeDelta": [800, 100] } ] } ] },
          { "name": "B", "components": [ { "type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [400, 100] },
              { "type": "ScrollRect", "content": "@Canvas/B/Strip#RectTransform", "vertical": false } ],
            "children": [ { "name": "Strip", "components": [ { "type": "RectTransform", "sizeDelta": [800, 100] } ] } ] },
          { "name": "Buttons", "components": [ { "type": "ScrollButton", "resetScrollToZeroOnStart": true,
              "scrollView": ["@Canvas/A#ScrollRect", "@Canvas/B#ScrollRect"] } ] } ] } ] })"));
    buttons = Find("Canvas/Buttons")->GetComponent<game::ScrollButton>();
    a = Find("Canvas/A")->GetComponent<engine::ScrollRect>();
    b = Find("Canvas/B")->GetComponent<engine::ScrollRect>();
  }
  tarmac::test::TestEngine t;
  game::ScrollButton* buttons = nullptr;
  engine::ScrollRect* a = nullptr;
  engine::ScrollRect* b = nullptr;
};

TEST_F(ScrollButtonListsTest, HoldingAButtonScrollsItsListUntilReleasedWithinTheListsLimits) {
  // A held button moves its list by 0.015 times the frame factor, which is 59/60 for a frame of
  // 1/60 second. That is 0.01475 a frame, so ten frames reach 0.1475.
  const float step = 0.015f * 59.0f / 60.0f;
  // B is put at the middle so that a button scrolling the wrong list, or both, would show.
  b->SetHorizontalNormalizedPosition(0.5f);
  buttons->PointerDownRight(0);
  t.Frames(10);
  EXPECT_NEAR(a->horizontalNormalizedPosition(), 10 * step, 1e-4f);
  EXPECT_FLOAT_EQ(b->horizontalNormalizedPosition(), 0.5f);
  buttons->PointerUpRight();
  t.Frames(10);
  EXPECT_NEAR(a->horizontalNormalizedPosition(), 10 * step, 1e-4f);

  buttons->PointerDownLeft(1);
  t.Frames(4);
  EXPECT_NEAR(b->horizontalNormalizedPosition(), 0.5f - 4 * step, 1e-4f);
  buttons->PointerUpLeft();
  buttons->PointerDownLeft(0);
  // A hundred frames would cover 1.475, about ten times the distance back, so the position must
  // stop at 0 and not go below.
  t.Frames(100);
  EXPECT_FLOAT_EQ(a->horizontalNormalizedPosition(), 0.0f);

  // A stopped clock moves nothing and holds nothing up.
  buttons->PointerDownRight(0);
  // Five frames at normal speed would have moved A by about 0.074 while the button is held. The
  // time scale is static, so it is set back to 1 before going on.
  engine::Time::SetTimeScale(0.0f);
  t.Frames(5);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_FLOAT_EQ(a->horizontalNormalizedPosition(), 0.0f);
  buttons->ResetScrollToZero();
  EXPECT_FLOAT_EQ(b->horizontalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollButtonListsTest, AButtonForAListThatIsNotThereStopsWithALogLine) {
  // The component has two lists, so index 5 is out of range. The press is dropped by clearing
  // pointerActive, and the first list does not move in its place.
  buttons->PointerDownRight(5);
  t.Frames(2);
  EXPECT_FALSE(buttons->pointerActive);
  EXPECT_FLOAT_EQ(a->horizontalNormalizedPosition(), 0.0f);
}

TEST(NewMarkerTest, AMarkerShowsInTheFirstTwoCountedStartsOfAListedVersion) {
  struct Case {
    const char* version;
    int versionNumber;
    bool shownFirst, shownSecond, shownThird;
  };
  const Case cases[] = {
      {"7", 7, true, true, false},
      {"8", 8, false, false, false},     // not listed
      {"1.2", 0, false, false, false},   // not a whole number: version 0, not listed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    tarmac::test::TestEngine t;
    engine::Settings::Set("version", c.version);
    bool shown[3] = {};
    // Loading the same scene three times in one engine stands for three starts, with the run count
    // kept in the save between them.
    for (bool& s : shown) {
      ASSERT_TRUE(LoadText(t, R"({ "objects": [
        { "name": "Counting", "components": [ { "type": "New", "inMenu": true, "versions": [5, 7] } ] },
        { "name": "Reading", "components": [ { "type": "New", "versions": [5, 7] } ] } ] })"));
      s = Find("Counting")->activeSelf();
      EXPECT_EQ(Find("Reading")->activeSelf(), s) << "a marker that only reads the count";
      EXPECT_EQ(Find("Counting")->GetComponent<game::New>()->version, c.versionNumber);
    }
    EXPECT_EQ(shown[0], c.shownFirst);
    EXPECT_EQ(shown[1], c.shownSecond);
    EXPECT_EQ(shown[2], c.shownThird);
    // The count is 3 and not 6, because the marker without inMenu reads the count but does not add
    // to it. Versions that are not listed are counted as well, even though their markers stay
    // hidden.
    EXPECT_EQ(game::SaveSystem::GetNumberOfRunsVersion(c.versionNumber), 3);
    // Settings are static, so the version set for this case must not reach the next case or other
    // tests.
    engine::Settings::Reset();
  }
}

TEST(DecorTest, SortingOrderScrollingTextureAndRotators) {
  tarmac::test::TestEngine t;
  t.engine().LoadEmptyScene();
  SceneObject& sign = t.engine().CreateObject("Sign");
  auto& renderer = sign.AddComponent<engine::MeshRenderer>();
  auto material = std::make_shared<engine::Material>();
  // The scroller moves y alone, so a non-zero x shows whether it keeps the offset the material
  // came with.
  material->SetMainTextureOffset({0.25f, 0.0f});
  renderer.sharedMaterials = {material};
  sign.AddComponent<game::ChangeSortingOrder>();
  auto& scroller = sign.AddComponent<game::OffsetScroller>();
  scroller.scrollSpeed = 0.5f;
  EXPECT_EQ(renderer.sortingOrder, 8);

  SceneObject& fan = t.engine().CreateObject("Fan");
  fan.AddComponent<game::RotateObject>();
  SceneObject& spinner = t.engine().CreateObject("Spinner");
  SceneObject& blade = t.engine().CreateObject("Blade");
  spinner.AddComponent<game::RotateObjects>().objects = {&blade.transform()};

  // Ninety frames of 1/30 second are about three seconds, so y reaches about 1.5 and is wrapped to
  // about 0.5. The expected value is worked out from the engine's clock and not from the frame
  // count.
  t.engine().RunFrames(90, 1.0 / 30.0);
  const float time = engine::Time::time();
  EXPECT_NEAR(material->mainTextureOffset().x, 0.25f, 1e-6f);
  const float y = time * 0.5f;
  EXPECT_NEAR(material->mainTextureOffset().y, y - std::floor(y), 1e-4f);

  // The fan turns 50 degrees a second about its own x axis at any frame rate; the blades 20
  // degrees a frame about their z axis, so twice as fast at twice the rate.
  struct Rate {
    int frames;
    double seconds;
    float fanTurn, bladeTurn;
  };
  // Both rates cover a tenth of a second. The fan turns 50 x 0.1 = 5 degrees in each, while the
  // blades turn 3 x 20 = 60 and 6 x 20 = 120.
  for (const Rate r : {Rate{3, 1.0 / 30.0, 5.0f, 60.0f}, Rate{6, 1.0 / 60.0, 5.0f, 120.0f}}) {
    const engine::Quaternion fanBefore = fan.transform().rotation();
    const engine::Vector3 fanAxis = fan.transform().right();
    const engine::Quaternion bladeBefore = blade.transform().rotation();
    const engine::Vector3 bladeAxis = blade.transform().forward();
    t.engine().RunFrames(r.frames, r.seconds);
    EXPECT_NEAR(engine::Quaternion::Angle(fanBefore, fan.transform().rotation()), r.fanTurn, 0.05f);
    // A rotation leaves its own axis where it was, so an unmoved right vector shows that the fan
    // turned about x. The forward vector does the same for the blade's z.
    EXPECT_NEAR(engine::Vector3::Angle(fanAxis, fan.transform().right()), 0.0f, 0.05f);
    EXPECT_NEAR(engine::Quaternion::Angle(bladeBefore, blade.transform().rotation()), r.bladeTurn, 0.05f);
    EXPECT_NEAR(engine::Vector3::Angle(bladeAxis, blade.transform().forward()), 0.0f, 0.05f);
  }
  // Disabling the scroller puts y back to 0 at once, without a frame, and leaves x alone.
  sign.GetComponent<game::OffsetScroller>()->SetEnabled(false);
  EXPECT_NEAR(material->mainTextureOffset().y, 0.0f, 1e-6f);
  EXPECT_NEAR(material->mainTextureOffset().x, 0.25f, 1e-6f);
}

}  // namespace
