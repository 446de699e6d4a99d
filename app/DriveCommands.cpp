#include "app/DriveCommands.h"

#include <cmath>
#include <cstdio>

#include "app/Runner.h"
#include "app/RunnerCommands.h"
#include "app/RunnerText.h"
#include "game/driving/VehicleSpawner.h"

namespace app {
namespace {

/// The longest single drive or brake command, in seconds.
constexpr double kMaxSeconds = 3600.0;

engine::CarController* Car() {
  game::VehicleSpawner* spawner = game::VehicleSpawner::instance.get();
  return spawner ? spawner->carController.get() : nullptr;
}

constexpr const char* kNoVehicle = "no player's vehicle in this scene (drive in a terrain)";

void PrintSpeed(Runner& runner, const engine::CarController& car) {
  char text[64];
  std::snprintf(text, sizeof text, "speed: %.1f km/h%s", static_cast<double>(car.speed()),
                car.direction() < 0 ? " (reverse)" : "");
  runner.Print(text);
}

std::string Drive(Runner& runner, const RunnerCommands::Args& args) {
  double throttle = 0, steer = 0, seconds = 0;
  if (args.size() != 3 || !RunnerText::ToNumber(args[0], -1.0, 1.0, throttle) ||
      !RunnerText::ToNumber(args[1], -1.0, 1.0, steer) || !RunnerText::ToNumber(args[2], 0.0, kMaxSeconds, seconds))
    return "drive needs THROTTLE (-1 to 1), STEER (-1 left to 1 right) and SECONDS";
  engine::CarController* car = Car();
  if (!car) return kNoVehicle;
  car->throttleInput = static_cast<float>(throttle);
  car->steerInput = static_cast<float>(steer);
  car->brakeInput = 0.0f;
  car->handbrakeInput = 0.0f;
  runner.RunSeconds(seconds);
  if (engine::CarController* after = Car()) PrintSpeed(runner, *after);
  return "";
}

std::string Brake(Runner& runner, const RunnerCommands::Args& args) {
  double seconds = 0;
  if (args.size() != 1 || !RunnerText::ToNumber(args[0], 0.0, kMaxSeconds, seconds))
    return "brake needs SECONDS";
  engine::CarController* car = Car();
  if (!car) return kNoVehicle;
  car->throttleInput = 0.0f;
  car->brakeInput = 1.0f;
  car->handbrakeInput = 0.0f;
  runner.RunSeconds(seconds);
  if (engine::CarController* after = Car()) {
    after->brakeInput = 0.0f;
    PrintSpeed(runner, *after);
  }
  return "";
}

std::string Blinker(Runner& runner, const RunnerCommands::Args& args) {
  if (args.size() != 1 || (args[0] != "left" && args[0] != "right" && args[0] != "off"))
    return "blinker needs left, right or off";
  engine::CarController* car = Car();
  if (!car) return kNoVehicle;
  // As the HUD's buttons: the indicator first, then the spawner's handlers read it.
  car->indicatorsOn = args[0] == "left"    ? engine::IndicatorState::Left
                      : args[0] == "right" ? engine::IndicatorState::Right
                                           : engine::IndicatorState::Off;
  game::VehicleSpawner::instance->ClickLeftBlinker();
  game::VehicleSpawner::instance->ClickRightBlinker();
  runner.Print("blinker " + args[0]);
  return "";
}

}  // namespace

void DriveCommands::AddTo(RunnerCommands& commands) {
  commands.Add("drive", "drive THROTTLE STEER SECONDS  hold throttle (-1..1) and steering (-1 left..1 right)", Drive);
  commands.Add("brake", "brake SECONDS   hold the brake (at a standstill it reverses)", Brake);
  commands.Add("blinker", "blinker left|right|off  switch the blinkers as the HUD's buttons do", Blinker);
}

}  // namespace app
