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
  // The run count is raised before the garage loads, so a launch that ended before the garage's
  // first frame counts a run: until a first run has written its defaults, this is the install's
  // first garage visit, which the question does not greet.
  if (SaveSystem::IsFirstRun()) return;
  if (Dialogs::instance) Dialogs::instance->ShowRateDialog();
  else engine::Log::Error("FirstStart: no Dialogs in the scene for the rate dialog");
}

void FirstStart::SoundOn() { engine::AudioListener::volume = SaveSystem::IsSoundOn() ? 1.0f : 0.0f; }

void FirstStart::AdjustExistingMoney() {}

void FirstStart::WriteFirstRunDefaults() {
  SaveSystem::UnlockWorld(0, false);
  engine::Preferences::Current().SetInt("ControllerType", 1);
  // A first run completed at a later entry keeps the name it was given.
  if (SaveSystem::GetUsername().empty())
    SaveSystem::SetUsername("player" + std::to_string(engine::Random::Range(kNameNumberMin, kNameNumberEnd)));
  SaveSystem::UnlockVehicle(0);
  // The flag comes last, and only with every starting truck in the store: a truck that could
  // not be given now is given at the next entry.
  if (!GiveStartingTrucks()) return;
  SaveSystem::SetFirstRun();
  firstStart = true;
}

bool FirstStart::HasStartingTruck(int position) {
  for (int slot = 0; slot < SaveSystem::GetOwnedVehiclesNumber(); ++slot)
    if (SaveSystem::OwnedVehicleGetIndex(slot) == position && SaveSystem::OwnedVehicleGetType(slot) == "Truck") return true;
  return false;
}

bool FirstStart::GiveStartingTrucks() {
  if (!VehicleObjects::instance) {
    engine::Log::Error("FirstStart: no vehicle catalogue in the scene; the starting vehicles are given at the next start");
    return false;
  }
  const auto& trucks = VehicleObjects::instance->trucks;
  bool all = true;
  for (int i = 0; i < static_cast<int>(trucks.size()); ++i) {
    // A truck given by an earlier, interrupted first run is not given twice.
    if (HasStartingTruck(i)) continue;
    const auto& truck = trucks[static_cast<std::size_t>(i)];
    // A detached build, only to read the template's own defaults; nothing enters the scene.
    std::unique_ptr<engine::SceneObject> built = truck ? engine::SceneLoader::BuildTemplate(*truck) : nullptr;
    if (!built) {
      engine::Log::Error("FirstStart: starting truck " + std::to_string(i) + " could not be built; it is given at the next start");
      all = false;
      continue;
    }
    OwnedVehicles::BuyVehicle(i, VehicleType::Truck, truck->name(), built->GetComponent<DefaultData>(),
                              &built->transform());
  }
  return all;
}

}  // namespace game
