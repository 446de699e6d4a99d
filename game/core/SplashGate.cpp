/*
 * Polls the static fetchedFromServer flag each frame and calls SplashLoad::Load the first time it
 * is set.
 */
#include "game/core/SplashGate.h"

#include "engine/core/Log.h"
#include "game/core/ServerAppSettings.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SplashGate, engine::Component)

void SplashGate::Describe(engine::ClassBuilder<SplashGate>& c) { c.Field("splashLoad", &SplashGate::splashLoad); }

void SplashGate::OnFrame() {
  if (shown || !ServerAppSettings::fetchedFromServer) return;
  // Set before the lookup, so a missing SplashLoad logs one error instead of one per frame.
  shown = true;
  SplashLoad* load = splashLoad.get();
  if (!load) load = GetComponent<SplashLoad>();
  if (!load) {
    engine::Log::Error("SplashGate on \"" + name() + "\": no SplashLoad to load the garage with");
    return;
  }
  load->Load();
}

}  // namespace game
