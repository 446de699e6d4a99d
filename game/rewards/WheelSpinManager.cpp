/*
 * Runs the wheel screen and keeps the account of a spin. ClickSpin takes a ticket and starts the
 * strip, SpinScroller calls back into RewardPlayer or RefundSpin, and SpinCompleted releases the
 * button. spinning_ spans the whole spin and paid_ marks that its reward is stored; together they
 * let OnDisable settle an interrupted spin without paying it twice.
 */
#include "game/rewards/WheelSpinManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "game/core/ClaimInstance.h"
#include "game/core/Dialogs.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/rewards/SpinScroller.h"

namespace game {

TARMAC_REGISTER_COMPONENT(WheelSpinManager, engine::Component)

void WheelSpinManager::Describe(engine::ClassBuilder<WheelSpinManager>& c) {
  using C = WheelSpinManager;
  c.Field("spinButton", &C::spinButton)
      .Field("wheelSpin", &C::wheelSpin)
      .Field("ticketsText", &C::ticketsText)
      .Field("mainCanvas", &C::mainCanvas)
      .Method("ClickSpin", &C::ClickSpin)
      .Method("SpinCompleted", &C::SpinCompleted)
      .Method("UpdateUI", &C::UpdateUI);
}

void WheelSpinManager::OnCreate() {
  ClaimInstance(instance, *this);
}

void WheelSpinManager::OnEnable() {
  canCheck = true;
  UpdateUI();
}

void WheelSpinManager::OnFrame() {
  // Runs once per enabling, so objects added under wheelSpin later keep their own layer until the
  // screen is enabled again.
  if (!canCheck) return;
  canCheck = false;
  const int layer = engine::LayerMask::NameToLayer(kLayer);
  if (layer < 0) {
    engine::Log::Warning(std::string("WheelSpinManager: the project has no layer ") + kLayer);
    return;
  }
  Helper::RunOnChildrenRecursive(wheelSpin.get(), [layer](engine::SceneObject& o) { o.SetLayer(layer); });
}

void WheelSpinManager::OnDisable() {
  // Settled first, while spinning_ and paid_ still describe the interrupted spin.
  if (spinning_) SettleSpin();
  if (mainCanvas) mainCanvas->SetActive(true);
  canCheck = false;
  if (gameObject().activeSelf()) gameObject().SetActive(false);
}

void WheelSpinManager::ClickSpin() {
  if (spinning_) return;
  if (SaveSystem::GetWheelSpins() < 1) {
    if (Dialogs::instance) Dialogs::instance->ShowDialogs(kNoTicketsDialog, false, 0, false);
    else engine::Log::Warning("WheelSpinManager: no wheel tickets left");
    return;
  }
  // The strip is checked before the ticket is spent, so a missing wheel costs the player nothing.
  Whirlo::SpinScroller* scroller = Whirlo::SpinScroller::Instance();
  if (!scroller || !scroller->listAnim) {
    engine::Log::Error("WheelSpinManager: there is no wheel to spin; the ticket is kept");
    return;
  }
  // The argument is a change and not a total: with 3 tickets, -1 leaves 2, and RefundSpin's +1
  // makes it 3 again.
  SaveSystem::SetWheelSpins(-1, false);
  spinning_ = true;
  paid_ = false;
  if (spinButton) spinButton->interactable = false;
  scroller->StartSpin();
  UpdateUI();
}

void WheelSpinManager::RewardPlayer(Whirlo::RewardType rewardType, int reward) {
  using Whirlo::RewardType;
  switch (rewardType) {
    case RewardType::Coin: SaveSystem::AddMoney(reward, false); break;
    case RewardType::Ticket: SaveSystem::SetWheelSpins(reward, false); break;
    // The slice's number plays no part here; a car slice unlocks the same slot whatever amount it
    // carries.
    case RewardType::Car: SaveSystem::UnlockVehicle(kCarRewardSlot); break;
    case RewardType::Tire: break;
  }
  // From here on, closing the screen only tidies up; SettleSpin pays just while this is false.
  paid_ = true;
  engine::Log::Info("Spin wheel pays " + std::string(engine::EnumText<RewardType>::names[static_cast<std::size_t>(rewardType)]) +
                    " " + std::to_string(reward));
  UpdateUI();
}

void WheelSpinManager::SpinCompleted() {
  Whirlo::SpinScroller* scroller = Whirlo::SpinScroller::Instance();
  if (scroller && scroller->particleAnim) scroller->particleAnim->SetActive(false);
  if (spinButton) spinButton->interactable = true;
  spinning_ = false;
}

// Covers two moments: closed before the pay-out, the strip is asked to pay where it stands; closed
// during the pop-up, the reward is already stored and only the display is reset.
void WheelSpinManager::SettleSpin() {
  Whirlo::SpinScroller* scroller = Whirlo::SpinScroller::Instance();
  if (!paid_ && scroller) {
    engine::Log::Info("The spin wheel was closed during a spin; it pays where the strip stopped");
    scroller->Settle();
    // A refund has already run SpinCompleted, which clears spinning_, so there is nothing left to
    // end.
    if (!spinning_) return;
  }
  // The spin ends here without its pop-up, which would otherwise still be switched on when the
  // screen opens again.
  if (scroller && scroller->currentReward && scroller->currentReward->endRewardObj)
    scroller->currentReward->endRewardObj->SetActive(false);
  SpinCompleted();
}

void WheelSpinManager::RefundSpin() {
  SaveSystem::SetWheelSpins(1, false);
  engine::Log::Info("The spin won nothing; its ticket is given back");
  UpdateUI();
  SpinCompleted();
}

void WheelSpinManager::UpdateUI() {
  if (ticketsText) ticketsText->text = "TICKETS: " + std::to_string(SaveSystem::GetWheelSpins());
}

}  // namespace game
