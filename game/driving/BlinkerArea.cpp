/*
 * Judges blinker use in two steps: entry records whether the matching blinker is on, and exit
 * turns that record into a message and retires the zone. The blinker state is read from the shared
 * StaticHelper at entry and is not looked at again on the way out.
 */
#include "game/driving/BlinkerArea.h"

#include "engine/core/ClassBuilder.h"
#include "engine/physics/Collider.h"
#include "game/driving/MessageDialog.h"
#include "game/driving/StaticHelper.h"

namespace game {

TARMAC_REGISTER_COMPONENT(BlinkerArea, engine::Component)

void BlinkerArea::Describe(engine::ClassBuilder<BlinkerArea>& c) { c.Field("_blinkerType", &BlinkerArea::_blinkerType); }

void BlinkerArea::OnStart() { StaticHelper::HideRenderer(gameObject()); }

void BlinkerArea::OnTriggerEnter(engine::Collider& other) {
  if (!StaticHelper::IsVehicle(other) || !StaticHelper::instance) return;
  const StaticHelper& lesson = *StaticHelper::instance;
  if ((_blinkerType == BlinkerType::LeftBlinker && lesson.leftBlinkerOn) ||
      (_blinkerType == BlinkerType::RightBlinker && lesson.rightBlinkerOn))
    wasBlinkerActive = true;
}

void BlinkerArea::OnTriggerExit(engine::Collider& other) {
  if (!StaticHelper::IsVehicle(other)) return;
  if (wasBlinkerActive) MessageDialog::Report("CORRECT BLINKER USAGE", correctPoints);
  else if (enableMinusPoints) MessageDialog::ReportMistake("+1 INFRACTION WRONG BLINKER USAGE", minusPoints);
  // Cleared before the zone goes inactive, so a zone that is activated again starts without the
  // earlier pass's record.
  wasBlinkerActive = false;
  gameObject().SetActive(false);
}

}  // namespace game
