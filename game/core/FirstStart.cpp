#include "game/core/FirstStart.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/packages/AnalyticsClient.h"
#include "engine/packages/SocialClient.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/Template.h"
#include "engine/platform/Settings.h"
#include "game/core/Dialogs.h"
#include "game/core/SaveSystem.h"
#include "game/vehicles/DefaultData.h"
#include "game/vehicles/OwnedVehicles.h"
#include "game/vehicles/VehicleObjects.h"

namespace game {

TARMAC_REGISTER_COMPONENT(FirstStart, engine::Component)

// After Data (which clears the selection) and before the owned-vehicle list is loaded, so the
// first run's records are in the store when it is read.
void FirstStart::Describe(engine::ClassBuilder<FirstStart>& c) {
  c.Field("numberOfStartsBeforeRate", &FirstStart::numberOfStartsBeforeRate)
      .Method("RateDialog", &FirstStart::RateDialog)
      .Method("SoundOn", &FirstStart::SoundOn)
      .Order(-90);
}

void FirstStart::OnCreate() {
  if (engine::SocialClient::IsInitialized()) {
    engine::SocialClient::ActivateApp();
    return;
  }
  // The client keeps its callbacks past this scene; they reach this component only through a
  // checked reference, so a later call after the garage is gone does nothing.
  engine::Ref<FirstStart> self(this);
  engine::SocialClient::Init(
      self,
      [self] {
        if (self) self->InitCallback();
      },
      [self](bool isGameShown) {
        if (self) self->HideCallback(isGameShown);
      });
}

void FirstStart::InitCallback() {
  if (engine::SocialClient::IsInitialized()) engine::SocialClient::ActivateApp();
  else engine::Log::Warning("Failed to initialise the social-network client");
}

void FirstStart::HideCallback(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

void FirstStart::OnStart() {
  engine::AnalyticsClient::SetCrashReportingEnabled(true);
  engine::AnalyticsClient::SetLogEnabled(true);
  engine::AnalyticsClient::SetLogLevel(engine::AnalyticsLogLevel::Verbose);
  engine::AnalyticsClient::StartSession(engine::Settings::Get("analyticsKey"));
  engine::Screen::sleepTimeout = engine::Screen::kNeverSleep;
  engine::Time::SetTimeScale(1.0f);
  engine::AudioListener::pause = false;
  RateDialog();
  SoundOn();
  if (SaveSystem::IsFirstRun()) WriteFirstRunDefaults();
}

void FirstStart::RateDialog() {
  const int runs = SaveSystem::GetNumberOfRuns();
  engine::Log::Debug("Number of runs: " + std::to_string(runs));
  if (runs < numberOfStartsBeforeRate || !SaveSystem::CanShowRateDialog()) return;
  if (Dialogs::instance) Dialogs::instance->ShowRateDialog();
  else engine::Log::Error("FirstStart: no Dialogs in the scene for the rate dialog");
}

void FirstStart::SoundOn() { engine::AudioListener::volume = SaveSystem::IsSoundOn() ? 1.0f : 0.0f; }

void FirstStart::AdjustExistingMoney() {}

void FirstStart::WriteFirstRunDefaults() {
  SaveSystem::UnlockWorld(0, false);
  engine::Preferences::Current().SetInt("ControllerType", 1);
  SaveSystem::SetUsername("player" + std::to_string(engine::Random::Range(kNameNumberMin, kNameNumberEnd)));
  SaveSystem::UnlockVehicle(0);
  GiveStartingTrucks();
  // The flag comes last: a first run cut short before its vehicles were given is completed at
  // the next entry.
  SaveSystem::SetFirstRun();
  firstStart = true;
}

void FirstStart::GiveStartingTrucks() {
  // Records of an earlier, interrupted first run stay as they are: never a second set.
  if (SaveSystem::GetOwnedVehiclesNumber() > 0) return;
  if (!VehicleObjects::instance) {
    engine::Log::Error("FirstStart: no vehicle catalogue in the scene; no starting vehicles given");
    return;
  }
  const auto& trucks = VehicleObjects::instance->trucks;
  for (int i = 0; i < static_cast<int>(trucks.size()); ++i) {
    const auto& truck = trucks[static_cast<std::size_t>(i)];
    if (!truck) continue;
    // A detached build, only to read the template's own defaults; nothing enters the scene.
    std::unique_ptr<engine::SceneObject> built = engine::SceneLoader::BuildTemplate(*truck);
    if (!built) continue;
    OwnedVehicles::BuyVehicle(i, VehicleType::Truck, truck->name(), built->GetComponent<DefaultData>(),
                              &built->transform());
  }
}

}  // namespace game
