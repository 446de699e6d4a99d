#include "game/vehicles/HR_InGarage.h"

#include <cctype>
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneManager.h"

namespace game {

TARMAC_REGISTER_COMPONENT(HR_InGarage, engine::Component)

void HR_InGarage::OnCreate() {
  carController = gameObject().GetComponent<engine::CarController>();
  SilenceInGarage();
}

void HR_InGarage::OnStart() { SilenceInGarage(); }

void HR_InGarage::SilenceInGarage() {
  std::string scene = engine::SceneManager::activeSceneName();
  for (char& c : scene) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!carController || scene.find("garage") == std::string::npos) return;
  carController->engineRunning = false;
  carController->maxEngineSoundVolume = 0.0f;
}

}  // namespace game
