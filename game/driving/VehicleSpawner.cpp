/*
 * Starts a drive and then links the vehicle to the lesson's events. OnStart picks a template,
 * builds and places the vehicle and, for a career lesson, starts the speed poll; if no vehicle can
 * be built it loads the garage scene. After that, "CheckSpeed" and "StopCheckSpeed" arm and disarm
 * the stop detection in OnFrame, and "CheckParking" is answered at once. Speed() reads 0 without a
 * controller, so the tests that a speed of 0 would pass check carController first.
 */
#include "game/driving/VehicleSpawner.h"

#include <cstdio>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/packages/VehicleSettings.h"
#include "game/core/ClaimInstance.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/driving/LevelInterface.h"
#include "game/driving/SceneInterface.h"
#include "game/driving/StaticHelper.h"
#include "game/driving/TPC_Bridge.h"

namespace game {
namespace {

constexpr const char* kVehicleFolder = "PlayerVehicles/";
constexpr const char* kGarageScene = "Garage";

/// A speed as the poll's log line shows it.
std::string SpeedText(float speed) {
  // %.7G prints at most seven significant digits without trailing zeros, so 42.5 stays "42.5";
  // even with sign and exponent a float fits the 32 characters.
  char text[32];
  std::snprintf(text, sizeof text, "%.7G", static_cast<double>(speed));
  return text;
}

}  // namespace

TARMAC_REGISTER_COMPONENT(VehicleSpawner, engine::Component)

void VehicleSpawner::Describe(engine::ClassBuilder<VehicleSpawner>& c) {
  // OnStart passes "CheckSpeedLimits" to InvokeRepeating as a string, so the name registered here
  // and the one used there have to change together.
  c.Field("player", &VehicleSpawner::player)
      .Field("carController", &VehicleSpawner::carController)
      .Method("ClickLeftBlinker", &VehicleSpawner::ClickLeftBlinker)
      .Method("ClickRightBlinker", &VehicleSpawner::ClickRightBlinker)
      .Method("CheckSpeedLimits", &VehicleSpawner::CheckSpeedLimits)
      .Method("CheckParking", &VehicleSpawner::CheckParking)
      .Method("CheckSpeed", &VehicleSpawner::CheckSpeed)
      .Method("StopCheckSpeed", &VehicleSpawner::StopCheckSpeed)
      // Before the third-person bridge and the challenge HUD, which read the vehicle.
      .Order(-50);
}

void VehicleSpawner::OnCreate() {
  ClaimInstance(instance, *this);
}

void VehicleSpawner::OnEnable() {
  EventManager::StartListening("CheckParking", {this, &VehicleSpawner::CheckParking});
  EventManager::StartListening("CheckSpeed", {this, &VehicleSpawner::CheckSpeed});
  EventManager::StartListening("StopCheckSpeed", {this, &VehicleSpawner::StopCheckSpeed});
}

void VehicleSpawner::OnDisable() {
  EventManager::StopListening("CheckParking", {this, &VehicleSpawner::CheckParking});
  EventManager::StopListening("CheckSpeed", {this, &VehicleSpawner::CheckSpeed});
  EventManager::StopListening("StopCheckSpeed", {this, &VehicleSpawner::StopCheckSpeed});
}

// The speed poll is cancelled here; OnDisable only takes off the event handlers.
void VehicleSpawner::OnDestroy() { CancelInvoke(); }

void VehicleSpawner::ReturnToGarage(const std::string& why) {
  engine::Log::Error("VehicleSpawner: " + why + "; going back to the garage");
  engine::SceneManager::LoadScene(kGarageScene);
}

std::shared_ptr<engine::Template> VehicleSpawner::TemplateForSlot(int slot) {
  // Slots count from 0: with 3 owned vehicles, 0 to 2 pass and 3 is refused. With none owned,
  // every slot is refused.
  const int owned = SaveSystem::GetOwnedVehiclesNumber();
  if (slot < 0 || slot >= owned) {
    engine::Log::Error("VehicleSpawner: the selected vehicle " + std::to_string(slot) + " is no owned slot (" +
                       std::to_string(owned) + " owned)");
    return nullptr;
  }
  const std::string recorded = SaveSystem::OwnedVehicleGetName(slot);
  // A slot without a recorded name goes to the numbered template with no warning. A recorded one
  // gets there, after the warning, both when its resource does not exist and when it exists but
  // does not load.
  if (!recorded.empty()) {
    const std::string path = kVehicleFolder + recorded;
    if (engine::Resources::Exists(path)) {
      if (auto t = engine::Resources::Load<engine::Template>(path)) return t;
    }
    engine::Log::Warning("VehicleSpawner: slot " + std::to_string(slot) + " records the vehicle \"" + recorded +
                         "\", which is no vehicle template; trying the slot's numbered one");
  }
  // Slots start at 0 and the numbered templates at 1, so slot 0 gives "PlayerVehicles/Car1".
  const std::string numbered = kVehicleFolder + std::string("Car") + std::to_string(slot + 1);
  // Stays empty when the resource does not exist, since nothing is loaded then; the log line below
  // uses that to tell a missing template from one that failed to load.
  std::string error;
  auto t = engine::Resources::Exists(numbered) ? engine::Resources::Load<engine::Template>(numbered, &error) : nullptr;
  if (!t)
    engine::Log::Error("VehicleSpawner: no vehicle template for slot " + std::to_string(slot) + " (" + numbered +
                       (error.empty() ? " does not exist" : ": " + error) + ")");
  return t;
}

void VehicleSpawner::OnStart() {
  const int slot = SaveSystem::GetSelectedVehicle();
  auto vehicle = TemplateForSlot(slot);
  // Leaving here skips everything below, so no vehicle is placed and the speed poll is not
  // started.
  if (!vehicle) return ReturnToGarage("the selected vehicle cannot be loaded");
  engine::SceneObject* spawned = engine::Instantiate(vehicle);
  if (!spawned) return ReturnToGarage("the vehicle template of slot " + std::to_string(slot) + " cannot be built");
  player = spawned;
  spawned->SetName("Car_savedindex-" + std::to_string(slot));
  carController = spawned->GetComponent<engine::CarController>();
  // A missing controller does not end the start: the vehicle is still placed, and Speed() reads 0
  // from then on.
  if (!carController) engine::Log::Error("VehicleSpawner: the vehicle \"" + spawned->name() + "\" has no CarController");

  SceneInterface* start = SceneInterface::instance.get();
  if (start && start->startPosition) {
    spawned->transform().SetPosition(start->startPosition->position());
    spawned->transform().SetRotation(start->startPosition->rotation());
  } else {
    engine::Log::Error("VehicleSpawner: the scene has no start position; the vehicle stays where it was built");
  }

  const int steering = SaveSystem::GetSteering();
  // A saved value outside 0 to 2 is not passed on, which leaves the control mode as it was.
  if (steering >= 0 && steering <= 2) engine::VehicleSettings::SetMobileControlMode(steering);

  if (LevelInterface* display = LevelInterface::instance.get()) display->arrow = Helper::GetChild(spawned, "Arrow");

  // Mode 1 is a career lesson only in a scene that holds one: on a track card it is time attack,
  // which has no limits to poll.
  if (GamePlayData::mode == 1 && StaticHelper::instance) {
    GamePlayData::infractions = 0;
    InvokeRepeating("CheckSpeedLimits", kFirstSpeedPoll, kSpeedPollPeriod);
  }
}

float VehicleSpawner::Speed() const { return carController ? carController->speed() : 0.0f; }

void VehicleSpawner::OnFrame() {
  // A stop made by getting out counts once the player is back in the car.
  if (!checkSpeed || !carController || Speed() > kStoppedSpeed || TPC_Bridge::PlayerOnFoot()) return;
  // Disarmed before the event goes out, so a handler that arms the detection again is not undone
  // by this line.
  checkSpeed = false;
  EventManager::Trigger("SpeedStopped");
}

void VehicleSpawner::CheckSpeed() { checkSpeed = true; }

void VehicleSpawner::StopCheckSpeed() { checkSpeed = false; }

void VehicleSpawner::CheckSpeedLimits() {
  // The mode is read at each poll, not just when the timer was started, so a change of mode
  // silences a poll that is still running.
  if (GamePlayData::mode != 1 || TPC_Bridge::PlayerOnFoot()) return;
  // Without the lesson state a limit of 30 applies.
  const int limit = StaticHelper::instance ? StaticHelper::instance->currentSpeedLimit : 30;
  const float speed = Speed();
  if (engine::Log::Heard(engine::LogLevel::Debug))
    engine::Log::Debug("Current speed: " + SpeedText(speed) + "; SPEED LIMIT: " + std::to_string(limit));
  // Driving exactly at the limit raises nothing: with a limit of 30, 30.0 passes and 30.5 warns. A
  // driver who stays too fast is warned again at each poll.
  if (speed > static_cast<float>(limit)) EventManager::Trigger("SpeedLimitWarning");
}

void VehicleSpawner::CheckParking() {
  // Without this test the 0 from Speed() would pass as a parked car.
  if (!carController) return;
  if (Speed() <= kParkingSpeed) EventManager::Trigger("SuccessfulParking");
}

void VehicleSpawner::ClickLeftBlinker() {
  // Takes the state the package shows now instead of toggling a flag, so the result is false when
  // the press switched the indicator off or when there is no controller.
  leftBlinkerOn = carController && carController->indicatorsOn == engine::IndicatorState::Left;
  if (StaticHelper::instance) StaticHelper::instance->leftBlinkerOn = leftBlinkerOn;
}

void VehicleSpawner::ClickRightBlinker() {
  rightBlinkerOn = carController && carController->indicatorsOn == engine::IndicatorState::Right;
  if (StaticHelper::instance) StaticHelper::instance->rightBlinkerOn = rightBlinkerOn;
}

}  // namespace game
