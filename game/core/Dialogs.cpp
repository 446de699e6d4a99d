/*
 * Shows a message or a rate dialog by switching scene objects on and off under one shared canvas,
 * and carries out what the buttons ask for. The message methods meet in ShowText, which looks up
 * the text and picks the plain or the customisation variant. The rate dialogs bypass it and only
 * toggle objects. Each button handler goes through HideDialog, so the canvas comes down whatever
 * the choice was.
 */
#include "game/core/Dialogs.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/core/ClaimInstance.h"
#include "game/core/Contact.h"
#include "game/core/SaveSystem.h"
#include "game/vehicles/TempCustomize.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Dialogs, engine::Component)

void Dialogs::Describe(engine::ClassBuilder<Dialogs>& c) {
  c.Field("appID", &Dialogs::appID)
      .Field("SceneController", &Dialogs::sceneController)
      .Field("dialogCanvas", &Dialogs::dialogCanvas)
      .Field("dialog", &Dialogs::dialog)
      .Field("text", &Dialogs::text)
      .Field("customizeDialog", &Dialogs::customizeDialog)
      .Field("customizeText", &Dialogs::customizeText)
      .Field("rateDialog", &Dialogs::rateDialog)
      .Field("rateNoDialog", &Dialogs::rateNoDialog)
      .Field("loadingGame", &Dialogs::loadingGame)
      .Field("content", &Dialogs::content)
      .Method("HideDialog", &Dialogs::HideDialog)
      .Method("ShowRateDialog", &Dialogs::ShowRateDialog)
      .Method("ClickOK", &Dialogs::ClickOK)
      .Method("ClickExit", &Dialogs::ClickExit)
      .Method("ClickStay", &Dialogs::ClickStay)
      .Method("ClickRate", &Dialogs::ClickRate)
      .Method("ClickRateNo", &Dialogs::ClickRateNo)
      .Method("ClickDontask", &Dialogs::ClickDontask)
      .Method("ClickContact", &Dialogs::ClickContact);
}

void Dialogs::OnCreate() {
  // A duplicate that fails the claim stops here, before it can hide dialogs.
  if (!ClaimInstance(instance, *this)) return;
  HideDialog();
}

// Replaces any value the scene gave the field, so ClickRate links to the running application.
void Dialogs::OnStart() { appID = engine::Application::identifier(); }

void Dialogs::SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Dialogs::ShowDialogs(int dialogContent, bool openScene, int scene, bool customize) {
  openSceneAfterClick = openScene;
  sceneToOpen = scene;
  ShowDialog(dialogContent, customize);
}

// Passing no value leaves a "{0}" in the text as it is. What OK and Exit do is not touched here.
void Dialogs::ShowDialog(int dialogContent, bool customize) { ShowText(dialogContent, customize, {}); }

void Dialogs::ShowDialogWith(int dialogContent, std::string_view value) {
  // Cleared so that OK on this message only closes it and does not follow a panel remembered from
  // an earlier ShowDialogs.
  openSceneAfterClick = false;
  sceneToOpen = 0;
  ShowText(dialogContent, false, value);
}

void Dialogs::ShowText(int dialogContent, bool customize, std::optional<std::string_view> value) {
  // Checked while the number is still signed; a negative one cast to size_t would become a huge
  // index.
  if (dialogContent < 0 || dialogContent >= static_cast<int>(content.size())) {
    engine::Log::Error("Dialogs: there is no dialog text " + std::to_string(dialogContent) + "; nothing is shown");
    return;
  }
  std::string message = content[static_cast<std::size_t>(dialogContent)];
  // An empty value still counts as given and removes the slot. Only the first "{0}" is replaced.
  if (value) {
    constexpr std::string_view kSlot = "{0}";
    if (const std::size_t at = message.find(kSlot); at != std::string::npos) message.replace(at, kSlot.size(), *value);
  }
  if (text) text->text = message;
  if (customizeText) customizeText->text = message;
  SetShown(dialogCanvas, true);
  SetShown(dialog, true);
  engine::Log::Info("Dialog: " + message);
  // The customisation variant switches off the plain dialog that was activated just above.
  if (customize) ShowCustomizeDialog();
  else HideCustomizeDialog();
}

void Dialogs::ShowCustomizeDialog() {
  SetShown(dialog, false);
  SetShown(rateDialog, false);
  SetShown(rateNoDialog, false);
  SetShown(customizeDialog, true);
}

void Dialogs::HideCustomizeDialog() { SetShown(customizeDialog, false); }

void Dialogs::ShowRateDialog() {
  SetShown(dialogCanvas, true);
  SetShown(dialog, false);
  SetShown(customizeDialog, false);
  SetShown(rateDialog, true);
}

void Dialogs::ShowRateNoDialog() {
  SetShown(dialogCanvas, true);
  SetShown(dialog, false);
  SetShown(customizeDialog, false);
  SetShown(rateDialog, false);
  SetShown(rateNoDialog, true);
}

// The message and customisation dialogs keep their own active flags: they disappear with the
// canvas that contains them, and the next show method sets both again.
void Dialogs::HideDialog() {
  // In this order; a reference the scene left unset stops the hiding there.
  for (const auto* object : {&dialogCanvas, &loadingGame, &rateDialog, &rateNoDialog}) {
    if (!*object) {
      engine::Log::Error("HideDialog() in Dialogs try/catch error");
      return;
    }
    (*object)->SetActive(false);
  }
}

void Dialogs::ClickOK() {
  if (openSceneAfterClick && sceneController) {
    // Copied before the switch, while activeScene still names the panel the player is leaving.
    sceneController->backButtonScene = sceneController->activeScene;
    sceneController->SwitchScene(sceneToOpen);
  }
  HideDialog();
}

void Dialogs::ClickExit() {
  // Unlike OK, Exit switches panel without looking at openSceneAfterClick.
  if (TempCustomize::instance) TempCustomize::instance->RemoveCustomized();
  if (sceneController) sceneController->SwitchScene(sceneToOpen);
  HideDialog();
}

void Dialogs::ClickStay() { HideDialog(); }

void Dialogs::ClickRate() {
  SaveSystem::DontShowRateDialogAnymore();
  HideDialog();
  engine::Application::OpenURL(kStoreLink + appID);
}

void Dialogs::ClickRateNo() {
  // Hiding must come first: it switches off the canvas and the follow-up, which the next call
  // switches on.
  HideDialog();
  ShowRateNoDialog();
}

void Dialogs::ClickDontask() {
  SaveSystem::DontShowRateDialogAnymore();
  HideDialog();
}

void Dialogs::ClickContact() {
  // Recorded before Contact is looked up, so the question is settled even if no mail can be
  // opened.
  SaveSystem::DontShowRateDialogAnymore();
  HideDialog();
  if (Contact::instance) Contact::instance->ClickContact();
  else engine::Log::Error("Dialogs: no Contact in the scene to open the support mail");
}

}  // namespace game
