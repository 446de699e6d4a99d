#pragma once
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

/// The social-network client. Headless, initialisation completes on the main thread in a later
/// pass of posted callbacks (never inside Init), successfully unless the setting
/// "socialInitSucceeds" is false or a test said otherwise with SetInitSucceeds. While it covers
/// the game (a login or share screen) it tells the game through the shown callback, so the game
/// can pause; tests and the runner raise that with SetGameShown.
class SocialClient {
 public:
  using InitCallback = std::function<void()>;
  /// Called with false when the client starts covering the game and with true when it stops.
  using ShownCallback = std::function<void(bool isGameShown)>;

  static bool IsInitialized();
  /// Starts the client; `onInitComplete` runs once it is done (check IsInitialized there), and
  /// `onGameShown` whenever the client covers or uncovers the game, as long as `owner` lives.
  static void Init(Ref<Component> owner, InitCallback onInitComplete, ShownCallback onGameShown);
  /// Reports the app as opened; ignored (logged) before the client is initialised.
  static void ActivateApp();
  static int activationCount();

  /// Test and settings hook: whether later initialisations succeed.
  static void SetInitSucceeds(bool succeeds);
  /// The client covers (false) or uncovers (true) the game; the shown callback hears it later.
  static void SetGameShown(bool isGameShown);
  /// Back to uninitialised, callbacks forgotten (tests).
  static void Reset();

 private:
  struct State {
    bool initialized = false;
    std::optional<bool> succeeds;
    Ref<Component> owner;
    ShownCallback onGameShown;
    int activations = 0;
  };
  static State& state();
};

}  // namespace engine
