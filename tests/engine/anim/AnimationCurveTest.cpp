/*
 * Checks AnimationCurve in two ways: evaluating finished curves between and beyond their keys,
 * then building curves key by key and reading them from JSON. The first test runs one table of
 * curve, time and expected value through Evaluate. The second follows the indexes AddKey returns,
 * then passes JSON through DescriptorContext, where Read fills the curve and Finish tells whether
 * reading went well.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/AnimationCurve.h"
#include "engine/render/DescriptorContext.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

// Takes the curve by value, so one plain curve can be the base of several wrapped ones and stays
// unwrapped itself.
AnimationCurve Wrapped(AnimationCurve c, WrapMode pre, WrapMode post) {
  c.preWrapMode = pre;
  c.postWrapMode = post;
  return c;
}

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndWraps) {
  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve ease({Keyframe(0, 0), Keyframe(1, 1)});
  const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
  // Both values are 0, so only the slopes lift the curve: at 0.5 the Hermite terms give 0.125 * 1
  // + (-0.125) * (-1) = 0.25.
  const AnimationCurve bump({Keyframe(0, 0, 0, 1), Keyframe(1, 0, -1, 0)});
  const AnimationCurve step({Keyframe(0, 3, 0, inf), Keyframe(1, 5)});
  const AnimationCurve shuffled({Keyframe(2, 4, 2, 2), Keyframe(0, 0, 2, 2)});
  const AnimationCurve unit = AnimationCurve::Linear(0, 0, 1, 1);
  const AnimationCurve loop = Wrapped(unit, WrapMode::Loop, WrapMode::Loop);
  const AnimationCurve pingPong = Wrapped(unit, WrapMode::PingPong, WrapMode::PingPong);
  // The keys span 2 to 4, so wrapping has to count from the first key and not from 0: time 1.5
  // loops to 3.5 (value 1.5), and time 5 is mirrored at 4 back to 3 (value 1).
  const AnimationCurve offset = Wrapped(AnimationCurve::Linear(2, 0, 4, 2), WrapMode::Loop, WrapMode::PingPong);

  struct Case {
    const char* what;
    // Held by reference, so the curves must outlive the table that names them.
    const AnimationCurve& curve;
    float time, value;
  };
  // With flat ends a segment is 3t² - 2t³, which at 0.25 gives 0.1875 - 0.03125 = 0.15625. Looping
  // -7.75 over a length of 1 adds 8 and lands on 0.25.
  for (const Case& c : {
           Case{"flat ends, middle", ease, 0.5f, 0.5f},
           Case{"flat ends, quarter", ease, 0.25f, 0.15625f},
           Case{"matching slopes are a line", line, 1.5f, 3.0f},
           Case{"slopes alone", bump, 0.5f, 0.25f},
           Case{"infinite slope steps", step, 0.99f, 3.0f},
           Case{"a step reaches the next key", step, 1.0f, 5.0f},
           Case{"keys out of order", shuffled, 1.0f, 2.0f},
           Case{"clamp after", unit, 5.0f, 1.0f},
           Case{"clamp before", unit, -3.0f, 0.0f},
           Case{"loop after", loop, 1.25f, 0.25f},
           Case{"loop before is a positive modulo", loop, -0.25f, 0.75f},
           Case{"loop far before", loop, -7.75f, 0.25f},
           Case{"ping-pong back", pingPong, 1.25f, 0.75f},
           Case{"ping-pong forth again", pingPong, 2.5f, 0.5f},
           Case{"ping-pong before", pingPong, -0.25f, 0.25f},
           Case{"keys not at 0: loop before", offset, 1.5f, 1.5f},
           Case{"keys not at 0: ping-pong after", offset, 5.0f, 1.0f},
           Case{"the last key itself is not wrapped", loop, 1.0f, 1.0f},
       }) {
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.what << " at " << c.time;
  }
  // Without keys the result is 0; with a single key its value holds at a time far before it too.
  EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
  EXPECT_EQ(AnimationCurve({Keyframe(3, 7)}).Evaluate(-10.0f), 7.0f);
}

TEST(AnimationCurveTest, KeysAddInOrderAndLoadFromContent) {
  AnimationCurve c;
  EXPECT_EQ(c.AddKey(1, 10), 0);
  EXPECT_EQ(c.AddKey(0, 0), 0);
  EXPECT_EQ(c.AddKey(0.5f, 5), 1);
  EXPECT_EQ(c.AddKey(0.5f, 6), -1) << "one key per time";
  EXPECT_EQ(c.length(), 3);
  // The key added first got index 0, but the two earlier keys have since pushed it to 2, so a
  // returned index holds only until the next insertion.
  EXPECT_FLOAT_EQ(c.keys[2].value, 10.0f);

  const nlohmann::json data = nlohmann::json::parse(R"({ "curve": { "keys": [
      { "time": 0, "value": 0, "inTangent": 1, "outTangent": 1 }, { "time": 1, "value": 1, "inTangent": 1, "outTangent": 1 } ],
      "postWrapMode": "PingPong" }, "bad": { "postWrapMode": "Bounce" } })");
  // Both names are declared to the context but only the good one is read; the unknown wrap mode in
  // the other does not make Finish fail here.
  engine::DescriptorContext ok(data, {"curve", "bad"});
  AnimationCurve loaded;
  ok.Read("curve", loaded);
  std::string error;
  ASSERT_TRUE(ok.Finish(error)) << error;
  EXPECT_EQ(loaded.postWrapMode, WrapMode::PingPong);
  // Time 1.5 is half a pass beyond the last key and is mirrored to 0.5 on a line of slope 1.
  EXPECT_NEAR(loaded.Evaluate(1.5f), 0.5f, 1e-5f);

  engine::DescriptorContext bad(data, {"curve", "bad"});
  AnimationCurve other;
  bad.Read("bad", other);
  EXPECT_FALSE(bad.Finish(error));
  EXPECT_NE(error.find("Bounce"), std::string::npos) << error;
}

}  // namespace
