#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "game/rewards/RewardType.h"

namespace engine {
template <class S>
class StructBuilder;
}

namespace game::Whirlo {

/// One slice of the spin wheel as the designers enter it on Config.
struct RewardItem {
  engine::Color itemBgColor = engine::Color::white();
  /// The number shown on the slice and paid for a coin or ticket slice.
  int amountOrID = 0;
  RewardType rewardType = RewardType::Coin;

  /// The icon of the slice's type: entry `rewardType` of Config.rewardSprites (null when the
  /// wheel has no Config or no icon there).
  std::shared_ptr<engine::Sprite> rewardSp() const;

  static void Describe(engine::StructBuilder<RewardItem>& s);
};

}  // namespace game::Whirlo
