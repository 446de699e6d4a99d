/*
 * Hands the wheel's settings to other code through one shared reference.
 */
#include "game/rewards/Config.h"

#include "engine/core/FindObjectOfType.h"

namespace game::Whirlo {

TARMAC_REGISTER_COMPONENT_AS(Config, engine::Component, "Whirlo.Config")

void Config::Describe(engine::ClassBuilder<Config>& c) {
  c.Field("speed", &Config::speed)
      .Field("rewarItem", &Config::rewarItem)
      .Field("rewardSprites", &Config::rewardSprites)
      .Field("pointSprite", &Config::pointSprite);
}

Config* Config::Instance() {
  // While the search finds nothing the reference stays null, so the next call searches again;
  // callers must handle null.
  if (!instance_) instance_ = engine::FindObjectOfType<Config>();
  return instance_.get();
}

}  // namespace game::Whirlo
