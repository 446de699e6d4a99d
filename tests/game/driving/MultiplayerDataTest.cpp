/*
 * Checks the JSON text of a recorded drive and whether a record can be raced. ToJson is compared
 * with literal text and then read back through FromJson, which must restore each float exactly.
 * FromJson judges syntax, types, number ranges and size, while IsRaceable judges the position
 * lists, so a text can be read without fault and still give no race.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <limits>
#include <random>

#include "game/driving/MultiplayerData.h"

namespace {

using game::MultiplayerData;

// Comparing bytes tells -0.0 from 0.0, which the == operator treats as equal.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(MultiplayerDataJson, WritesTheCompactFormByteForByte) {
  EXPECT_EQ(MultiplayerData().ToJson(),
            R"({"username":"","vehicle":0,"map":0,"bodyColor":"","wrap":0,"positionX":[],"positionY":[],"positionZ":[]})");

  MultiplayerData record;
  // The quotes, the backslash and the line break each need an escape in JSON.
  record.username = "ann \"the\\fast\"\n";
  record.vehicle = 2;
  record.map = -1;
  record.bodyColor = "#FF0000";
  record.wrap = 3;
  record.AddSample({0.1f, 1.5f, -2.0f});
  record.AddSample({100.25f, 0.0f, 3e-5f});
  // One third is written as 0.33333334, which is enough digits to read the same float back.
  // Negative zero keeps its sign as -0.0, while 0.0f is written as a plain 0.
  record.AddSample({1.0f / 3.0f, 1e10f, -0.0f});
  EXPECT_EQ(record.ToJson(),
            R"({"username":"ann \"the\\fast\"\n","vehicle":2,"map":-1,"bodyColor":"#FF0000","wrap":3,)"
            R"("positionX":[0.1,100.25,0.33333334],"positionY":[1.5,0,1e+10],"positionZ":[-2,3e-05,-0.0]})");
}

TEST(MultiplayerDataJson, EveryFloatRoundTripsBitForBit) {
  // The fixed values are the edges: the largest and smallest normal floats, the smallest
  // subnormal, both zeros, and 16777216, from where a float can no longer hold each whole number.
  std::vector<float> values = {0.1f,    1.0f / 3.0f, FLT_MAX, -FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(),
                               -0.0f,   0.0f,        16777215.0f, 16777216.0f, 1e-38f, 8.589973e9f, 2.0f / 3.0f};
  std::mt19937 random(7);
  std::uniform_int_distribution<std::uint32_t> bits;
  while (values.size() < 3000) {
    // Random bit patterns reach all magnitudes evenly, unlike random values from a range.
    // Infinities and NaN are dropped because JSON has no number for them.
    std::uint32_t b = bits(random);
    float f;
    std::memcpy(&f, &b, sizeof f);
    if (std::isfinite(f)) values.push_back(f);
  }
  MultiplayerData record;
  record.username = "p\xC3\xA9tra";
  record.vehicle = 7;
  record.map = 4;
  record.bodyColor = "#12AB34";
  record.wrap = -5;
  // Each axis gets a different series, so lists swapped on the way would be noticed. Halving
  // cannot overflow, and it adds more very small values.
  for (std::size_t i = 0; i < values.size(); ++i) record.AddSample({values[i], values[values.size() - 1 - i], values[i] * 0.5f});

  std::string error;
  auto back = MultiplayerData::FromJson(record.ToJson(), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->username, record.username);
  EXPECT_EQ(back->vehicle, 7);
  EXPECT_EQ(back->map, 4);
  EXPECT_EQ(back->bodyColor, "#12AB34");
  EXPECT_EQ(back->wrap, -5);
  ASSERT_EQ(back->sampleCount(), record.sampleCount());
  for (int i = 0; i < record.sampleCount(); ++i) {
    // The assertion is fatal, so a fault stops at its first sample instead of filling the log from
    // 3000 of them.
    ASSERT_TRUE(SameBits(back->positionX[i], record.positionX[i])) << MultiplayerData::FloatText(record.positionX[i]);
    ASSERT_TRUE(SameBits(back->positionY[i], record.positionY[i])) << MultiplayerData::FloatText(record.positionY[i]);
    ASSERT_TRUE(SameBits(back->positionZ[i], record.positionZ[i])) << MultiplayerData::FloatText(record.positionZ[i]);
  }
  EXPECT_EQ(back->ToJson(), record.ToJson());
}

TEST(MultiplayerDataJson, ReadsKeysByNameInAnyOrderAndSkipsUnknownOnes) {
  // The unknown keys hold nested lists and objects, so skipping has to pass over a complete value
  // and not just the next token. Space around the outer braces is allowed as well.
  auto record = MultiplayerData::FromJson(R"( {
      "positionZ": [3, 30.5], "extra": {"nested": [1, {"deep": "x"}], "n": null},
      "map": 2, "username": "bo", "positionX": [1, 10], "positionY": [2, 20],
      "wrap": 9, "bodyColor": "#00FF00", "vehicle": 1, "more": [[1], "two"] } )");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->username, "bo");
  EXPECT_EQ(record->vehicle, 1);
  EXPECT_EQ(record->map, 2);
  EXPECT_EQ(record->bodyColor, "#00FF00");
  EXPECT_EQ(record->wrap, 9);
  ASSERT_EQ(record->sampleCount(), 2);
  EXPECT_EQ(record->Sample(1), (engine::Vector3{10.0f, 20.0f, 30.5f}));

  auto partial = MultiplayerData::FromJson(R"({"wrap":4})");
  ASSERT_TRUE(partial) << "missing keys keep their defaults";
  EXPECT_EQ(partial->wrap, 4);
  EXPECT_EQ(partial->username, "");
  EXPECT_EQ(partial->sampleCount(), 0);
}

TEST(MultiplayerDataJson, TextThatIsNoRecordIsRefusedWithAReason) {
  // The cases run from plain text and other JSON values to wrong types, numbers out of range, a
  // second document and an unclosed object. For example, 3000000000 exceeds the int maximum of
  // 2147483647, and 1e39 exceeds the largest float, about 3.4e38.
  const char* cases[] = {
      "",
      "OPPONENT NOT FOUND",
      "<html><body>Error</body></html>",
      "[]",
      "null",
      "12",
      R"({"vehicle":"2"})",
      R"({"map":1.5})",
      R"({"wrap":3000000000})",
      R"({"username":null})",
      R"({"bodyColor":5})",
      R"({"positionX":7})",
      R"({"positionX":[1,"a"]})",
      R"({"positionY":[1,[2]]})",
      R"({"positionZ":[1e39]})",
      R"({"positionZ":[-1e300]})",
      R"({"map":1} {"map":2})",
      R"({"map":1)",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(MultiplayerData::FromJson(text, &error));
    EXPECT_FALSE(error.empty());
  }
  // The name alone has kMaxJsonBytes characters, so the text around it pushes the total over the
  // limit. It is valid JSON otherwise, which leaves size as the reason, and the message must
  // mention bytes.
  std::string huge = R"({"username":")" + std::string(MultiplayerData::kMaxJsonBytes, 'a') + "\"}";
  std::string error;
  EXPECT_FALSE(MultiplayerData::FromJson(huge, &error));
  EXPECT_NE(error.find("bytes"), std::string::npos);
}

TEST(MultiplayerDataJson, ARaceNeedsThreeListsOfOneLengthWithTwoSamples) {
  struct Row {
    const char* json;
    bool raceable;
  };
  // Coordinates of 1e6 in either direction pass, while -2e6 and 1e7 do not. The last row has its
  // far value in the middle, so checking just the first and last sample would miss it.
  const Row rows[] = {
      {R"({})", false},
      {R"({"positionX":[1],"positionY":[2],"positionZ":[3]})", false},
      {R"({"positionX":[1,2],"positionY":[2,3],"positionZ":[3]})", false},
      {R"({"positionX":[1,2],"positionY":[2,3]})", false},
      {R"({"positionX":[1,2],"positionY":[2,3],"positionZ":[3,4]})", true},
      {R"({"positionX":[-1e6,1e6],"positionY":[0,0],"positionZ":[1e6,-1e6]})", true},
      // Beyond any map: the replay and the race distance would become infinite or NaN.
      {R"({"positionX":[3e38,-3e38,3e38,-3e38],"positionY":[0,0,0,0],"positionZ":[-3e38,3e38,-3e38,3e38]})", false},
      {R"({"positionX":[0,0],"positionY":[0,0],"positionZ":[0,1e7]})", false},
      {R"({"positionX":[0,0,0,0],"positionY":[0,-2e6,0,0],"positionZ":[0,1,2,3]})", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    auto record = MultiplayerData::FromJson(row.json);
    // Each row must parse, so the refusal comes from IsRaceable and not from FromJson.
    ASSERT_TRUE(record);
    std::string why;
    EXPECT_EQ(record->IsRaceable(&why), row.raceable);
    // A reason is given exactly when the record is refused.
    EXPECT_EQ(why.empty(), row.raceable);
  }
}

}  // namespace
