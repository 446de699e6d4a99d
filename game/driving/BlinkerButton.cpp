/*
 * Toggles the indicator on the player's car, reached through the shared VehicleSpawner. The on or
 * off state lives on the car controller alone; the button holds just its configured side.
 */
#include "game/driving/BlinkerButton.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "game/driving/VehicleSpawner.h"

namespace game {

TARMAC_REGISTER_COMPONENT(BlinkerButton, engine::Component)

void BlinkerButton::Describe(engine::ClassBuilder<BlinkerButton>& c) {
  c.Field("side", &BlinkerButton::side).Method("Press", &BlinkerButton::Press);
}

void BlinkerButton::Press() {
  // The side is filled from content and may hold another number, which the assignment at the end
  // would otherwise write to the car.
  if (side != engine::IndicatorState::Left && side != engine::IndicatorState::Right) {
    engine::Log::Error("BlinkerButton: side " + std::to_string(static_cast<int>(side)) +
                       " is neither left (2) nor right (1); the indicator is left alone");
    return;
  }
  VehicleSpawner* spawner = VehicleSpawner::instance.get();
  if (!spawner || !spawner->carController) return;
  engine::CarController& car = *spawner->carController;
  car.indicatorsOn = car.indicatorsOn == side ? engine::IndicatorState::Off : side;
}

}  // namespace game
