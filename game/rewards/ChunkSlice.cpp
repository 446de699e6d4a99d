/*
 * Fills one wheel slice from a `RewardItem` and reports it to `SpinScroller` when a collider
 * enters its trigger. The amount passes through `SetRewardC`, so the number kept and the text
 * shown change together, and the pop-up receives the same colour, icon and amount as the slice.
 * The references set in the scene are optional here: a missing one is skipped and the rest is
 * still filled.
 */
#include "game/rewards/ChunkSlice.h"

#include <string>

#include "engine/core/Log.h"
#include "game/rewards/SpinScroller.h"

namespace game::Whirlo {

TARMAC_REGISTER_COMPONENT_AS(ChunkSlice, engine::Component, "Whirlo.ChunkSlice")

void ChunkSlice::Describe(engine::ClassBuilder<ChunkSlice>& c) {
  c.Field("spRend", &ChunkSlice::spRend)
      .Field("iconSpRend", &ChunkSlice::iconSpRend)
      .Field("valueText", &ChunkSlice::valueText)
      .Field("endRewardObj", &ChunkSlice::endRewardObj)
      .Field("rewardType", &ChunkSlice::rewardType);
}

int ChunkSlice::rewardC() const {
  engine::Log::Debug("Value is " + std::to_string(rewardC_));
  return rewardC_;
}

void ChunkSlice::SetRewardC(int value) {
  rewardC_ = value;
  if (valueText) valueText->text = std::to_string(value);
}

void ChunkSlice::SetValues(const RewardItem& value, float pos) {
  // Hidden while the slice is dressed and still filled further down, so the pop-up already holds
  // the right values when `EndRewardObject::PlayAnim` shows it.
  if (endRewardObj) endRewardObj->SetActive(false);
  const auto icon = value.rewardSp();
  if (spRend) spRend->color = value.itemBgColor;
  if (iconSpRend) iconSpRend->sprite = icon;
  rewardType = value.rewardType;
  SetRewardC(value.amountOrID);
  SetPosition(pos);
  if (endRewardObj) endRewardObj->AssignValues(value.itemBgColor, icon, value.amountOrID);
  if (value.rewardType == RewardType::Car && iconSpRend) iconSpRend->transform().SetLocalScale({2.5f, 2.5f, 2.5f});
}

void ChunkSlice::SetType_Count(const RewardItem& value) {
  rewardType = value.rewardType;
  SetRewardC(value.amountOrID);
}

void ChunkSlice::SetPosition(float v) { transform().SetLocalPosition({v, 0.0f, 0.0f}); }

float ChunkSlice::Pos() const { return transform().localPosition().x; }

void ChunkSlice::OnTriggerEnter2D(engine::Collider2D& other) {
  if (SpinScroller* scroller = SpinScroller::Instance()) scroller->SliceEntered(*this, other);
}

}  // namespace game::Whirlo
