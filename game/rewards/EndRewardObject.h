#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace game::Whirlo {

/// The reward pop-up over a slice of the spin wheel: two faces that show the slice's colour,
/// icon and amount. The end event of its clip ends the spin.
class EndRewardObject : public engine::Component {
  TARMAC_COMPONENT(EndRewardObject)
 public:
  engine::Ref<engine::Animator> _anim;
  engine::Ref<engine::SpriteRenderer> bgSpriteRend;
  engine::Ref<engine::SpriteRenderer> iconSpriteRend;
  engine::Ref<engine::TextMesh> quantText;
  engine::Ref<engine::TextMesh> quantText1;
  /// Keeps its designers' colour.
  engine::Ref<engine::SpriteRenderer> bgSpriteRend1;
  engine::Ref<engine::SpriteRenderer> iconSpriteRend1;

  /// Animator states of the pop-up.
  static constexpr const char* kCoinState = "coinReward";
  static constexpr const char* kPrizeState = "prizeReward";

  static void Describe(engine::ClassBuilder<EndRewardObject>& c);

  void AssignValues(const engine::Color& color, const std::shared_ptr<engine::Sprite>& sprite, int amount);
  /// Shows the pop-up and plays "coinReward" for a coin reward, else "prizeReward".
  void PlayAnim(bool isCoin);
  /// End of the pop-up clip: the spin is over, the pop-up hides.
  void AnimEndCoin();
  /// Shows or hides the pop-up's own object.
  void SetActive(bool active);
};

}  // namespace game::Whirlo
