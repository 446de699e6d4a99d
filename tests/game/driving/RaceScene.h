#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/packages/CarController.h"
#include "game/driving/MultiplayerCar.h"
#include "game/driving/MultiplayerData.h"
#include "game/driving/MultiplayerRecord.h"
#include "tests/support/TestEngine.h"

namespace tarmac::test {

/// A real race map scene ("Map0" unless told) with the player's car of owned slot 0 (the real
/// "PlayerVehicles/Car1"), a save with money, and the race events it raises counted.
class RaceScene {
 public:
  RaceScene();
  ~RaceScene();

  /// Loads "Map<map>" for a race against `record` (null for none) or a solo drive, and runs
  /// the first frame.
  void Load(bool race, int distance, std::shared_ptr<game::MultiplayerData> record, int map = 0);
  /// Runs frames until "StartRecording" was raised (the countdown's end); false after 10 s.
  bool RunToStart();
  /// Puts the player's car across the finish line and runs one frame.
  void CrossFinish();
  /// Drives the player's car forward at `kmh` until it has crossed the finish line (or 120 s),
  /// calling `each` after every frame.
  void DriveToFinish(float kmh, const std::function<void()>& each = {});

  /// `samples` samples along z at `step` apart, at x 0.5, y 0.25.
  static std::shared_ptr<game::MultiplayerData> Record(int samples, float step = 2.75f);
  static engine::SceneObject* Find(const std::string& path);
  /// The roots of the scene with this name.
  static std::vector<engine::SceneObject*> Roots(const std::string& name);

  game::MultiplayerCar* ghost() const { return game::MultiplayerCar::instance.get(); }
  engine::SceneObject* player() const;
  engine::CarController* car() const;
  game::MultiplayerRecord* recorder() const;
  bool resultShown() const { return Find("Canvas/Result")->activeSelf(); }

  static constexpr int kMoney = 5000;
  static constexpr int kBet = 1000;
  static constexpr int kPrize = 2000;

  TestEngine t;
  int countdowns = 0;
  int starts = 0;
  int stops = 0;

 private:
  struct Events {
    RaceScene* scene;
    void StartCountdown() { ++scene->countdowns; }
    void StartRecording() { ++scene->starts; }
    void StopRecording() { ++scene->stops; }
  };
  void Listen(bool on);
  Events events_{this};
  std::string savedServer_;
};

}  // namespace tarmac::test
