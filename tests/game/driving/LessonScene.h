#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/packages/CarController.h"
#include "engine/ui/Text.h"
#include "game/driving/MessageDialog.h"
#include "game/driving/StaticHelper.h"
#include "tests/support/TestEngine.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace tarmac::test {

/// A lesson scene from content text: the lesson state, the feed with its banner, the mistakes
/// counter, the speed-limit HUD and the vehicle spawner, which brings the player's car (owned
/// slot 0, the real "PlayerVehicles/Car1") to the origin facing +z, plus the objects a test adds. Driving helpers
/// step frame by frame and record every message the banner shows and every lesson event.
class LessonScene : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  /// Loads the lesson with `objects` (a JSON list body, may be empty) added to the scene; the
  /// player drives the template "PlayerVehicles/<vehicle>".
  void Load(const std::string& objects, int mode = 1, const std::string& vehicle = "Car1");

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
