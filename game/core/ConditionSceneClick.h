#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/SceneController.h"

namespace game {

/// Handlers of the garage's menu buttons that need a condition or an extra step before the panel
/// switch: a selected vehicle, the leave-customisation question, the spin-wheel overlay, the mode
/// panel, the play and race entries and the outside links. `scene` is the button's panel number.
class ConditionSceneClick : public engine::Component {
  TARMAC_COMPONENT(ConditionSceneClick)
 public:
  engine::Ref<SceneController> sceneController;
  /// The garage's main user interface, hidden while the spin wheel is up.
  engine::Ref<engine::SceneObject> mainCanvas;
  engine::Ref<engine::SceneObject> spinWheelRewards;
  /// An optional mode panel, hidden when this component is enabled.
  engine::Ref<engine::SceneObject> modePanel;

  /// Dialog numbers shown from here.
  static constexpr int kLeaveCustomizeDialog = 4;
  static constexpr int kNoVehicleDialog = 6;

  static void Describe(engine::ClassBuilder<ConditionSceneClick>& c);
  void OnEnable() override;

  void SwitchSceneAxles(int scene);
  void SwitchSceneVehicleType(int scene);
  void SwitchSceneWheelType(int scene);
  void SwitchSceneTrailerInstalled(int scene);
  /// Dialog 6 instead of the switch while no owned vehicle is selected.
  void SwitchSceneHaveVehicle(int scene);
  void SwitchSceneHaveVehiclePlusTrailer(int scene);
  /// Asks with dialog 4 whether to leave the customisation; its Exit switches to `scene`.
  void SwitchSceneFromCustomize(int scene);
  /// Stores the selected vehicle for the driving scenes and opens `scene` (dialog 6 without one).
  void ClickSinglePlayer(int scene);
  /// As ClickSinglePlayer, for a race against another player's record.
  void ClickMultiPlayer(int scene);
  void ClickSpinWheelRewards();
  void ClickCloseSpinWheelRewards();
  void ShowModePanel();
  void HideModePanel();
  /// Opens the more-games link of the remote settings when it is an http or https address; an
  /// empty link or one of another scheme opens nothing.
  void ClickMoreGames();
  /// Opens the further web site (setting "moreGamesSite"); unset opens nothing.
  void ClickWWW();

 private:
  void Switch(int scene);
  /// Shows dialog 6 and answers false when no owned vehicle is selected.
  bool HaveVehicle();
};

}  // namespace game
