/*
 * Shows a slice's reward and closes the spin. `AssignValues` dresses both faces ahead of time,
 * `PlayAnim` shows the object and starts the clip, and `AnimEndCoin`, registered by name so that
 * the clip's end event can reach it, reports to `WheelSpinManager` and hides the pop-up.
 */
#include "game/rewards/EndRewardObject.h"

#include <string>

#include "engine/core/Log.h"
#include "game/rewards/WheelSpinManager.h"

namespace game::Whirlo {

TARMAC_REGISTER_COMPONENT_AS(EndRewardObject, engine::Component, "Whirlo.EndRewardObject")

void EndRewardObject::Describe(engine::ClassBuilder<EndRewardObject>& c) {
  using C = EndRewardObject;
  c.Field("_anim", &C::_anim)
      .Field("bgSpriteRend", &C::bgSpriteRend)
      .Field("iconSpriteRend", &C::iconSpriteRend)
      .Field("quantText", &C::quantText)
      .Field("quantText1", &C::quantText1)
      .Field("bgSpriteRend1", &C::bgSpriteRend1)
      .Field("iconSpriteRend1", &C::iconSpriteRend1)
      .Method("AnimEndCoin", &C::AnimEndCoin)
      .Method("SetActive", &C::SetActive);
}

void EndRewardObject::AssignValues(const engine::Color& color, const std::shared_ptr<engine::Sprite>& sprite, int amount) {
  if (bgSpriteRend) bgSpriteRend->color = color;
  if (iconSpriteRend) iconSpriteRend->sprite = sprite;
  if (iconSpriteRend1) iconSpriteRend1->sprite = sprite;
  const std::string text = std::to_string(amount);
  if (quantText) quantText->text = text;
  if (quantText1) quantText1->text = text;
}

void EndRewardObject::PlayAnim(bool isCoin) {
  // Must come before the animator test: without an animator `AnimEndCoin` hides the pop-up within
  // this same call, and showing it afterwards would leave it on screen.
  SetActive(true);
  if (!_anim) {
    // Without its clip the pop-up would never end the spin.
    engine::Log::Warning("EndRewardObject on " + name() + ": no animator; the spin ends at once");
    AnimEndCoin();
    return;
  }
  _anim->Play(isCoin ? kCoinState : kPrizeState);
}

void EndRewardObject::AnimEndCoin() {
  // Without a manager nobody is told that the spin ended, but the pop-up still hides.
  if (WheelSpinManager::instance) WheelSpinManager::instance->SpinCompleted();
  SetActive(false);
}

void EndRewardObject::SetActive(bool active) { gameObject().SetActive(active); }

}  // namespace game::Whirlo
