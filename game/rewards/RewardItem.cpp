/*
 * Names a slice's three fields to the content builder and looks up its icon in Config.
 */
#include "game/rewards/RewardItem.h"

#include "engine/content/StructBuilder.h"
#include "game/rewards/Config.h"

namespace game::Whirlo {

void RewardItem::Describe(engine::StructBuilder<RewardItem>& s) {
  s.Field("itemBgColor", &RewardItem::itemBgColor)
      .Field("amountOrID", &RewardItem::amountOrID)
      .Field("rewardType", &RewardItem::rewardType);
}

std::shared_ptr<engine::Sprite> RewardItem::rewardSp() const {
  const Config* config = Config::Instance();
  // The enum's number is the index, so Car (2) needs at least three sprites; a shorter list gives
  // null.
  const auto at = static_cast<std::size_t>(rewardType);
  if (!config || at >= config->rewardSprites.size()) return nullptr;
  return config->rewardSprites[at];
}

}  // namespace game::Whirlo
