/*
 * Pins down the Helper functions with tables of input and expected result, covering text and
 * number parsing, colours, stage-based vehicle values, time texts and object searches. Most cases
 * are pure calls that need no setup. The stage calculators read saved stages, so PerformanceTest
 * installs an in-memory preference store for them, and the hierarchy searches run on a small Tree
 * built by hand. Many floats are compared exactly, so a change in the order of arithmetic can fail
 * a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Preferences.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"

namespace {

using game::Helper;

// The slot is the number after the first "savedindex-", with blanks and a "(Clone)" ending
// ignored. A missing marker, letters, or a number too large for an int give -1, which therefore
// means no slot.
TEST(Helper, GetIndexReadsTheSlotFromTheName) {
  const struct {
    const char* name;
    int slot;
  } rows[] = {
      {"Truck2_savedindex-3", 3},        {"Car_savedindex-12(Clone)", 12}, {"Car_savedindex-7 (Clone)", 7},
      {"Truck2", -1},                    {"Truck2(Clone)", -1},           {"x_savedindex-abc", -1},
      {"Car_savedindex--1", -1},         {"Car_savedindex-4savedindex-9", 4}, {"Car_savedindex- 5 ", 5},
      {"Car_savedindex-99999999999", -1},
  };
  for (const auto& row : rows) EXPECT_EQ(Helper::GetIndex(row.name), row.slot) << row.name;
}

// The whole text must be one number within int range, apart from blanks around it. Anything else
// gives 0 and is not clamped: 2147483647 reads as itself, one more reads as 0. A caller cannot
// tell a failed read from a real zero.
TEST(Helper, NumbersAndTexts) {
  const struct {
    const char* text;
    int value;
  } ints[] = {{"15", 15}, {"  15  ", 15}, {"-4", -4}, {"+4", 4}, {"1.5", 0}, {"abc", 0}, {"", 0},
              {"1,000", 0}, {"2147483647", 2147483647}, {"2147483648", 0}, {"- 4", 0}};
  for (const auto& row : ints) EXPECT_EQ(Helper::StringToInt(row.text), row.value) << '"' << row.text << '"';

  // The separator is matched as a whole string. A separator at the end yields an empty last piece,
  // and text without one comes back as a single piece.
  EXPECT_EQ(Helper::Explode("10 + 2 tickets", " + "), (std::vector<std::string>{"10", "2 tickets"}));
  EXPECT_EQ(Helper::Explode("a<->", "<->"), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(Helper::Explode("plain", ","), (std::vector<std::string>{"plain"}));

  // A space goes before each capital except one at the very start, so "ABC" becomes "A B C".
  const struct {
    const char* in;
    const char* out;
  } spaced[] = {{"FrontBumpers", "Front Bumpers"}, {"ABC", "A B C"}, {"roof", "roof"}, {"sideMirror", "side Mirror"}, {"", ""}};
  for (const auto& row : spaced) EXPECT_EQ(Helper::AddSpacesToUppercase(row.in), row.out);

  // Names are cased and matched letter by letter, whatever the locale; other bytes stay.
  const struct {
    const char* in;
    const char* lower;
    const char* upper;
  } cased[] = {{"Front_Bumpers", "front_bumpers", "FRONT_BUMPERS"},
               {"  Lights 2", "  lights 2", "  LIGHTS 2"},
               {"Rot\xC3\x96l", "rot\xC3\x96l", "ROT\xC3\x96L"},
               {"", "", ""}};
  for (const auto& row : cased) {
    EXPECT_EQ(Helper::Lower(row.in), row.lower) << '"' << row.in << '"';
    EXPECT_EQ(Helper::Upper(row.in), row.upper) << '"' << row.in << '"';
  }
  // A substring test that ignores case. An underscore inside the word breaks the match, and an
  // empty search text matches everything.
  EXPECT_TRUE(Helper::NameHas("Mat_BodyColor (Instance)", "bodycolor"));
  EXPECT_TRUE(Helper::NameHas("RANDOM", "random"));
  EXPECT_FALSE(Helper::NameHas("Rand_om", "random"));
  EXPECT_TRUE(Helper::NameHas("anything", ""));

  // "bumper" alone is not enough; the name must also hold "front" or "rear", in either order and
  // any case.
  for (const char* bumper : {"Front_Bumpers", "REARBUMPER", "bumper_front"})
    EXPECT_TRUE(Helper::IsFrontOrRearBumper(bumper)) << bumper;
  for (const char* other : {"Bumper", "Front_Fenders", "Spoilers", ""}) EXPECT_FALSE(Helper::IsFrontOrRearBumper(other)) << other;

  // Only a complete name is replaced, which is why "Trophy Truck" stays as it is.
  EXPECT_EQ(Helper::FilterAxleName("Trophy"), "Champion");
  EXPECT_EQ(Helper::FilterAxleName("SolidPro"), "Solid Master");
  EXPECT_EQ(Helper::FilterAxleName("Solid Pro"), "Solid Master");
  EXPECT_EQ(Helper::FilterAxleName("Trophy Truck"), "Trophy Truck");

  // "empty" anywhere in the part name wins over the group. Known groups give a fixed sprite name,
  // and an unknown group such as "Racks" falls back to the part name in lower case.
  const struct {
    const char* part;
    const char* group;
    const char* sprite;
  } sprites[] = {{"Empty", "FrontBumpers", "none"},     {"xEMPTYx", "Whatever", "none"},
                 {"Bumper_3", "FRONTBUMPERS", "FrontBumper"}, {"B", "RearBumpers", "RearBumper"},
                 {"S", "Spoilers", "Spoilers"},         {"M", "SideMirrors", "SideMirror"},
                 {"Seat_1", "InteriorSeats", "Seat"},    {"Roof_Rack", "Racks", "roof_rack"}};
  for (const auto& row : sprites) EXPECT_EQ(Helper::PartSpriteName(row.part, row.group, "Truck1"), row.sprite);
}

TEST(Helper, ColourTextBothWays) {
  // Channels are cut, not rounded: 0.5 * 255 = 127.5 becomes 127, written 7F. Alpha appears only
  // on request, here 0.2 * 255 = 51, written 33.
  EXPECT_EQ(Helper::ColorToString({1.0f, 0.5f, 0.0f, 0.2f}), "#FF7F00");
  EXPECT_EQ(Helper::ColorToString({1.0f, 0.5f, 0.0f, 0.2f}, true), "#FF7F0033");
  EXPECT_EQ(Helper::ColorToString(engine::Color::white()), "#FFFFFF");
  EXPECT_EQ(Helper::ColorToString({2.0f, -1.0f, NAN, 1.0f}, true), "#FF0000FF") << "clamped; NaN reads 0";

  const engine::Color orange = Helper::StringToColor("#FF7F0033");
  EXPECT_EQ(orange.r, 1.0f);
  // Reads back as 127/255 and not 0.5, so a colour can lose precision through text, while the text
  // itself survives a round trip.
  EXPECT_EQ(orange.g, 127.0f / 255.0f);
  EXPECT_EQ(orange.b, 0.0f);
  EXPECT_EQ(orange.a, 51.0f / 255.0f);
  // The second argument supplies the alpha when the text has none.
  EXPECT_EQ(Helper::StringToColor("#FFFFFF", 0.5f), (engine::Color{1.0f, 1.0f, 1.0f, 0.5f}));
  EXPECT_EQ(Helper::StringToColor("#ff7f00").g, 127.0f / 255.0f);
  EXPECT_EQ(Helper::StringToColor("#F00"), engine::Color::red());

  // Covers empty text, a missing "#", a wrong digit count and letters that are not hex digits. The
  // loud form logs and returns white, so white alone does not prove a successful read.
  for (const char* bad : {"", "FF7F00", "#FF7F0", "#GG0000"}) {
    engine::LogCapture log;
    EXPECT_EQ(Helper::StringToColor(bad), engine::Color::white()) << bad;
    EXPECT_TRUE(log.Contains("is not colour text")) << bad;
    // The quiet form leaves the colour it was given and says nothing.
    log.Clear();
    engine::Color kept = engine::Color::red();
    EXPECT_FALSE(Helper::TryStringToColor(bad, kept)) << bad;
    EXPECT_EQ(kept, engine::Color::red()) << bad;
    EXPECT_TRUE(log.lines().empty()) << bad;
  }
  engine::Color read;
  EXPECT_TRUE(Helper::TryStringToColor("#FF7F0033", read));
  EXPECT_EQ(read, orange);
  // Every colour text written reads back to the same text.
  for (const char* text : {"#000000", "#12AB9F", "#FFFFFF", "#7F7F7F"})
    EXPECT_EQ(Helper::ColorToString(Helper::StringToColor(text)), text);
}

// A random look's paint draws its hue, then its value, with every compiler.
TEST(Helper, RandomPaintDrawsHueThenValue) {
  engine::Random::Seed(7);
  const std::string paint = Helper::RandomPaintColor();
  // The same seed replays the same draws. Hue and value are drawn in separate statements because
  // C++ leaves the order of evaluating function arguments open.
  engine::Random::Seed(7);
  const float hue = engine::Random::Range(0.0f, 1.0f);
  const float value = engine::Random::Range(0.5f, 1.0f);
  EXPECT_EQ(paint, Helper::ColorToString(engine::Color::HSVToRGB(hue, 1.0f, value)));
  // Seven characters are "#" and six digits, so no alpha is written.
  EXPECT_EQ(paint.size(), 7u);
}

TEST(Helper, MoneyToGold) {
  // A hundred money make one gold, cut toward zero: 1999 gives 19, and -250 gives -2, not -3.
  const int rows[][2] = {{750, 7}, {1999, 19}, {99, 0}, {-250, -2}, {0, 0}};
  for (const auto& row : rows) EXPECT_EQ(Helper::MoneyToGold(row[0]), row[1]) << row[0];
}

/// Power stages of slot 0 in an in-memory store.
class PerformanceTest : public ::testing::Test {
 protected:
  // The store belongs to the fixture and is only lent out as the current one; TearDown withdraws
  // it before the member is destroyed.
  void SetUp() override { engine::Preferences::SetCurrent(&store_); }
  void TearDown() override { engine::Preferences::SetCurrent(nullptr); }
  // Writes one key per entry, counting stages from 0. Keys beyond the end of the list keep their
  // earlier values.
  void Stages(std::vector<int> stages) {
    for (std::size_t p = 0; p < stages.size(); ++p) store_.SetInt("owned_vehicle_0_stage" + std::to_string(p), stages[p]);
  }

 private:
  engine::Preferences store_{":memory:"};
};

TEST_F(PerformanceTest, CalculatorsFromStages) {
  // Four stages split the range of 30 into steps of 7.5, so stage 2 gives 180 + 15 = 195. With the
  // limits swapped the step is still 7.5, but counting starts at 210 and stage 4 gives 240.
  const float speeds[] = {180.0f, 187.5f, 195.0f, 202.5f, 210.0f};
  for (int stage = 0; stage <= 4; ++stage) {
    Stages({stage, 0, 0, 0, 0, 0});
    EXPECT_EQ(Helper::CalculateMaxSpeed(0, 180, 210), speeds[stage]) << stage;
    EXPECT_EQ(Helper::CalculateMaxSpeed(0, 210, 180), 7.5f * stage + 210.0f) << "the range is taken as its size";
  }
  Stages({1, 2, 0, 0, 0, 0});
  EXPECT_EQ(Helper::CalculatePower(0, 100, 200), 124.75f);
  // Mostly different stage values, so reading the wrong one tends to show. Acceleration gives 10 +
  // 3 * 5 = 25, handling 1 + 2 * 0.25 = 1.5, and grip and brakes 1 + 1 * 0.25 = 1.25.
  Stages({0, 3, 2, 1, 3, 4});
  EXPECT_EQ(Helper::CalculateAcceleration(0, 10, 30), 25.0f);
  EXPECT_EQ(Helper::CalculateHandling(0, 1.0f, 2.0f), 1.5f);
  EXPECT_EQ(Helper::CalculateGrip(0, 1.0f, 2.0f), 1.25f);
  EXPECT_EQ(Helper::CalculateBrakes(0, 1.0f, 2.0f), 1.25f);
  EXPECT_EQ(Helper::CalculateDurability(0, 0.0f, 0.1f), 0.1f / 4.0f * 4.0f);
  // Upgrades lower the weight, here to 1000 - 2 * 3 = 994.
  EXPECT_EQ(Helper::CalculateWeight(0, 1000, 1010), 1000.0f - 2.0f * 3.0f) << "whole steps: 10 div 4 = 2";
  EXPECT_EQ(Helper::CalculateWeight(0, 1000, 1010, 0), 1000.0f) << "no stages: a step of 0";
  // Handling divides floats, so zero stages give infinity instead of the zero step that the weight
  // uses.
  EXPECT_TRUE(std::isinf(Helper::CalculateHandling(0, 1.0f, 2.0f, 0)));
}

TEST(Helper, SliderLimits) {
  // These limits work in fifths and count stage 0 as one step: stage 1 gives 10 + 2 * 2 = 14.
  EXPECT_EQ(Helper::CalculateMaxStageValue(0, 10.0f, 20.0f, 1), 10.0f / 5.0f * 2.0f + 10.0f);
  EXPECT_EQ(Helper::CalculateMinSize(0, 18.0f, 15.0f, 0), 18.0f - 3.0f / 5.0f * 1.0f);
  // Stage 4 is the fifth and last step, so the result lands exactly on the far limit.
  EXPECT_EQ(Helper::CalculateMin(0.5f, 0.0f, 4), 0.0f);
  EXPECT_EQ(Helper::CalculateRimSizeMin(0, 18.9f, 99.0f, 1), 18 - 7) << "trunc(18.9) - trunc(18.9 / 5 * 2)";
  // The start is cut to a whole number and loses 1000 per step: 35000 - 3 * 1000 = 32000.
  EXPECT_EQ(Helper::CalculateSpringForceMin(0, 35000.7f, 0.0f, 2), 32000);
  EXPECT_EQ(Helper::CalculateDampingMin(3000, 250, 1), 2500);
  EXPECT_EQ(Helper::CalculateDampingMax(3000, 250, 1), 3500);
  EXPECT_EQ(Helper::CalculateDampingMax(2147483000, 1000, 0), -2147483296) << "wraps as 32-bit";
  EXPECT_EQ(Helper::CalculateSpringForceMin(0, 1e20f, 0.0f, 0), 2147483647 - 1000) << "huge start saturates";
}

TEST(Helper, TimeTexts) {
  // The two forms differ only in the mark before the hundredths. Minutes are not turned into
  // hours, so 3605.25 s reads 60:05, and 59.999 s is cut to 99 hundredths instead of rounding up
  // to a minute. A negative time carries its sign on both seconds and hundredths.
  const struct {
    float seconds;
    const char* time;
    const char* clock;
  } rows[] = {
      {75.5f, "01:15:50", "01:15.50"},   {3605.25f, "60:05:25", "60:05.25"}, {59.999f, "00:59:99", "00:59.99"},
      {0.0f, "00:00:00", "00:00.00"},    {-5.5f, "00:-05:-50", "00:-05.-50"}, {600.0f, "10:00:00", "10:00.00"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Helper::FormatTime(row.seconds), row.time) << row.seconds;
    EXPECT_EQ(Helper::FormatSeconds(row.seconds), row.clock) << row.seconds;
  }
  EXPECT_EQ(Helper::FormatTime(NAN), "00:00:00");
}

/// Root
///   A
///     StartPosition (deep)
///       wheelFL
///   StartPosition (direct)
///   wheels
///     wheelRR
struct Tree {
  // The root owns the whole tree through its children; the pointers below only borrow from it and
  // are valid as long as it is.
  engine::SceneObject root{"Root"};
  engine::SceneObject* a;
  engine::SceneObject* deep;
  engine::SceneObject* wheelFL;
  engine::SceneObject* direct;
  engine::SceneObject* wheels;
  engine::SceneObject* wheelRR;
  Tree() {
    a = &root.AddChild(std::make_unique<engine::SceneObject>("A"));
    deep = &a->AddChild(std::make_unique<engine::SceneObject>("StartPosition"));
    wheelFL = &deep->AddChild(std::make_unique<engine::SceneObject>("wheelFL"));
    direct = &root.AddChild(std::make_unique<engine::SceneObject>("StartPosition"));
    wheels = &root.AddChild(std::make_unique<engine::SceneObject>("wheels"));
    wheelRR = &wheels->AddChild(std::make_unique<engine::SceneObject>("wheelRR"));
    // Switched off so that the searches have to find objects at and below an inactive one as well.
    wheels->SetActive(false);
  }
};

TEST(Helper, HierarchySearches) {
  Tree t;
  // A comes first and holds a StartPosition of its own, so a plain depth-first search would return
  // the deep one.
  EXPECT_EQ(Helper::GetChild(&t.root, "StartPosition"), t.direct) << "a direct child wins";
  EXPECT_EQ(Helper::GetChild(t.a, "StartPosition"), t.deep);
  EXPECT_EQ(Helper::GetChild(&t.root, "wheelRR"), t.wheelRR);
  EXPECT_EQ(Helper::GetChild(&t.root, "missing"), nullptr);
  EXPECT_EQ(Helper::GetChild(nullptr, "A"), nullptr);

  // Results come parent before child, in child order. The third argument matches part of the name,
  // and the static list keeps the latest result.
  const auto wheels = Helper::GetChildren(&t.root, "wheel", true);
  EXPECT_EQ(wheels, (std::vector<engine::SceneObject*>{t.wheelFL, t.wheels, t.wheelRR}));
  EXPECT_EQ(Helper::list.size(), 3u);
  EXPECT_EQ(Helper::GetChildren(&t.root, "StartPosition"), (std::vector<engine::SceneObject*>{t.deep, t.direct}));
  // The fourth argument takes every descendant whatever its name, but not the starting object.
  EXPECT_EQ(Helper::GetChildren(&t.root, "", false, true),
            (std::vector<engine::SceneObject*>{t.a, t.deep, t.wheelFL, t.direct, t.wheels, t.wheelRR}));
  EXPECT_EQ(Helper::GetChildren(&t.root, "x", true, true).size(), 0u) << "contains wins over all";
  EXPECT_TRUE(Helper::GetChildren(nullptr, "A").empty());

  std::vector<std::string> visited;
  // Unlike GetChildren, the walk visits the starting object too, before its children. With a null
  // start the callback must not run at all.
  Helper::RunOnChildrenRecursive(&t.root, [&](engine::SceneObject& o) { visited.push_back(o.name()); });
  EXPECT_EQ(visited, (std::vector<std::string>{"Root", "A", "StartPosition", "wheelFL", "StartPosition", "wheels", "wheelRR"}));
  Helper::RunOnChildrenRecursive(nullptr, [&](engine::SceneObject&) { FAIL(); });
}

}  // namespace
