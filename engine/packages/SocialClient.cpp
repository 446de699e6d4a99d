/*
 * Keeps the client's process-wide state and reports to the game through posted callbacks. Init
 * stores the owner and the shown callback at once, but the initialized flag changes only when the
 * posted completion runs; ActivateApp is ignored until then.
 */
#include "engine/packages/SocialClient.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace engine {

SocialClient::State& SocialClient::state() {
  static State s;
  return s;
}

bool SocialClient::IsInitialized() { return state().initialized; }

void SocialClient::Init(Ref<Component> owner, InitCallback onInitComplete, ShownCallback onGameShown) {
  State& s = state();
  s.owner = owner;
  s.onGameShown = std::move(onGameShown);
  bool succeeds = true;
  if (s.succeeds) {
    succeeds = *s.succeeds;
  } else {
    const std::string text = Settings::Get("socialInitSucceeds");
    succeeds = !(text == "0" || text == "false" || text == "no");
  }
  if (!Engine::HasCurrent()) {
    Log::Error("Social client: no engine running to complete the initialisation");
    return;
  }
  // The result is fixed when Init is called, so a later SetInitSucceeds does not alter it. The
  // flag is set before done runs, which lets the handler check IsInitialized; done also runs after
  // a failure.
  Engine::Current().Post(owner, [succeeds, done = std::move(onInitComplete)] {
    state().initialized = succeeds;
    if (done) done();
  });
}

void SocialClient::ActivateApp() {
  if (!state().initialized) {
    Log::Warning("Social client: app activation before the client was initialised ignored");
    return;
  }
  ++state().activations;
}

int SocialClient::activationCount() { return state().activations; }

void SocialClient::SetInitSucceeds(bool succeeds) { state().succeeds = succeeds; }

void SocialClient::SetGameShown(bool isGameShown) {
  State& s = state();
  if (!s.onGameShown || !Engine::HasCurrent()) return;
  // Posts a copy of the callback, so a Reset before delivery does not empty it.
  Engine::Current().Post(s.owner, [callback = s.onGameShown, isGameShown] { callback(isGameShown); });
}

void SocialClient::Reset() { state() = State{}; }

}  // namespace engine
