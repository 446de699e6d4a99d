#pragma once
#include <string>
#include <vector>

namespace app {

/// The runner's `screen` listing: what engine::UiScreen reads as shown, one line per control or
/// text, telling the player which controls a tap would reach now.
class RunnerScreen {
 public:
  /// Lines in drawing order, such as
  ///   button "PLAY" Canvas/Panels/MainMenu/Play
  ///   text "TARMAC GARAGE" Canvas/Panels/MainMenu/Title
  ///   slider "VOLUME" 0.5 Canvas/Panels/Settings/Volume
  /// A control that cannot be operated carries " (disabled)"; one that a dialog or overlay
  /// covers (a tap at its centre goes elsewhere) carries " (covered)".
  static std::vector<std::string> Lines();
};

}  // namespace app
