#pragma once
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {
class VehicleBuilder;
}

namespace app {

/// The runner's `screen` listing: what engine::UiScreen reads as shown, one line per control or
/// text, telling the player which controls a tap would reach now.
class RunnerScreen {
 public:
  /// Lines in drawing order, such as
  ///   button "PLAY" Canvas/Panels/MainMenu/UnlockBar/UnlockedBar/Play
  ///   text "TARMAC GARAGE" Canvas/Panels/MainMenu/Title
  ///   slider "VOLUME" 0.5 Canvas/Panels/Settings/Volume
  /// The other texts shown inside a control follow its label in brackets:
  ///   button "MAP 2" [LOCKED - TAP TO UNLOCK, 15,000] Canvas/Panels/SoloMapSelection/Map1
  /// A control that cannot be operated carries " (disabled)"; one that a dialog or overlay
  /// covers (a tap at its centre goes elsewhere) carries " (covered)"; a level button whose
  /// level is locked (a tap does nothing) carries " (locked)".
  static std::vector<std::string> Lines();
  /// The customise screen's shown strips, one line each with its items' names and labels, the
  /// highlighted item in brackets:
  ///   strip Canvas/.../PartBar/View/Parts: [Stock OWNED] | Steel $1500 | Offroad $2500
  static std::vector<std::string> Strips();
  /// What a vehicle wears: rims and tyres per axle (front/rear) and the shown variant of each
  /// body-part group: "wears rims 2/2 tyres 0/0, Front_Bumpers Stock, Fenders Flares, ...".
  static std::string Wears(const game::VehicleBuilder& car);
  /// The path of what a tap at a shown control's centre would reach instead of it (a dialog's
  /// shade, an overlay), or "" when the tap reaches the control or nothing is hit.
  static std::string CoverOf(engine::SceneObject& control);
};

}  // namespace app
