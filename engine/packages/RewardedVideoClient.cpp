/*
 * Simulates rewarded videos on one process-wide state: Show settles the result at once, then posts
 * it through the engine so the handler runs later. Readiness and outcome are looked up afresh at
 * each call, and a value fixed by SetReady or SetOutcome wins over its setting. Initialize has to
 * come first, because IsReady and Show both check its flag before anything else.
 */
#include "engine/packages/RewardedVideoClient.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace engine {

RewardedVideoClient::State& RewardedVideoClient::state() {
  static State s;
  return s;
}

void RewardedVideoClient::Initialize(std::string gameId, bool testMode) {
  State& s = state();
  s.initialized = true;
  s.gameId = std::move(gameId);
  s.testMode = testMode;
}

bool RewardedVideoClient::isInitialized() { return state().initialized; }
const std::string& RewardedVideoClient::gameId() { return state().gameId; }
bool RewardedVideoClient::testMode() { return state().testMode; }

bool RewardedVideoClient::ReadyNow() {
  const State& s = state();
  // Tests whether a value was fixed, not what it is: after SetReady(false) this returns false
  // without reading the setting.
  if (s.ready) return *s.ready;
  const std::string text = Settings::Get("rewardedVideoReady");
  // The match is exact and case-sensitive, so "no" means not ready while "No" still counts as
  // ready.
  return !(text == "0" || text == "false" || text == "no");
}

ShowResult RewardedVideoClient::OutcomeNow() {
  const State& s = state();
  if (s.outcome) return *s.outcome;
  const std::string text = Settings::Get("rewardedVideoOutcome");
  if (text.empty() || text == "finished") return ShowResult::Finished;
  if (text == "skipped") return ShowResult::Skipped;
  if (text == "failed") return ShowResult::Failed;
  Log::Warning("Rewarded video: unknown outcome setting \"" + text + "\"; the video counts as finished");
  return ShowResult::Finished;
}

bool RewardedVideoClient::IsReady(std::string_view /*placement*/) { return state().initialized && ReadyNow(); }

void RewardedVideoClient::Show(std::string_view placement, ShowOptions options) {
  ShowResult result = ShowResult::Failed;
  if (!state().initialized) {
    Log::Warning("Rewarded video: show \"" + std::string(placement) + "\" before the client was initialised");
  } else if (!ReadyNow()) {
    Log::Info("Rewarded video: no video ready for \"" + std::string(placement) + "\"");
  } else {
    // Recorded before the outcome is known, so skipped and failed videos are listed too.
    state().shown.emplace_back(placement);
    result = OutcomeNow();
  }
  if (!options.resultCallback) return;
  if (!Engine::HasCurrent()) {
    Log::Error("Rewarded video: no engine running to deliver the result");
    return;
  }
  auto callback = std::move(options.resultCallback);
  Engine::Current().Post(options.owner, [callback, result] { callback(result); });
}

void RewardedVideoClient::SetReady(bool ready) { state().ready = ready; }
void RewardedVideoClient::SetOutcome(ShowResult outcome) { state().outcome = outcome; }
const std::vector<std::string>& RewardedVideoClient::shownPlacements() { return state().shown; }
// Results already posted carry their own callback and result, so a reset does not change them.
void RewardedVideoClient::Reset() { state() = State{}; }

}  // namespace engine
