#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/packages/ShowOptions.h"
#include "engine/packages/ShowResult.h"

namespace engine {

/// The rewarded-video ads client. Headless, a "video" is shown at once and its result arrives
/// on the main thread in the next pass of posted callbacks, never inside Show. Whether a video
/// is ready and how it ends come from the settings "rewardedVideoReady" (a false value: none
/// ready; default ready) and "rewardedVideoOutcome" ("finished", the default, "skipped" or
/// "failed"), unless a test set them with SetReady and SetOutcome. Readiness holds for every
/// placement alike.
class RewardedVideoClient {
 public:
  /// The placement asked about when none is named.
  static constexpr const char* kDefaultPlacement = "video";

  /// Starts the client for a game; showing before this fails.
  static void Initialize(std::string gameId, bool testMode);
  static bool isInitialized();
  static const std::string& gameId();
  static bool testMode();

  /// Whether a video can be shown now (initialised and one is ready).
  static bool IsReady(std::string_view placement = kDefaultPlacement);
  /// Shows a video of the placement; its result goes to the options' handler later. With no
  /// video ready (or before Initialize) the result is Failed, also delivered later.
  static void Show(std::string_view placement, ShowOptions options);

  /// Test and settings hooks: a fixed readiness or outcome instead of the settings.
  static void SetReady(bool ready);
  static void SetOutcome(ShowResult outcome);
  /// The placements shown with a video ready, in order.
  static const std::vector<std::string>& shownPlacements();
  /// Back to uninitialised, with the settings deciding again (tests).
  static void Reset();

 private:
  struct State {
    bool initialized = false;
    std::string gameId;
    bool testMode = false;
    std::optional<bool> ready;
    std::optional<ShowResult> outcome;
    std::vector<std::string> shown;
  };
  static State& state();
  static bool ReadyNow();
  static ShowResult OutcomeNow();
};

}  // namespace engine
