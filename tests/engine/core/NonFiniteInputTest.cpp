/*
 * Feeds NaN and infinite values to ray casts, the frame clock, the time scale and 3D and 2D
 * bodies, and checks that the state from before the bad value survives. The lambdas at the top of
 * the test are factories: they return closures that set up one scene on a given engine, spoil it
 * and report success as a bool. The table pairs such closures with the log text they should leave.
 * The loop at the end gives each row its own engine and log capture, so no state passes from one
 * row to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

/// Counts its timer calls.
class Ticker : public engine::Component {
  TARMAC_COMPONENT(Ticker)
 public:
  int ticks = 0;
  // Invoke finds the method by this text, so it must match the "Tick" used in the clock cases.
  static void Describe(engine::ClassBuilder<Ticker>& c) { c.Method("Tick", &Ticker::Tick); }
  void Tick() { ++ticks; }
};
TARMAC_REGISTER_COMPONENT(Ticker, engine::Component)

TEST(NonFiniteInput, StopsAtTheEngineEdgeAndThePreviousStateIsKept) {
  struct Case {
    const char* name;
    /// Plays the case on a fresh engine; true when the sound outcome holds.
    std::function<bool(tarmac::test::TestEngine&)> play;
    /// A log line the case must leave (exactly once), or nullptr for none.
    const char* logged;
  };
  // A wall across the origin for the rays.
  auto wall = [](tarmac::test::TestEngine& t) -> engine::BoxCollider& {
    auto& box = t.engine().CreateObject("Wall").AddComponent<engine::BoxCollider>();
    // The wall faces the z axis, so a finite ray from (0, 0, -5) along +z would hit it. The misses
    // below are therefore due to the bad component and not to the aim.
    box.size = {10, 10, 1};
    return box;
  };
  auto rayMisses = [wall](Vector3 origin, Vector3 direction) {
    return [wall, origin, direction](tarmac::test::TestEngine& t) {
      engine::BoxCollider& box = wall(t);
      engine::RaycastHit hit;
      return !engine::Physics::Raycast(origin, direction, hit) && !box.Raycast(origin, direction, hit, kInf);
    };
  };
  // A timer 0.1 s ahead still falls due after the bad frame.
  auto frameIsRunAsZero = [](double seconds) {
    return [seconds](tarmac::test::TestEngine& t) {
      auto& ticker = t.engine().CreateObject("Clock").AddComponent<Ticker>();
      ticker.Invoke("Tick", 0.1f);
      t.engine().Frame(seconds);
      // Sampled before more time is run: on a fresh engine both values must still be exactly 0
      // after the bad frame.
      const bool still = engine::Time::time() == 0.0f && engine::Time::deltaTime() == 0.0f;
      // 0.2 s is enough to pass the 0.1 s delay. A clock that had become NaN would compare false
      // with any due time, so the single tick shows that the timer was neither lost nor run twice.
      t.Seconds(0.2);
      return still && std::isfinite(engine::Time::time()) && ticker.ticks == 1;
    };
  };
  auto scaleIsRefused = [](float scale) {
    return [scale](tarmac::test::TestEngine& t) {
      engine::Time::SetTimeScale(0.5f);
      // The first call sets a value to fall back on; 0.5 must survive this one, and the log text
      // expected for NaN names it too.
      engine::Time::SetTimeScale(scale);
      t.Frames(1);
      return engine::Time::timeScale() == 0.5f && std::isfinite(engine::Time::time());
    };
  };
  // A body moving at 1 m/s along x is given a bad value twice; it goes on as before it.
  auto keepsGoing = []<class Body>(std::function<void(Body&)> spoil) {
    return [spoil](tarmac::test::TestEngine& t) {
      auto& body = t.engine().CreateObject(std::is_same_v<Body, engine::Rigidbody> ? "Car" : "Kart").template AddComponent<Body>();
      // The two body types switch gravity off through different members. The constexpr branch
      // keeps the member that Body lacks from being compiled.
      if constexpr (std::is_same_v<Body, engine::Rigidbody>) body.useGravity = false;
      else body.gravityScale = 0.0f;
      body.velocity.x = 1.0f;
      t.engine().Frame(0.02);
      spoil(body);
      t.engine().Frame(0.02);
      spoil(body);
      t.engine().Frame(0.02);
      const Vector3 p = body.transform().position();
      // Three frames of 0.02 s at 1 m/s give 0.06 m, so a frame lost to either bad value would
      // show as 0.04. The other axes must stay exactly 0.
      return std::abs(p.x - 0.06f) < 1e-5f && p.y == 0.0f && p.z == 0.0f && body.velocity.x == 1.0f &&
             body.velocity.y == 0.0f && body.transform().rotation().isFinite();
    };
  };
  // A kinematic body standing still keeps the velocity it was given when given a bad one.
  auto kinematicKeeps = [](Vector3 bad) {
    return [bad](tarmac::test::TestEngine& t) {
      auto& body = t.engine().CreateObject("Car").AddComponent<engine::Rigidbody>();
      body.isKinematic = true;
      body.velocity = {1, 0, 0};
      // One frame with a good velocity comes first, so that there is an accepted value to return
      // to.
      t.engine().Frame(0.02);
      for (int i = 0; i < 2; ++i) {
        body.velocity = bad;
        t.engine().Frame(0.02);
      }
      // The velocity reads 1 along x while the position stays at zero: it is kept as a value but
      // does not move a kinematic body.
      return body.velocity == Vector3{1, 0, 0} && body.angularVelocity == Vector3::zero() &&
             body.transform().position() == Vector3::zero() && body.stepVelocity() == Vector3::zero();
    };
  };
  // Body cannot be deduced from a bare lambda. These two wrappers name the std::function type, so
  // the lambda converts to it first and keepsGoing then deduces Body from that.
  auto bodyKeepsGoing = [keepsGoing](std::function<void(engine::Rigidbody&)> spoil) { return keepsGoing(spoil); };
  auto body2DKeepsGoing = [keepsGoing](std::function<void(engine::Rigidbody2D&)> spoil) { return keepsGoing(spoil); };
  const char* refused3D = "Rigidbody on 'Car': a non-finite";
  const char* refused2D = "Rigidbody2D on 'Kart': a non-finite";
  const Case cases[] = {
      {"ray from a NaN origin", rayMisses({kNaN, 0, -5}, {0, 0, 1}), nullptr},
      {"ray from an infinite origin", rayMisses({0, 0, -kInf}, {0, 0, 1}), nullptr},
      {"ray along a NaN direction", rayMisses({0, 0, -5}, {0, kNaN, 1}), nullptr},
      {"ray along an infinite direction", rayMisses({0, 0, -5}, {0, 0, kInf}), nullptr},
      {"frame of NaN seconds", frameIsRunAsZero(std::nan("")), "is run as a frame of 0"},
      {"frame of infinite seconds", frameIsRunAsZero(std::numeric_limits<double>::infinity()), "is run as a frame of 0"},
      {"time scale of infinity", scaleIsRefused(kInf), "Time scale inf refused"},
      {"time scale of NaN", scaleIsRefused(kNaN), "refused; it stays 0.5"},
      {"NaN velocity", bodyKeepsGoing([](engine::Rigidbody& b) { b.velocity = {kNaN, 0, 0}; }), refused3D},
      {"infinite angular velocity", bodyKeepsGoing([](engine::Rigidbody& b) { b.angularVelocity = {0, kInf, 0}; }), refused3D},
      {"NaN position", bodyKeepsGoing([](engine::Rigidbody& b) { b.MovePosition({kNaN, 0, 0}); }), refused3D},
      {"NaN rotation", bodyKeepsGoing([](engine::Rigidbody& b) { b.MoveRotation({kNaN, 0, 0, 1}); }), refused3D},
      {"kinematic: NaN velocity", kinematicKeeps({0, kNaN, 0}), refused3D},
      {"kinematic: infinite velocity", kinematicKeeps({0, 0, -kInf}), refused3D},
      {"infinite force", bodyKeepsGoing([](engine::Rigidbody& b) { b.AddForce({0, kInf, 0}); }), refused3D},
      {"2D: infinite velocity", body2DKeepsGoing([](engine::Rigidbody2D& b) { b.velocity = {kInf, 0}; }), refused2D},
      {"2D: NaN position", body2DKeepsGoing([](engine::Rigidbody2D& b) { b.MovePosition({0, kNaN}); }), refused2D},
      {"2D: NaN rotation", body2DKeepsGoing([](engine::Rigidbody2D& b) { b.MoveRotation(kNaN); }), refused2D},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tarmac::test::TestEngine t;
    engine::LogCapture log;
    EXPECT_TRUE(c.play(t));
    int matching = 0;
    // A row without a text counts 0, as the && stops before find is given a null pointer.
    for (const auto& line : log.lines()) matching += c.logged && line.text.find(c.logged) != std::string::npos;
    EXPECT_EQ(matching, c.logged ? 1 : 0);
  }
}

}  // namespace
