#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/rewards/EndRewardObject.h"
#include "game/rewards/RewardItem.h"
#include "game/rewards/RewardType.h"

namespace game::Whirlo {

/// One slice of the spin wheel's strip: its colour, icon, amount and reward pop-up. Its 2D
/// trigger volume makes it the wheel's current reward when the pointer enters it.
class ChunkSlice : public engine::Component {
  TARMAC_COMPONENT(ChunkSlice)
 public:
  engine::Ref<engine::SpriteRenderer> spRend;
  engine::Ref<engine::SpriteRenderer> iconSpRend;
  engine::Ref<engine::TextMesh> valueText;
  engine::Ref<EndRewardObject> endRewardObj;
  RewardType rewardType = RewardType::Coin;

  static void Describe(engine::ClassBuilder<ChunkSlice>& c);

  /// The amount; reading it logs "Value is " and the amount.
  int rewardC() const;
  /// Sets the amount and writes it into `valueText`.
  void SetRewardC(int value);

  /// Dresses the slice as `value` says and places it at `pos` along the strip.
  void SetValues(const RewardItem& value, float pos);
  /// Only the type and amount (the copy of the strip got the rest with the copy).
  void SetType_Count(const RewardItem& value);
  /// Local position (v, 0, 0).
  void SetPosition(float v);
  /// Local x.
  float Pos() const;

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  int rewardC_ = 0;
};

}  // namespace game::Whirlo
