/*
 * Gives the play console its commands for driving: two hold the car's pedals for a time, one taps
 * the blinker buttons on the screen. Each handler checks its arguments first, then asks Driven for
 * the car, acts, and returns an empty string on success or the error text that the play loop
 * prints. The pedals are written straight into the controller, while the blinker goes through the
 * user interface. Since frames run in between, the car is looked up anew before it is let go.
 */
#include "app/DriveCommands.h"

#include <cmath>
#include <cstdio>

#include "app/Runner.h"
#include "app/RunnerCommands.h"
#include "app/RunnerText.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiScreen.h"
#include "game/driving/BlinkerButton.h"
#include "game/driving/TPC_Bridge.h"
#include "game/driving/VehicleSpawner.h"

namespace app {
namespace {

/// The longest single drive or brake command, in seconds.
constexpr double kMaxSeconds = 3600.0;

// Asked for afresh at each use and not kept over frames, as the vehicle can go away with its
// scene.
engine::CarController* Car() {
  game::VehicleSpawner* spawner = game::VehicleSpawner::instance.get();
  return spawner ? spawner->carController.get() : nullptr;
}

constexpr const char* kNoVehicle = "no player's vehicle in this scene (drive in a terrain)";
constexpr const char* kOnFoot = "get in first";

/// The vehicle the player sits in; null (with `why`) when there is none or the player is on foot.
engine::CarController* Driven(std::string& why) {
  engine::CarController* car = Car();
  if (!car) why = kNoVehicle;
  else if (game::TPC_Bridge::PlayerOnFoot()) why = kOnFoot, car = nullptr;
  // The reason is written only when null is returned, so callers read it only then.
  return car;
}

// A negative direction adds " (reverse)" after the speed, as in "speed: 4.2 km/h (reverse)".
void PrintSpeed(Runner& runner, const engine::CarController& car) {
  char text[64];
  std::snprintf(text, sizeof text, "speed: %.1f km/h%s", static_cast<double>(car.speed()),
                car.direction() < 0 ? " (reverse)" : "");
  runner.Print(text);
}

std::string Drive(Runner& runner, const RunnerCommands::Args& args) {
  double throttle = 0, steer = 0, seconds = 0;
  // The count is tested first, so no argument is read that is not there. Nothing on the car has
  // changed yet when the check fails.
  if (args.size() != 3 || !RunnerText::ToNumber(args[0], -1.0, 1.0, throttle) ||
      !RunnerText::ToNumber(args[1], -1.0, 1.0, steer) || !RunnerText::ToNumber(args[2], 0.0, kMaxSeconds, seconds))
    return "drive needs THROTTLE (-1 to 1), STEER (-1 left to 1 right) and SECONDS";
  std::string why;
  engine::CarController* car = Driven(why);
  if (!car) return why;
  car->throttleInput = static_cast<float>(throttle);
  car->steerInput = static_cast<float>(steer);
  // Both brakes are cleared, so one left on from before does not work against the throttle.
  car->brakeInput = 0.0f;
  car->handbrakeInput = 0.0f;
  // Zero seconds run no frame, so "drive 1 0 0" sets and releases the inputs and just prints the
  // present speed.
  runner.RunSeconds(seconds);
  // The finger leaves the pedal and the wheel: the car rolls on and slows by itself.
  if (engine::CarController* after = Car()) {
    // If the drive led out of the scene there is no car to release, and the command still succeeds
    // without a speed line.
    after->throttleInput = 0.0f;
    after->steerInput = 0.0f;
    PrintSpeed(runner, *after);
  }
  return "";
}

std::string Brake(Runner& runner, const RunnerCommands::Args& args) {
  double seconds = 0;
  if (args.size() != 1 || !RunnerText::ToNumber(args[0], 0.0, kMaxSeconds, seconds))
    return "brake needs SECONDS";
  std::string why;
  engine::CarController* car = Driven(why);
  if (!car) return why;
  // The throttle is taken off, but the steering stays as it is.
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

/// The shown HUD button that switches `side`'s blinker, or null.
engine::SceneObject* BlinkerButtonFor(engine::IndicatorState side) {
  // Only items now shown are searched, so a hidden button gives null; the first button for the
  // side wins.
  for (const engine::UiScreen::Item& item : engine::UiScreen::Shown()) {
    if (item.kind != engine::UiScreen::Item::Kind::Button) continue;
    const auto* button = item.object->GetComponent<game::BlinkerButton>();
    if (button && button->side == side) return item.object;
  }
  return nullptr;
}

std::string Blinker(Runner& runner, const RunnerCommands::Args& args) {
  if (args.size() != 1 || (args[0] != "left" && args[0] != "right" && args[0] != "off"))
    return "blinker needs left, right or off";
  std::string why;
  engine::CarController* car = Driven(why);
  if (!car) return why;
  // A tap on the side's HUD button; "off" taps the lit side's button again.
  engine::IndicatorState side = args[0] == "left" ? engine::IndicatorState::Left : engine::IndicatorState::Right;
  // The choice above has turned "off" into Right for the moment; this branch puts the lit side in
  // its place or returns.
  if (args[0] == "off") {
    // No tap is made here, since a tap would switch a blinker on.
    if (car->indicatorsOn == engine::IndicatorState::Off) {
      runner.Print("blinker off already");
      return "";
    }
    if (car->indicatorsOn != engine::IndicatorState::Left && car->indicatorsOn != engine::IndicatorState::Right)
      return "the hazard lights are on; no blinker button switches them off";
    side = car->indicatorsOn;
  }
  engine::SceneObject* button = BlinkerButtonFor(side);
  if (!button) return "no " + std::string(side == engine::IndicatorState::Left ? "left" : "right") + " blinker button on the screen";
  // Taken before the tap, so the messages below do not rely on the button still being there.
  const std::string path = engine::UiScreen::PathOf(*button);
  const bool landed = engine::UiDriver(runner.frameSeconds()).Click(*button);
  // The tap does not go through RunFrames, so a scene change or quit that it caused is reported
  // here, whether or not it landed.
  runner.Step();
  if (!landed) return "the tap on " + path + " did not reach it (something covers it, or it is hidden)";
  runner.Print("blinker " + args[0] + " (tapped " + path + ")");
  return "";
}

}  // namespace

// The text beside each name is its help line; the handlers themselves are reachable only through
// this table.
void DriveCommands::AddTo(RunnerCommands& commands) {
  commands.Add("drive", "drive THROTTLE STEER SECONDS  hold throttle (-1..1) and steering (-1 left..1 right), then let go", Drive);
  commands.Add("brake", "brake SECONDS   hold the brake (at a standstill it reverses)", Brake);
  commands.Add("blinker", "blinker left|right|off  tap the side's HUD blinker button (off: the lit side's again)", Blinker);
}

}  // namespace app
