#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/packages/CarController.h"
#include "engine/ui/Text.h"
#include "game/driving/MessageDialog.h"
#include "game/driving/StaticHelper.h"
#include "tests/support/TestEngine.h"

namespace engine {
template <class T>
class ClassBuilder;
class SceneObject;
}  // namespace engine

namespace tarmac::test {

/// The vehicle spawner's side of the lesson events, in small: stop detection on "CheckSpeed",
/// the speed test on "CheckParking", the speed poll (1 s, then every 3 s) and the blinker
/// buttons' handlers reading the package's indicator.
class LessonSpawnerStandIn : public engine::Component {
  TARMAC_COMPONENT(LessonSpawnerStandIn)
 public:
  engine::Ref<engine::CarController> car;
  bool checkSpeed = false;

  static void Describe(engine::ClassBuilder<LessonSpawnerStandIn>& c);
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;
  void CheckSpeed() { checkSpeed = true; }
  void StopCheckSpeed() { checkSpeed = false; }
  void CheckParking();
  void CheckSpeedLimits();
  void ClickLeftBlinker();
  void ClickRightBlinker();
};

/// A lesson scene from content text: the lesson state, the feed with its banner, the mistakes
/// counter, the speed-limit HUD, the stand-in spawner and the player's car (the real
/// "PlayerVehicles/Car1") at the origin facing +z, plus the objects a test adds. Driving helpers
/// step frame by frame and record every message the banner shows and every lesson event.
class LessonScene : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  /// Loads the lesson with `objects` (a JSON list body, may be empty) added to the scene.
  void Load(const std::string& objects, int mode = 1);

  /// Runs frames for `seconds`, recording messages and events.
  void Run(double seconds);
  /// Holds a steady speed (km/h, forward) until the car's centre passes `z` (or `maxSeconds`).
  void DriveTo(float kmh, float z, double maxSeconds = 30.0);
  /// Reverses at `kmh` until the car's centre is back behind `z`.
  void ReverseTo(float kmh, float z, double maxSeconds = 30.0);
  /// Stops the car at once with the handbrake and holds it for `seconds`.
  void StopFor(double seconds);
  /// Switches the package's indicator and presses the matching HUD button, as the wired button does.
  void PressBlinker(engine::IndicatorState state, bool left);

  float carZ() const;
  static engine::SceneObject* Find(const std::string& path);

  TestEngine t;
  engine::CarController* car = nullptr;
  engine::Text* banner = nullptr;
  engine::Text* mistakes = nullptr;
  engine::Text* limitText = nullptr;
  /// Every message the banner showed, in order.
  std::vector<std::string> shown;
  /// The lesson events raised, in order ("LevelFailed", "RefreshCoins", "CheckParking", ...).
  std::vector<std::string> events;

 private:
  /// Appends each lesson event to `events` by name.
  struct EventLog {
    std::vector<std::string>* out = nullptr;
    void LevelFailed() { out->push_back("LevelFailed"); }
    void RefreshCoins() { out->push_back("RefreshCoins"); }
    void CheckParking() { out->push_back("CheckParking"); }
    void SuccessfulParking() { out->push_back("SuccessfulParking"); }
    void ManualTriggerCheckpoint() { out->push_back("ManualTriggerCheckpoint"); }
  };
  void Record();
  void Listen(bool on);
  EventLog log_;
  std::string lastShown_;
};

}  // namespace tarmac::test
