/*
 * Takes the car controller at creation and, in a garage scene, stops its engine and sets its
 * engine sound volume to 0.
 */
#include "game/vehicles/HR_InGarage.h"

#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneManager.h"
#include "game/core/Helper.h"

namespace game {

TARMAC_REGISTER_COMPONENT(HR_InGarage, engine::Component)

void HR_InGarage::OnCreate() {
  carController = gameObject().GetComponent<engine::CarController>();
  SilenceInGarage();
}

// Repeated here to override changes made to the controller since creation.
void HR_InGarage::OnStart() { SilenceInGarage(); }

void HR_InGarage::SilenceInGarage() {
  if (!carController || !Helper::NameHas(engine::SceneManager::activeSceneName(), "garage")) return;
  carController->engineRunning = false;
  carController->maxEngineSoundVolume = 0.0f;
}

}  // namespace game
