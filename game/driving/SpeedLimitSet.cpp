/*
 * Turns two events into driver feedback: the number sent with "SetSpeedLimit" becomes the text of
 * the HUD sign, and "SpeedLimitWarning" becomes a reported mistake. Both subscriptions last only
 * while the component is enabled, so a limit raised while it is disabled is missed and the old
 * number stays. The limit itself is not stored here and no speed is compared.
 */
#include "game/driving/SpeedLimitSet.h"

#include <string>

#include "engine/core/ClassBuilder.h"
#include "game/core/EventManager.h"
#include "game/core/EventManagerT.h"
#include "game/driving/MessageDialog.h"
#include "game/driving/StaticHelper.h"
#include "game/core/GamePlayData.h"

namespace game {

TARMAC_REGISTER_COMPONENT(SpeedLimitSet, engine::Component)

void SpeedLimitSet::Describe(engine::ClassBuilder<SpeedLimitSet>& c) {
  c.Field("speedText", &SpeedLimitSet::speedText)
      .Method("SetSpeedLimit", &SpeedLimitSet::SetSpeedLimit)
      .Method("SpeedLimitWarning", &SpeedLimitSet::SpeedLimitWarning);
}

void SpeedLimitSet::OnEnable() {
  // The event with a number goes through EventManagerT<int>, the plain one through EventManager;
  // OnDisable must name the same manager and method for each.
  EventManagerT<int>::StartListening("SetSpeedLimit", {this, &SpeedLimitSet::SetSpeedLimit});
  EventManager::StartListening("SpeedLimitWarning", {this, &SpeedLimitSet::SpeedLimitWarning});
}

void SpeedLimitSet::OnDisable() {
  EventManagerT<int>::StopListening("SetSpeedLimit", {this, &SpeedLimitSet::SetSpeedLimit});
  EventManager::StopListening("SpeedLimitWarning", {this, &SpeedLimitSet::SpeedLimitWarning});
}

void SpeedLimitSet::OnStart() {
  // A limit applies only in a career lesson (a scene with the lesson state, in mode 1).
  if (speedText && !(GamePlayData::mode == 1 && StaticHelper::instance)) speedText->gameObject().SetActive(false);
}

void SpeedLimitSet::SetSpeedLimit(int speed) {
  if (speedText) speedText->text = std::to_string(speed);
}

void SpeedLimitSet::SpeedLimitWarning() {
  MessageDialog::ReportMistake("+1 INFRACTION FOR DRIVING OVER SPEED LIMIT", minusPoints);
}

}  // namespace game
