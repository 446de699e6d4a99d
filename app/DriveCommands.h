#pragma once

namespace app {

class RunnerCommands;

/// The `play` commands that drive the player's vehicle through its controller's inputs, as the
/// phone's pedals, wheel and blinker buttons do: drive, brake and blinker.
class DriveCommands {
 public:
  static void AddTo(RunnerCommands& commands);
};

}  // namespace app
