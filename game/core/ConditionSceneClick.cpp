/*
 * Stands between the garage's buttons and SceneController. Handlers that change the panel end in
 * Switch, some after HaveVehicle has confirmed a selection, while leaving the customisation is
 * handed to a dialog instead. The play and race entries save the selected slot before they switch.
 * The remaining handlers toggle overlay objects or open outside links, and a missing reference or
 * setting leads to a skipped step or a log line.
 */
#include "game/core/ConditionSceneClick.h"

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "game/core/Data.h"
#include "game/core/Dialogs.h"
#include "game/core/GamePlayData.h"
#include "game/core/SaveSystem.h"
#include "game/core/ServerAppSettings.h"

namespace game {
namespace {

/// The most of a refused link that goes to the log.
constexpr std::size_t kLoggedLinkBytes = 200;

}  // namespace

TARMAC_REGISTER_COMPONENT(ConditionSceneClick, engine::Component)

void ConditionSceneClick::Describe(engine::ClassBuilder<ConditionSceneClick>& c) {
  using C = ConditionSceneClick;
  // The strings are the names under which fields and handlers are registered, so renaming a C++
  // member does not require changing them. Note that "SceneController" starts with a capital,
  // unlike its member.
  c.Field("SceneController", &C::sceneController)
      .Field("mainCanvas", &C::mainCanvas)
      .Field("spinWheelRewards", &C::spinWheelRewards)
      .Field("modePanel", &C::modePanel)
      .Method("SwitchSceneAxles", &C::SwitchSceneAxles)
      .Method("SwitchSceneVehicleType", &C::SwitchSceneVehicleType)
      .Method("SwitchSceneWheelType", &C::SwitchSceneWheelType)
      .Method("SwitchSceneTrailerInstalled", &C::SwitchSceneTrailerInstalled)
      .Method("SwitchSceneHaveVehicle", &C::SwitchSceneHaveVehicle)
      .Method("SwitchSceneHaveVehiclePlusTrailer", &C::SwitchSceneHaveVehiclePlusTrailer)
      .Method("SwitchSceneFromCustomize", &C::SwitchSceneFromCustomize)
      .Method("ClickSinglePlayer", &C::ClickSinglePlayer)
      .Method("ClickMultiPlayer", &C::ClickMultiPlayer)
      .Method("ClickSpinWheelRewards", &C::ClickSpinWheelRewards)
      .Method("ClickCloseSpinWheelRewards", &C::ClickCloseSpinWheelRewards)
      .Method("ShowModePanel", &C::ShowModePanel)
      .Method("HideModePanel", &C::HideModePanel)
      .Method("ClickMoreGames", &C::ClickMoreGames)
      .Method("ClickWWW", &C::ClickWWW);
}

// Runs at enabling rather than once at creation, so a panel left open is hidden again when the
// component is re-enabled.
void ConditionSceneClick::OnEnable() { HideModePanel(); }

// The common end of the panel handlers; an unset controller is logged with this object's name and
// the panel stays as it is.
void ConditionSceneClick::Switch(int scene) {
  if (!sceneController) {
    engine::Log::Error("ConditionSceneClick on " + name() + ": no SceneController set");
    return;
  }
  sceneController->SwitchScene(scene);
}

// Slot 0 is a valid vehicle, so the test is for 0 or more; Data::OnStart puts -1 here when the
// garage starts. Without Dialogs the answer is still false, and the caller stops just the same.
bool ConditionSceneClick::HaveVehicle() {
  if (Data::selectedVehicle >= 0) return true;
  if (Dialogs::instance) Dialogs::instance->ShowDialogs(kNoVehicleDialog, false, 0, false);
  else engine::Log::Error("ConditionSceneClick: no vehicle is selected and there are no Dialogs to say so");
  return false;
}

void ConditionSceneClick::SwitchSceneAxles(int scene) { Switch(scene); }
void ConditionSceneClick::SwitchSceneVehicleType(int scene) { Switch(scene); }
void ConditionSceneClick::SwitchSceneWheelType(int scene) { Switch(scene); }
void ConditionSceneClick::SwitchSceneTrailerInstalled(int scene) { Switch(scene); }

void ConditionSceneClick::SwitchSceneHaveVehicle(int scene) {
  if (HaveVehicle()) Switch(scene);
}

void ConditionSceneClick::SwitchSceneHaveVehiclePlusTrailer(int scene) {
  if (HaveVehicle()) Switch(scene);
}

void ConditionSceneClick::SwitchSceneFromCustomize(int scene) {
  if (!Dialogs::instance) {
    engine::Log::Error("ConditionSceneClick: no Dialogs to ask about leaving the customisation");
    return;
  }
  // No Switch call here: `scene` travels with the dialog, and the panel changes only if the player
  // confirms there.
  Dialogs::instance->ShowDialogs(kLeaveCustomizeDialog, false, scene, true);
}

void ConditionSceneClick::ClickSinglePlayer(int scene) {
  if (!HaveVehicle()) return;
  // Saved before the switch, because the copy in Data is reset to -1 at the garage's next start.
  SaveSystem::SetSelectedVehicle(Data::selectedVehicle);
  Switch(scene);
}

void ConditionSceneClick::ClickMultiPlayer(int scene) {
  if (!HaveVehicle()) return;
  // Set after the vehicle check, so a refused click leaves the mode unchanged, and before the
  // switch, so that what opens finds it set.
  GamePlayData::singlePlayer = false;
  SaveSystem::SetSelectedVehicle(Data::selectedVehicle);
  Switch(scene);
}

void ConditionSceneClick::ClickSpinWheelRewards() {
  // The two references are checked separately, so the wheel still opens when no main canvas is
  // set.
  if (mainCanvas) mainCanvas->SetActive(false);
  if (spinWheelRewards) spinWheelRewards->SetActive(true);
  engine::Analytics::CustomEvent("showRewards");
}

void ConditionSceneClick::ClickCloseSpinWheelRewards() {
  if (mainCanvas) mainCanvas->SetActive(true);
  if (spinWheelRewards) spinWheelRewards->SetActive(false);
}

void ConditionSceneClick::ShowModePanel() {
  if (modePanel) modePanel->SetActive(true);
}

void ConditionSceneClick::HideModePanel() {
  if (modePanel) modePanel->SetActive(false);
}

void ConditionSceneClick::ClickMoreGames() {
  // Tested before the scheme, so that a link that was not received gets its own message instead of
  // being reported as a bad address.
  if (ServerAppSettings::moreGamesLink.empty()) {
    engine::Log::Warning("No more-games link was received");
    return;
  }
  const std::string& link = ServerAppSettings::moreGamesLink;
  // The link comes from the server: only a web address is opened, never another app's scheme.
  if (!engine::Http::SchemeIs(link, "http") && !engine::Http::SchemeIs(link, "https")) {
    // The refused link is escaped and limited to kLoggedLinkBytes, as its content and length are
    // up to the server.
    engine::Log::Warning("The more-games link is not an http or https address; it is not opened: " +
                         engine::PrintableText::Escape(link, kLoggedLinkBytes));
    return;
  }
  engine::Application::OpenURL(link);
}

void ConditionSceneClick::ClickWWW() {
  // This address comes from the settings, independent of the link ClickMoreGames takes from the
  // server's reply.
  if (!engine::Settings::Has("moreGamesSite")) {
    engine::Log::Warning("No web site is set (setting moreGamesSite)");
    return;
  }
  engine::Application::OpenURL(engine::Settings::Get("moreGamesSite"));
}

}  // namespace game
