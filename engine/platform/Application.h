#pragma once
#include <string>
#include <vector>

namespace engine {

/// The running application as the game sees it: its identity from the settings, and the
/// requests to leave it (an address to open, quit). Nothing leaves a headless run: requests
/// are recorded for tests and the runner, and addresses are logged.
class Application {
 public:
  /// The installed package's identifier (setting "applicationId").
  static std::string identifier();
  /// The version text (setting "version"); empty when unset.
  static std::string version();
  /// Hands an address to the system (a browser, a mail client); logged as "Open URL: <url>".
  static void OpenURL(const std::string& url);
  /// Every address opened since the last Reset, in order.
  static const std::vector<std::string>& openedUrls();
  /// Asks the application to end.
  static void Quit();
  static bool quitRequested();
  /// Forgets opened addresses and a quit request (tests).
  static void Reset();

 private:
  struct State {
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
  };
  static State& state();
};

}  // namespace engine
