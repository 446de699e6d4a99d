/*
 * Switches between walking and driving by changing onFoot_, the hold on the vehicle and the two
 * object sets together, so that they agree. Getting out places the character before showing it;
 * getting in only reverses the display and the hold. The vehicle is found through VehicleSpawner,
 * so it must be there before OnStart for the character to be placed beside it.
 */
#include "game/driving/TPC_Bridge.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "game/core/ClaimInstance.h"
#include "game/driving/VehicleSpawner.h"

namespace game {

TARMAC_REGISTER_COMPONENT(TPC_Bridge, engine::Component)

void TPC_Bridge::Describe(engine::ClassBuilder<TPC_Bridge>& c) {
  c.Field("TPCObject", &TPC_Bridge::TPCObject)
      .Field("drivingCanvas", &TPC_Bridge::drivingCanvas)
      .Field("character", &TPC_Bridge::character)
      .Field("exitCarButton", &TPC_Bridge::exitCarButton)
      .Method("GetOutOfCar", &TPC_Bridge::GetOutOfCar)
      .Method("GetInCar", &TPC_Bridge::GetInCar)
      .Method("ShowTPC", &TPC_Bridge::ShowTPC)
      .Method("HideTPC", &TPC_Bridge::HideTPC);
}

void TPC_Bridge::OnCreate() {
  ClaimInstance(instance, *this);
}

void TPC_Bridge::OnStart() { GetOutOfCar(); }

void TPC_Bridge::GetOutOfCar() {
  VehicleSpawner* spawner = VehicleSpawner::instance.get();
  engine::SceneObject* vehicle = spawner ? spawner->player.get() : nullptr;
  if (vehicle) SetCharacterPosition(&vehicle->transform());
  else engine::Log::Warning("TPC_Bridge: no player's vehicle to get out of; the character stays where it is");
  // With a vehicle, SetCharacterPosition has already ended in ShowTPC and this call repeats the
  // same settings; without one, it is what puts the player on foot.
  ShowTPC();
}

void TPC_Bridge::GetInCar() { HideTPC(); }

// False until OnStart has run as well, since onFoot_ starts false.
bool TPC_Bridge::PlayerOnFoot() { return instance && instance->onFoot_; }

void TPC_Bridge::HoldVehicle(bool held) {
  VehicleSpawner* spawner = VehicleSpawner::instance.get();
  engine::CarController* car = spawner ? spawner->carController.get() : nullptr;
  if (!car) return;
  // Speed and pedals are zeroed only when the hold begins. Letting go leaves them as they are and
  // changes just the handbrake and the engine.
  if (held) {
    car->SetSpeed(0.0f);
    car->throttleInput = 0.0f;
    car->brakeInput = 0.0f;
    car->steerInput = 0.0f;
  }
  car->handbrakeInput = held ? 1.0f : 0.0f;
  car->engineRunning = !held;
}

void TPC_Bridge::ShowTPC() {
  onFoot_ = true;
  HoldVehicle(true);
  if (drivingCanvas) drivingCanvas->SetActive(false);
  if (TPCObject) TPCObject->SetActive(true);
}

void TPC_Bridge::HideTPC() {
  onFoot_ = false;
  HoldVehicle(false);
  if (TPCObject) TPCObject->SetActive(false);
  if (drivingCanvas) drivingCanvas->SetActive(true);
}

void TPC_Bridge::SetCharacterPosition(engine::Transform* vehicle) {
  if (!vehicle) {
    engine::Log::Warning("TPC_Bridge: no vehicle to stand beside");
    return;
  }
  const engine::Vector3 at = vehicle->position();
  // The offset ignores the vehicle's heading: a vehicle at (10, 0, 5) puts the character at (6, 0,
  // 5) whichever way it faces.
  position = engine::Vector3{at.x - kBesideVehicle, at.y, at.z};
  if (character) {
    character->SetPosition(position);
    // Turning comes after the move, because the direction to the vehicle depends on where the
    // character stands.
    character->LookAt(at);
  }
  ShowTPC();
}

}  // namespace game
