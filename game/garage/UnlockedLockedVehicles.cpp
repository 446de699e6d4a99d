#include "game/garage/UnlockedLockedVehicles.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/core/ClaimInstance.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/core/ShowGoldScene.h"
#include "game/vehicles/VehicleBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(UnlockedLockedVehicles, engine::Component)

void UnlockedLockedVehicles::Describe(engine::ClassBuilder<UnlockedLockedVehicles>& c) {
  using C = UnlockedLockedVehicles;
  c.Field("vehiclesParent", &C::vehiclesParent)
      .Field("unlockedBar", &C::unlockedBar)
      .Field("lockedBar", &C::lockedBar)
      .Field("buyButton", &C::buyButton)
      .Field("priceText", &C::priceText)
      .Field("prices", &C::prices)
      .Field("includedVehicles", &C::includedVehicles)
      .Method("RefreshUI", &C::RefreshUI)
      .Method("ShowUnlocked", &C::ShowUnlocked)
      .Method("ShowLocked", &C::ShowLocked)
      .Method("ClickBuy", &C::ClickBuy)
      // Before the showroom, so that on a re-enable it listens before the showroom's refresh.
      .Order(-78);
}

void UnlockedLockedVehicles::OnCreate() {
  ClaimInstance(instance, *this);
}

void UnlockedLockedVehicles::OnEnable() {
  EventManager::StartListening("RefreshVehiclesUI", {this, &UnlockedLockedVehicles::RefreshUI});
  canUpdate = true;
}

void UnlockedLockedVehicles::OnDisable() {
  EventManager::StopListening("RefreshVehiclesUI", {this, &UnlockedLockedVehicles::RefreshUI});
}

void UnlockedLockedVehicles::OnStart() { RefreshUI(); }

void UnlockedLockedVehicles::OnFrame() {
  if (!canUpdate) return;
  canUpdate = false;
  const int count = vehiclesParent ? vehiclesParent->childCount() : 0;
  engine::Log::Debug("COUNT: " + std::to_string(count));
  // With nothing owned "no vehicle" must stay -1, so the menu's vehicle buttons say so.
  if (NothingOwned() || count == 0) return;
  if (Data::selectedVehicle < 0) Data::selectedVehicle = 0;
  if (Data::selectedVehicle >= count) return;
  // The row was built when the scene started; a customisation paid for on another panel since
  // then is only in the store.
  if (auto* builder = vehiclesParent->GetChild(Data::selectedVehicle)->gameObject().GetComponent<VehicleBuilder>())
    builder->SetSavedModifications();
}

bool UnlockedLockedVehicles::CountsAsUnlocked(int slot) const {
  return SaveSystem::IsVehicleUnlocked(slot) || slot >= static_cast<int>(prices.size()) ||
         std::find(includedVehicles.begin(), includedVehicles.end(), slot) != includedVehicles.end();
}

int UnlockedLockedVehicles::PriceOf(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(prices.size())) return 0;
  return prices[static_cast<std::size_t>(slot)];
}

bool UnlockedLockedVehicles::NothingOwned() const { return SaveSystem::GetOwnedVehiclesNumber() <= 0; }

void UnlockedLockedVehicles::RefreshUI() {
  // Nothing to unlock: the drive entries stay, and answer that no vehicle is selected.
  if (NothingOwned()) return ShowUnlocked();
  // Slot 0 stands in for "none shown" before the decision, so an unlocked slot 0 is not
  // offered for sale.
  if (Data::selectedVehicle < 0) Data::selectedVehicle = 0;
  if (CountsAsUnlocked(Data::selectedVehicle)) ShowUnlocked();
  else ShowLocked();
}

void UnlockedLockedVehicles::ShowUnlocked() {
  if (unlockedBar) unlockedBar->SetActive(true);
  if (lockedBar) lockedBar->SetActive(false);
}

void UnlockedLockedVehicles::ShowLocked() {
  if (Data::selectedVehicle < 0) Data::selectedVehicle = 0;
  const int slot = Data::selectedVehicle;
  if (priceText) priceText->text = Helper::FormatN0(PriceOf(slot));
  if (unlockedBar) unlockedBar->SetActive(false);
  if (lockedBar) lockedBar->SetActive(true);
  if (buyButton)
    if (auto* label = buyButton->gameObject().GetComponentInChildren<engine::Text>(true)) label->text = "BUY";
}

void UnlockedLockedVehicles::ClickBuy() {
  if (NothingOwned() || CountsAsUnlocked(Data::selectedVehicle)) return;
  if (Data::selectedVehicle < 0) Data::selectedVehicle = 0;
  if (!ShowGoldScene::Pay(PriceOf(Data::selectedVehicle), false,
                          "unlocking owned vehicle " + std::to_string(Data::selectedVehicle)))
    return;
  SaveSystem::UnlockVehicle(Data::selectedVehicle);
  EventManager::Trigger("RefreshCoins");
  RefreshUI();
}

}  // namespace game
