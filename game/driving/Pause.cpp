#include "game/driving/Pause.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/FindObjectOfType.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"
#include "game/core/GamePlayData.h"
#include "game/driving/LevelFailed.h"
#include "game/driving/LevelPassed.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Pause, engine::Component)

void Pause::Describe(engine::ClassBuilder<Pause>& c) {
  c.Field("dialog", &Pause::dialog)
      .Field("loading", &Pause::loading)
      .Method("ClickPause", &Pause::ClickPause)
      .Method("ClickPauseTPC", &Pause::ClickPauseTPC)
      .Method("ClickResume", &Pause::ClickResume)
      .Method("ClickExit", &Pause::ClickExit);
}

void Pause::OnStart() {
  engine::Time::SetTimeScale(1.0f);
  engine::AudioListener::pause = false;
  if (dialog) dialog->SetActive(false);
  if (loading) loading->SetActive(false);
}

void Pause::ClickPause() {
  if (load_.pending()) return;
  // Over the pass or fail dialog a pause and resume would set the held game going again.
  if (AnotherDialogHolds()) {
    engine::Log::Info("Pause: another dialog holds the game; the click is ignored");
    fromTPC = false;
    return;
  }
  if (fromTPC && dialog && dialog->parent() && !dialog->parent()->activeSelf()) {
    dialog->parent()->SetActive(true);
    parentShownForTPC_ = true;
  }
  if (dialog) dialog->SetActive(true);
  engine::AudioListener::pause = true;
  engine::Time::SetTimeScale(GamePlayData::kHeldTimeScale);
}

bool Pause::AnotherDialogHolds() {
  const auto* passed = engine::FindObjectOfType<LevelPassed>();
  const auto* failed = engine::FindObjectOfType<LevelFailed>();
  return (passed && passed->holding()) || (failed && failed->holding());
}

void Pause::ClickPauseTPC() {
  fromTPC = true;
  ClickPause();
}

void Pause::ClickResume() {
  // The game stays held while it waits for the garage.
  if (load_.Refuse("Pause: the garage is loading; the click is ignored")) return;
  // Only a shown pause is resumed: another dialog may be holding the game.
  if (dialog && !dialog->activeSelf()) return;
  if (fromTPC) {
    // Only a parent this pause showed is hidden again: the pass and fail dialogs may share it.
    if (parentShownForTPC_ && dialog && dialog->parent()) dialog->parent()->SetActive(false);
    parentShownForTPC_ = false;
    fromTPC = false;
  }
  if (dialog) dialog->SetActive(false);
  engine::Time::SetTimeScale(1.0f);
  engine::AudioListener::pause = false;
}

void Pause::ClickExit() {
  if (load_.Refuse("Pause: the garage is loading already; the click is ignored")) return;
  if (loading) loading->SetActive(true);
  if (AdsManager::instance) AdsManager::instance->ShowInterstitial();
  load_.Begin(*this, [] { engine::SceneManager::LoadScene("Garage"); });
}

}  // namespace game
