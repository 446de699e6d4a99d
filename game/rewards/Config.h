#pragma once
#include <memory>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/rewards/RewardItem.h"

namespace game::Whirlo {

/// The designers' settings of the spin wheel: its slices in strip order, how far a spin travels
/// and the icons of reward types and pins.
class Config : public engine::Component {
  TARMAC_COMPONENT(Config)
 public:
  /// The scene's wheel settings, found on first use and then kept (null without one).
  static Config* Instance();

  /// Whole strip lengths a spin travels before its random extra.
  int speed = 0;
  /// The slices, in strip order.
  std::vector<RewardItem> rewarItem = std::vector<RewardItem>(8);
  /// Icon per reward type, by its number.
  std::vector<std::shared_ptr<engine::Sprite>> rewardSprites;
  /// Pin sprite: entry 0 at rest, entry 1 while a pin is hit.
  std::vector<std::shared_ptr<engine::Sprite>> pointSprite;

  static void Describe(engine::ClassBuilder<Config>& c);

 private:
  static inline engine::Ref<Config> instance_;
};

}  // namespace game::Whirlo
