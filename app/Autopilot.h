#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/packages/CarController.h"
#include "engine/packages/IndicatorState.h"

namespace game {
class SemaphoreManager;
}

namespace app {

/// The built-in driver of a career lesson. It reads the lesson layout of the running terrain
/// scene (the route's checkpoints, the parking box, the stop-sign, traffic-light, speed-limit,
/// blinker and wait-point zones) and drives the player's vehicle only through what a player has:
/// the controller's throttle, brake, steer and handbrake inputs and the blinker buttons. It
/// follows the route, stops at stop signs, crosses only on a fresh green, keeps below the limit,
/// signals before blinker zones, stands in wait points until they are done and parks slowly.
/// The reckless driver goes flat out along the route and ignores every rule.
class Autopilot {
 public:
  explicit Autopilot(bool reckless);
  ~Autopilot();
  Autopilot(const Autopilot&) = delete;
  Autopilot& operator=(const Autopilot&) = delete;

  /// Reads the lesson of the active scene (call after its first frame); false with `why` when
  /// the scene has no vehicle or no lesson layout to drive.
  bool Prepare(std::string& why);
  /// Drives along `points` (after the vehicle's own position) at `cruiseKmh`, with no rule
  /// zones, and stops at the last point (getting in first when on foot); false with `why` when
  /// the scene has no vehicle.
  bool PrepareRoute(const std::vector<engine::Vector3>& points, float cruiseKmh, std::string& why);
  /// Distance (m) still to drive to the end of the route.
  float remaining() const;
  /// Writes the vehicle's inputs for the coming frame; call once before each frame.
  void Drive();
  /// "SuccessfulParking" was heard.
  bool passed() const { return passed_; }
  /// "LevelFailed" was heard.
  bool failed() const { return failed_; }
  /// What happened since the last call, as lines for the player (messages, mistakes, actions).
  std::vector<std::string> TakeNews();

  /// Event handlers.
  void OnParked() { passed_ = true; }
  void OnFailed() { failed_ = true; }

 private:
  /// A rule piece on the route, placed by its distance along the route.
  struct Mark {
    enum class Kind { StopSign, Light, WaitPoint, Blinker, SpeedSign, Parking, End };
    Kind kind;
    /// Distances along the route of the piece's centre, near edge and far edge.
    float s = 0.0f;
    float entry = 0.0f;
    float exit = 0.0f;
    engine::Ref<engine::SceneObject> object;
    int limit = 0;
    engine::IndicatorState side = engine::IndicatorState::Off;
    engine::Ref<game::SemaphoreManager> lights;
    /// The red-light collider on the route's lane.
    engine::Ref<engine::SceneObject> redCollider;
    bool wasRed = true;
    float greenSince = -1.0e9f;
    bool committed = false;
    bool signalled = false;
    bool done = false;
  };

  /// Distance along the route of the point nearest to `p` (x and z only).
  float Project(const engine::Vector3& p) const;
  /// The route's point at distance `s`, beyond the ends along the end segments.
  engine::Vector3 PointAt(float s) const;
  /// Direction of the route at distance `s`.
  engine::Vector3 DirectionAt(float s) const;
  /// Taps the bridge's button into the car when the lesson starts on foot; false with `why`
  /// when there is none.
  bool GetIn(std::string& why);
  /// Adds a mark for a piece whose volume is `object`'s collider (its position when it has none).
  Mark& AddMark(Mark::Kind kind, engine::SceneObject& object);
  /// The highest speed (m/s) from which the car can still stop `distance` metres ahead.
  static float StopSpeed(float distance);
  void Signal(engine::IndicatorState side);
  void News(std::string line);
  void WatchFeed();

  bool reckless_;
  /// Speed of a free route, km/h; 0 on a lesson, which keeps the limits.
  float cruise_ = 0.0f;
  bool passed_ = false;
  bool failed_ = false;
  engine::Ref<engine::CarController> car_;
  std::vector<engine::Vector3> route_;
  std::vector<float> lengths_;
  std::vector<Mark> marks_;
  std::vector<std::string> news_;
  std::string shownMessage_;
  int shownMistakes_ = 0;
};

}  // namespace app
