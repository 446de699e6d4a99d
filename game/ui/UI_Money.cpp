/*
 * Draws one stored amount into the Text of its own object. OnEnable subscribes and redraws, which
 * catches changes made while it was disabled; at the first enabling the text is not taken yet, so
 * the first drawing comes from OnStart.
 */
#include "game/ui/UI_Money.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/core/EventManager.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"

namespace game {

TARMAC_REGISTER_COMPONENT(UI_Money, engine::Component)

void UI_Money::Describe(engine::ClassBuilder<UI_Money>& c) {
  c.Field("counterType", &UI_Money::type).Method("RefreshCoins", &UI_Money::RefreshCoins);
}

void UI_Money::OnEnable() {
  EventManager::StartListening("RefreshCoins", {this, &UI_Money::RefreshCoins});
  RefreshCoins();
}

void UI_Money::OnDisable() { EventManager::StopListening("RefreshCoins", {this, &UI_Money::RefreshCoins}); }

void UI_Money::OnStart() {
  coinsValue = gameObject().GetComponent<engine::Text>();
  RefreshCoins();
}

void UI_Money::RefreshCoins() {
  // Before the first frame the text is not known yet: nothing to draw.
  if (!coinsValue) return;
  // The new text is complete before it is assigned, so when reading or formatting throws a
  // std::exception, the old text stays and the exception does not reach the caller.
  try {
    switch (type) {
      case 0: coinsValue->text = Helper::FormatN0(SaveSystem::GetCurrentMoney()); break;
      case 1: coinsValue->text = Helper::FormatN0(SaveSystem::GetCurrentGold()); break;
      case 2: coinsValue->text = Helper::FormatN0(SaveSystem::GetCurrentXP()); break;
      default: break;
    }
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("UI_Money: the counter was not redrawn: ") + e.what());
  }
}

}  // namespace game
