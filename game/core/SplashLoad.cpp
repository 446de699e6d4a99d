/*
 * Turns off the screen's sleep timeout at start and, on Load, counts the run before asking for the
 * garage scene.
 */
#include "game/core/SplashLoad.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "game/core/SaveSystem.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SplashLoad, engine::Component)

void SplashLoad::Describe(engine::ClassBuilder<SplashLoad>& c) { c.Method("Load", &SplashLoad::Load); }

void SplashLoad::OnStart() { engine::Screen::sleepTimeout = engine::Screen::kNeverSleep; }

void SplashLoad::Load() {
  // Every call counts a run, so Load belongs once in a launch; SplashGate's shown flag keeps to
  // that.
  SaveSystem::SetNumberOfRuns();
  engine::Log::Debug("Load Garage now?");
  engine::SceneManager::LoadScene("Garage");
}

}  // namespace game
