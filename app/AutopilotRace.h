#pragma once

namespace app {

class Runner;

/// `tarmac autoplay --race N`: from the garage the game started in, opens the race screen with
/// the main menu's race button, taps map card N (a locked card is unlocked by that tap and
/// tapped again), waits for the opponent search to bring a record and the map to load, waits
/// out the countdown and drives flat out down the race's straight to the finish, then prints
/// the result and lets the upload of the own record go out.
class AutopilotRace {
 public:
  /// Seconds allowed for the opponent search and the map's load.
  static constexpr double kSearchSeconds = 30.0;
  /// Seconds allowed for the countdown to end.
  static constexpr double kCountdownSeconds = 10.0;
  /// Seconds given to the upload after the finish.
  static constexpr double kUploadSeconds = 3.0;

  /// Runs the race the runner's options name on a booted runner; kOk when it was finished
  /// (won or lost), else kFailed.
  static int Run(Runner& runner, int map);
};

}  // namespace app
