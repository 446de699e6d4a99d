#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/SceneController.h"

namespace game {

/// The scene's dialogs: the message dialog whose text is picked by number from the designers'
/// list, its leave-customisation variant with Exit and Stay, the rate-the-game dialog with its
/// follow-up, and the full-screen loading overlay shown before a scene load. Numbers in use:
/// 0 not enough money or gold, 2 no diesel engine for this vehicle, 3 no rims or tyres while
/// tracks are fitted, 4 leaving customisation, 6 no vehicle selected, 11 to 14 reward video
/// outcomes, 16 no wheel tickets.
class Dialogs : public engine::Component {
  TARMAC_COMPONENT(Dialogs)
 public:
  /// The scene's Dialogs; a later copy destroys its own object.
  static inline engine::Ref<Dialogs> instance;

  /// Application id for the store link; the running application's identifier from the start on.
  std::string appID;
  /// The panel switcher used by OK and Exit.
  engine::Ref<SceneController> sceneController;
  /// Container of every dialog; shown whenever one of them is.
  engine::Ref<engine::SceneObject> dialogCanvas;
  engine::Ref<engine::SceneObject> dialog;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::SceneObject> customizeDialog;
  engine::Ref<engine::Text> customizeText;
  engine::Ref<engine::SceneObject> rateDialog;
  /// The follow-up shown after the player declines to rate.
  engine::Ref<engine::SceneObject> rateNoDialog;
  /// Full-screen loading overlay.
  engine::Ref<engine::SceneObject> loadingGame;
  /// Dialog texts by number.
  std::vector<std::string> content;
  /// What OK does, remembered by ShowDialogs.
  bool openSceneAfterClick = false;
  int sceneToOpen = 0;

  static constexpr const char* kStoreLink = "market://details?id=";

  static void Describe(engine::ClassBuilder<Dialogs>& c);
  void OnCreate() override;
  void OnStart() override;

  /// The entry other screens call: remembers what OK and Exit do, then shows the dialog.
  void ShowDialogs(int dialogContent, bool openSceneAfterClick, int sceneToOpen, bool customizeDialog);
  /// Shows text `dialogContent` in the message dialog (or its leave-customisation variant). A
  /// number without a text is logged and nothing is shown.
  void ShowDialog(int dialogContent, bool customizeDialog);
  /// Shows text `dialogContent` as a plain message with its "{0}" read as `value`.
  void ShowDialogWith(int dialogContent, std::string_view value);
  void ShowCustomizeDialog();
  void HideCustomizeDialog();
  void ShowRateDialog();
  void ShowRateNoDialog();
  /// Hides the canvas, the loading overlay and both rate dialogs.
  void HideDialog();

  void ClickOK();
  /// Drops the customisation in progress and goes to the remembered panel.
  void ClickExit();
  void ClickStay();
  void ClickRate();
  void ClickRateNo();
  void ClickDontask();
  void ClickContact();

 private:
  static void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown);
  /// Shows text `dialogContent`, its "{0}" read as `value` when one is given.
  void ShowText(int dialogContent, bool customizeDialog, std::optional<std::string_view> value);
};

}  // namespace game
