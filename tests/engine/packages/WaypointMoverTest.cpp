/*
 * Moves an object along a waypoint path on a test engine and checks where it is, where it faces
 * and how its clock runs. A mover builds its motion from path, start point and speed, either in
 * its first frame or when BuildMotion is called. From then on elapsed time stands for distance:
 * time × speed gives the length travelled, wrapped at the end of a repeating lap. The tests change
 * speed, time, path or parent in mid-lap and compare the place with one worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/LogCapture.h"
#include "engine/core/SceneObject.h"
#include "engine/packages/WaypointMover.h"
#include "engine/packages/WaypointPath.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Vector3;
using engine::WaypointMover;
using engine::WaypointPath;

/// A 10 × 10 square path (a lap of 40 units) and a car on it at 5 units per second.
class WaypointMoverTest : public ::testing::Test {
 protected:
  // Both components are made through t, so t must stay the first member. No speed is set: the
  // tests count on the component's default of 5 units per second.
  WaypointMoverTest()
      : path(t.engine().CreateObject("Path").AddComponent<WaypointPath>()),
        mover(t.engine().CreateObject("Car").AddComponent<WaypointMover>()) {
    path.points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    // The loop adds the side from the last point back to the first, which makes the lap 40 units
    // and not 30.
    path.loop = true;
    mover.pathContainer = &path;
  }
  Vector3 position() const { return mover.transform().position(); }
  static void ExpectAt(const Vector3& actual, const Vector3& expected) {
    // At 5 units per second and 60 frames per second a frame covers about 0.083 units, so this
    // tolerance catches a mover that is a single frame out.
    EXPECT_TRUE(Vector3::Approximately(actual, expected, 0.05f))
        << "at (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
  }

  tarmac::test::TestEngine t;
  WaypointPath& path;
  WaypointMover& mover;
};

TEST_F(WaypointMoverTest, LapDurationFollowsPathShapeStartPointAndSpeed) {
  struct Case {
    bool loop;
    int start;
    float speed;
    float expected;
  };
  const Case cases[] = {
      {true, 0, 5.0f, 8.0f},   // closed square: 40 units
      {true, 2, 5.0f, 8.0f},   // a closed lap has the same length from any start
      {false, 0, 5.0f, 6.0f},  // open: 30 units to the last point
      {false, 2, 5.0f, 2.0f},  // open from point 2: one side
      {true, 0, 10.0f, 4.0f},
      {true, 0, 0.0f, 0.0f},   // standing still has no finite lap
  };
  for (const Case& c : cases) {
    // Each row gets a mover of its own, while the path is shared and changed between rows.
    // BuildMotion is called directly, so no frame is needed and movers from earlier rows do not
    // interfere.
    auto& m = t.engine().CreateObject("M").AddComponent<WaypointMover>();
    path.loop = c.loop;
    m.pathContainer = &path;
    m.startPoint = c.start;
    m.speed = c.speed;
    m.BuildMotion();
    EXPECT_FLOAT_EQ(m.duration(), c.expected) << "loop " << c.loop << " start " << c.start << " speed " << c.speed;
  }
}

TEST_F(WaypointMoverTest, MovesAlongThePathFacingItAndLapsBackToTheStart) {
  t.Seconds(1.0);
  ExpectAt(position(), {5, 0, 0});
  EXPECT_NEAR(mover.transform().eulerAngles().y, 90.0f, 0.1f);  // facing +x
  // Three seconds make 15 units: the whole first side and 5 units up the second.
  t.Seconds(2.0);
  ExpectAt(position(), {10, 0, 5});
  EXPECT_NEAR(mover.transform().eulerAngles().y, 0.0f, 0.1f);  // facing +z
  // The total is now 8.5 seconds and a lap takes 8, so half a second of the new lap gives 2.5
  // units.
  t.Seconds(5.5);  // past the end of the lap: round again from the start
  ExpectAt(position(), {2.5f, 0, 0});
  EXPECT_TRUE(mover.isPlaying());
  EXPECT_NEAR(mover.elapsed(), 0.5f, 0.01f);
}

TEST_F(WaypointMoverTest, GotoTimePlacesAtOnceAndPlaysOrPausesFromThere) {
  mover.BuildMotion();
  // The jump moves the object inside the call: 3 seconds × 5 is 15 units. No frame has run before
  // the check below.
  mover.GotoTime(3.0f, true);
  ExpectAt(position(), {10, 0, 5});
  EXPECT_FLOAT_EQ(mover.elapsed(), 3.0f);
  t.Seconds(1.0);
  ExpectAt(position(), {10, 0, 10});
  // A time past the lap wraps round the loop.
  mover.GotoTime(9.0f, false);
  ExpectAt(position(), {5, 0, 0});
  t.Seconds(1.0);
  ExpectAt(position(), {5, 0, 0});
  EXPECT_FALSE(mover.isPlaying());
}

TEST_F(WaypointMoverTest, JumpBeforeTheFirstFrameIsKeptWhenTheMoverStarts) {
  mover.BuildMotion();
  mover.GotoTime(4.0f, true);
  t.Frames(1);
  // The first frame must not start the motion again from 0. It only adds its own 1/60 second to
  // the 4 seconds jumped to.
  EXPECT_NEAR(mover.elapsed(), 4.0f + 1.0f / 60.0f, 1e-3f);
}

TEST_F(WaypointMoverTest, PauseHoldsThePlaceUntilResume) {
  t.Seconds(1.0);
  mover.Pause();
  t.Seconds(2.0);
  ExpectAt(position(), {5, 0, 0});
  mover.Resume();
  t.Seconds(1.0);
  ExpectAt(position(), {10, 0, 0});
}

TEST_F(WaypointMoverTest, SpeedChangeKeepsThePlaceAndRescalesTheLap) {
  t.Seconds(1.0);
  // The place is kept, so the clock must be rescaled: 5 units took 1 second at speed 5 and stand
  // for 0.5 seconds at speed 10. The lap shrinks from 8 to 4 seconds.
  mover.ChangeSpeed(10.0f);
  ExpectAt(position(), {5, 0, 0});
  EXPECT_NEAR(mover.elapsed(), 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(mover.duration(), 4.0f);
  t.Seconds(1.0);
  ExpectAt(position(), {10, 0, 5});
}

TEST_F(WaypointMoverTest, SpeedZeroStandsStillSafelyAndMovesOnFromThere) {
  t.Seconds(1.0);
  mover.ChangeSpeed(0.0f);
  // At speed 0 there is no lap to place a time on, so the jump leaves the object where it is and
  // elapsed stays 0.
  mover.GotoTime(6.0f, true);
  t.Seconds(1.0);
  ExpectAt(position(), {5, 0, 0});
  EXPECT_EQ(mover.duration(), 0.0f);
  EXPECT_EQ(mover.elapsed(), 0.0f);
  engine::LogCapture log;
  mover.ChangeSpeed(-3.0f);
  // NaN has to be refused as well as negative speeds. If it were stored, the comparison with 0
  // below would fail, as NaN equals nothing.
  mover.ChangeSpeed(NAN);
  EXPECT_EQ(mover.speed, 0.0f);
  EXPECT_TRUE(log.Contains("refused speed"));
  // The distance travelled survived the standstill, so the car goes on from 5 units to 10 and does
  // not start the path again.
  mover.ChangeSpeed(5.0f);
  t.Seconds(1.0);
  ExpectAt(position(), {10, 0, 0});
}

TEST_F(WaypointMoverTest, ANewPathTakesOverFromItsStartWithItsOwnStretches) {
  // On the square's first side the new start falls in the stretch placed on last, on its second
  // side it does not: neither may place the car on the square again.
  auto& back = t.engine().CreateObject("Back").AddComponent<WaypointPath>();
  back.points = {{50, 0, 20}, {30, 0, 20}, {30, 0, 40}};
  for (double before : {1.0, 3.0}) {
    SCOPED_TRACE(before);
    mover.SetPath(&path);
    // One second ends 5 units along the first side, three seconds end 5 units up the second, which
    // gives the two situations described above.
    t.Seconds(before);
    mover.SetPath(&back);
    // The new path takes hold within SetPath, before any frame runs. One second later the car is 5
    // units along it, at x = 45.
    ExpectAt(position(), {50, 0, 20});
    t.Seconds(1.0);
    ExpectAt(position(), {45, 0, 20});
    EXPECT_NEAR(mover.transform().eulerAngles().y, 270.0f, 0.1f);  // facing -x
    EXPECT_FLOAT_EQ(mover.lapLength(), 40.0f);
  }
}

TEST_F(WaypointMoverTest, BelowAMovedAndTurnedParentTheObjectStillFollowsThePathInTheWorld) {
  auto& lane = t.engine().CreateObject("Lane");
  lane.transform().SetPosition({100, 0, 0});
  lane.transform().SetEulerAngles({0, 90, 0});
  // The parent is shifted by 100 and turned by 90 degrees. Path points written as local positions
  // would put the car near x = 100, so the mover has to convert them from world space.
  mover.transform().SetParent(&lane.transform());
  t.Seconds(1.0);
  ExpectAt(position(), {5, 0, 0});
  EXPECT_NEAR(mover.transform().eulerAngles().y, 90.0f, 0.1f);  // facing +x in the world
  t.Seconds(2.0);
  ExpectAt(position(), {10, 0, 5});
}

TEST_F(WaypointMoverTest, OpenPathOfChildrenStopsAtItsEndWithoutRepeat) {
  auto& route = t.engine().CreateObject("Route");
  route.transform().SetPosition({0, 0, 100});
  for (float x : {0.0f, 4.0f, 8.0f}) {
    auto& point = route.AddChild(std::make_unique<engine::SceneObject>("P"));
    point.transform().SetLocalPosition({x, 0, 0});
  }
  // This path is given no points of its own, so it takes the positions of its children. They are
  // world positions, which is why z is 100 in the result.
  mover.SetPath(&route.AddComponent<WaypointPath>());
  mover.repeat = false;
  t.Seconds(3.0);
  ExpectAt(position(), {8, 0, 100});
  EXPECT_FALSE(mover.isPlaying());
  // The open path is 8 units long and takes 1.6 seconds. The 3 seconds run well past that, and
  // without repeat the mover stays at the last point and stops playing.
  EXPECT_FLOAT_EQ(mover.duration(), 1.6f);
}

TEST_F(WaypointMoverTest, MissingPathOrBadStartPointIsLoggedAndSafe) {
  engine::LogCapture log;
  auto& lost = t.engine().CreateObject("Lost").AddComponent<WaypointMover>();
  // The square has points 0 to 3, so 7 does not exist. The mover logs this and starts from point
  // 0, while the one without a path stays at duration 0.
  mover.startPoint = 7;
  t.Seconds(1.0);
  EXPECT_TRUE(log.Contains("no path to follow"));
  EXPECT_TRUE(log.Contains("start point 7 is not on path"));
  EXPECT_EQ(lost.duration(), 0.0f);
  ExpectAt(position(), {5, 0, 0});  // started at point 0 instead
}

TEST_F(WaypointMoverTest, InstantiatedCopyRunsAMotionOfItsOwn) {
  t.Seconds(1.0);
  engine::SceneObject* copy = engine::Instantiate(mover.gameObject());
  ASSERT_NE(copy, nullptr);
  auto* other = copy->GetComponent<WaypointMover>();
  ASSERT_NE(other, nullptr);
  // The copy takes over the settings but not the built motion or its progress. It builds its own
  // in its first frame and starts at point 0, so it stays one second behind the original on the
  // same path.
  EXPECT_FALSE(other->isBuilt());
  t.Seconds(1.0);
  ExpectAt(copy->transform().position(), {5, 0, 0});
  ExpectAt(position(), {10, 0, 0});
}

}  // namespace
