/*
 * Checks the small developer scripts, first as plain code and then as components loaded from scene
 * text. The ValueRange and Script2 tests call their functions directly with tables of inputs and
 * need no engine. The DeveloperScripts fixture loads one object carrying all the components, runs
 * a frame so that they have started, and hands the tests a pointer to that object. Script1's slow
 * motion works on the shared time scale and the static canSlowMotion flag, so the fixture puts the
 * scale back after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Project.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/devtools/ClearPreviousGame.h"
#include "game/devtools/Script1.h"
#include "game/devtools/Script2.h"
#include "game/devtools/Script3.h"
#include "game/devtools/ValueRange.h"
#include "game/devtools/ValueRangeExamples.h"
#include "game/driving/SlowMotionController.h"
#include "tests/support/TestEngine.h"

namespace {

using game::ValueRange;
using game::ValueRangeCompareMethod;

TEST(ValueRange, EachMethodTestsValuesAndAnglesAsItSays) {
  struct Case {
    ValueRangeCompareMethod method;
    float value;
    bool valid;
    bool validAngle;
  };
  // The range -45 to 45 with 45 as its exact value (the defaults).
  const std::vector<Case> cases = {
      {ValueRangeCompareMethod::ValueInsideRange, 0, true, true},
      {ValueRangeCompareMethod::ValueInsideRange, 45, true, true},
      {ValueRangeCompareMethod::ValueInsideRange, -45, true, true},
      {ValueRangeCompareMethod::ValueInsideRange, 46, false, false},
      // 350 degrees is -10 from 0; 315 is -45 and still inside.
      {ValueRangeCompareMethod::ValueInsideRange, 350, false, true},
      {ValueRangeCompareMethod::ValueInsideRange, 315, false, true},
      {ValueRangeCompareMethod::ValueInsideRange, -340, false, true},
      {ValueRangeCompareMethod::ValueOutsideRange, 90, true, true},
      {ValueRangeCompareMethod::ValueOutsideRange, 45, false, false},
      {ValueRangeCompareMethod::ValueOutsideRange, 350, true, false},
      {ValueRangeCompareMethod::ExactValue, 45, true, true},
      {ValueRangeCompareMethod::ExactValue, 405, false, false},
      {ValueRangeCompareMethod::ExactValue, 44.99f, false, false},
  };
  // Each value is tested twice, as a plain number and as an angle. For the range tests an angle is
  // first brought to -180 to 180, so 350 becomes -10 and -340 becomes 20, both inside -45 to 45.
  // ExactValue does not do this: 405 is 45 plus a full turn and still fails.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + " with " + std::to_string(c.value));
    ValueRange range;
    range.CompareMethod = c.method;
    EXPECT_EQ(range.IsValid(c.value), c.valid);
    EXPECT_EQ(range.IsValidAngle(c.value), c.validAngle);
  }
}

TEST(Script2, CsvLinesSplitIntoEmptyQuotedAndPlainFields) {
  struct Case {
    std::string line;
    std::vector<std::string> fields;
  };
  // A comma at the start yields an empty first field, but one at the end adds nothing: ",a" gives
  // two fields and "a," gives one. The outer quotes are dropped, while doubled quotes inside stay
  // doubled at this stage.
  const std::vector<Case> cases = {
      {"a,b,c", {"a", "b", "c"}},
      {"a,,c", {"a", "", "c"}},
      {",a", {"", "a"}},
      {"a,", {"a"}},
      {"", {}},
      {R"("x, y",z)", {"x, y", "z"}},
      {R"("say ""hi""",2)", {R"(say ""hi"")", "2"}},
      {R"("""a")", {R"(""a)"}},
      {R"("a"")", {"a", "\""}},
      {R"("",x)", {R"("")", "x"}},
      {"a\r", {"a", ""}},
      {"plain \"quote\" inside,1", {"plain \"quote\" inside", "1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(game::Script2::SplitCsvLine(c.line), c.fields) << c.line;
}

TEST(Script2, AGridHasASpareColumnAndRowAndItsDebugTextSkipsThem) {
  // The grid is indexed column first, then row. Unlike the line splitter it turns doubled quotes
  // into single ones, and a short line such as "solo" is filled up with empty cells to the widest
  // line.
  const auto grid = game::Script2::SplitCsvGrid("name,price\n\"Big \"\"Red\"\"\",100\nsolo");
  ASSERT_EQ(grid.size(), 3u);     // two columns and the spare
  ASSERT_EQ(grid[0].size(), 4u);  // three lines and the spare
  EXPECT_EQ(grid[0][1], "Big \"Red\"");
  EXPECT_EQ(grid[1][1], "100");
  EXPECT_EQ(grid[0][2], "solo");
  EXPECT_EQ(grid[1][2], "");
  engine::LogCapture log;
  EXPECT_EQ(game::Script2::DebugOutputGrid(grid), "name|price|\nBig \"Red\"|100|\nsolo||\n");
  EXPECT_TRUE(log.Contains("Big \"Red\"|100|"));
}

/// The scripts on a scene from content text, as designers would place them.
class DeveloperScripts : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string scene = R"({ "objects": [
      { "name": "Scripts", "components": [ { "type": "Script1", "globalVar": true }, { "type": "Script2" },
          { "type": "Script3", "CustomName": "from content", "CustomIntArray": [7, 8] },
          { "type": "NewBehaviourScript" }, { "type": "TestCompression" }, { "type": "ClearPreviousGame", "version": 3 },
          { "type": "SlowMotionController" },
          { "type": "ValueRangeExamples", "currentViewAngleOffset": 350,
            "VisibilityZone": { "Name": "View", "MinValue": -30, "MaxValue": 30 },
            "ValidAttackAngles": [ { "CompareMethod": "ValueOutsideRange" }, { "CompareMethod": "ExactValue", "ExactValue": 10 } ],
            "GearChangeThresholds": [ { "MinValue": 0, "MaxValue": 60 }, { "MinValue": 60, "MaxValue": 130 } ] } ] } ] })";
    ASSERT_TRUE(t.LoadSceneText(scene, "Scripts"));
    // Runs the components' start before a test looks at them.
    t.Frames(1);
    scripts = engine::SceneManager::activeScene()->Find("Scripts");
  }
  // The time scale is global to the process, so a test that stops halfway must not slow the ones
  // after it.
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }

  tarmac::test::TestEngine t;
  // Owned by the loaded scene, not by the fixture; valid only while that scene is.
  engine::SceneObject* scripts = nullptr;
};

TEST_F(DeveloperScripts, ContentSetsTheirFieldsAndTheRangeExampleRunsAtStart) {
  EXPECT_EQ(scripts->GetComponent<game::ClearPreviousGame>()->version, 3);
  const auto* examples = scripts->GetComponent<game::ValueRangeExamples>();
  EXPECT_EQ(examples->VisibilityZone.Name, "View");
  EXPECT_EQ(examples->VisibilityZone.MaxValue, 30.0f);
  // The content does not mention MinLimit or currentSpeed, so these two show that fields left out
  // keep their own values beside those that are set.
  EXPECT_EQ(examples->VisibilityZone.MinLimit, -90.0f);
  EXPECT_EQ(examples->currentSpeed, 120.0f);
  ASSERT_EQ(examples->ValidAttackAngles.size(), 2u);
  EXPECT_EQ(examples->ValidAttackAngles[0].CompareMethod, ValueRangeCompareMethod::ValueOutsideRange);
  EXPECT_EQ(examples->ValidAttackAngles[1].ExactValue, 10.0f);
  // The second threshold runs from 60 to 130, and 120 lies in it.
  EXPECT_TRUE(examples->GearChangeThresholds[1].IsValid(examples->currentSpeed));
}

TEST_F(DeveloperScripts, Script1AndScript3RoutinesDoWhatTheySay) {
  auto* one = scripts->GetComponent<game::Script1>();
  // The pairs stand on both sides of each edge: 1 and 9 give 5, while 0 and 10 give 0. With
  // globalVar off even 5, well inside, gives 0.
  for (auto [b, expected] : std::vector<std::pair<int, int>>{{0, 0}, {1, 5}, {9, 5}, {10, 0}, {-3, 0}})
    EXPECT_EQ(one->AnotherFunction(b), expected) << b;
  EXPECT_TRUE(one->CheckFunction());
  one->globalVar = false;
  EXPECT_EQ(one->AnotherFunction(5), 0);
  EXPECT_FALSE(one->CheckFunction());

  engine::LogCapture log;
  one->DoSomething();
  EXPECT_EQ(log.Count("Do Something Method"), 10);
  const engine::Color odd{0.1f, 0.25f, 1.0f / 3.0f, 0.5f};
  // Compared exactly: the 16 bytes hold four floats of 4 bytes, so even a third comes back bit for
  // bit, which one byte per channel could not do.
  EXPECT_EQ(game::Script1::FromBytes(game::Script1::ToBytes(odd)), odd);
  EXPECT_EQ(game::Script1::ToBytes(engine::Color::red()).size(), 16u);
  one->Serialize(odd);

  // Two seconds of "slow motion" at scale 1: the game speed stays, the queue is held.
  one->SlowMotionNothing();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(game::SlowMotionController::canSlowMotion);
  // Just past the two seconds, so the flag has been released by now.
  t.Seconds(2.1);
  EXPECT_TRUE(game::SlowMotionController::canSlowMotion);

  auto* three = scripts->GetComponent<game::Script3>();
  // A second Script3 on the same object, added by code and so without the content's values;
  // whatever it holds after the next call came from the first.
  auto& other = scripts->AddComponent<game::Script3>();
  other.DoSomething(*three);
  EXPECT_EQ(other.CustomName, "from content");
  EXPECT_EQ(other.CustomIntArray, (std::vector<int>{7, 8}));
  other.ReflectionData();
  // The opposite direction to DoSomething: this call writes to its argument, so the first
  // component loses its content values.
  other.DoSomethingElse(*three);
  EXPECT_EQ(three->CustomName, "This is a custom object");
  EXPECT_EQ(three->CustomIntArray, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
