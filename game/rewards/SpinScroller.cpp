/*
 * Builds the strip from Config's slices, starts its movement and works out which slice a stopped
 * spin pays. SetupSpinWheel runs at creation; from then on StartSpin clears entered_, SliceEntered
 * records the pointer and the slice it met, and RewardPlayer or Settle asks Won what to pay.
 * Storing the reward is left to WheelSpinManager. pointer_ and currentReward outlive a spin, so
 * entered_ alone tells whether the running one has met a slice.
 */
#include "game/rewards/SpinScroller.h"

#include <string>

#include "engine/core/FindObjectOfType.h"
#include "engine/core/Log.h"
#include "game/rewards/Config.h"
#include "game/rewards/WheelSpinManager.h"

namespace game::Whirlo {

TARMAC_REGISTER_COMPONENT_AS(SpinScroller, engine::Component, "Whirlo.SpinScroller")

void SpinScroller::Describe(engine::ClassBuilder<SpinScroller>& c) {
  using C = SpinScroller;
  c.Field("particleAnim", &C::particleAnim)
      .Field("listAnim", &C::listAnim)
      .Field("pointHitSound", &C::pointHitSound)
      .Field("chunksParent", &C::chunksParent)
      .Field("chunkSlice_prefab", &C::chunkSlice_prefab)
      .Field("unitXSize", &C::unitXSize)
      .Method("StartSpin", &C::StartSpin)
      .Method("RewardPlayer", &C::RewardPlayer)
      .Method("PlayHitClip", &C::PlayHitClip)
      .Method("SetupSpinWheel", &C::SetupSpinWheel);
}

SpinScroller* SpinScroller::Instance() {
  // A failed search leaves instance_ empty, so the next call searches again instead of keeping the
  // null.
  if (!instance_) instance_ = engine::FindObjectOfType<SpinScroller>();
  return instance_.get();
}

void SpinScroller::OnCreate() { SetupSpinWheel(); }

void SpinScroller::SetupSpinWheel() {
  audSource.clear();
  for (int i = 0; i < kClickSources; ++i) {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.loop = false;
    audSource.emplace_back(&source);
  }
  const Config* config = Config::Instance();
  // The click sources are made before this check, so the pins can sound even when no strip can be
  // built.
  if (!config || !chunksParent || !chunkSlice_prefab || !listAnim) {
    engine::Log::Error("SpinScroller on " + name() + ": needs a Config, a slice template, a slice parent and a strip");
    return;
  }
  const auto& items = config->rewarItem;
  const int n = static_cast<int>(items.size());
  chunkSlices.clear();
  for (int i = 0; i < n; ++i) {
    engine::SceneObject* made = engine::Instantiate(chunkSlice_prefab, &chunksParent->gameObject());
    ChunkSlice* slice = made ? made->GetComponent<ChunkSlice>() : nullptr;
    if (!slice) {
      engine::Log::Error("SpinScroller: the slice template makes no ChunkSlice");
      return;
    }
    made->SetName("Cunk Value " + std::to_string(i));
    chunkSlices.emplace_back(slice);
  }
  // The offsets are centred on zero. With 8 slices of 7.5 they run from -30 to 22.5 and the strip
  // is 60 long; shifted by that length, the next run begins at 30, one step past the last slice.
  for (int i = 0; i < n; ++i)
    chunkSlices[static_cast<std::size_t>(i)]->SetValues(
        items[static_cast<std::size_t>(i)],
        unitXSize * static_cast<float>(i) - unitXSize * static_cast<float>(n) * 0.5f);
  listAnim->tileSizeX = unitXSize * static_cast<float>(n);

  const engine::Transform& original = *chunksParent;
  // The copy is made only after the slices are filled and tileSizeX is known, since its place
  // depends on that length.
  engine::SceneObject* copy = engine::Instantiate(original.gameObject(), &listAnim->gameObject());
  copy->transform().SetLocalRotation(original.localRotation());
  copy->transform().SetLocalScale(original.localScale());
  copy->transform().SetLocalPosition({listAnim->tileSizeX, 0.0f, 0.0f});
  obj2 = copy;
  int i = 0;
  // i moves on only for children that carry a ChunkSlice, so other children do not shift the
  // pairing with Config's items.
  for (int c = 0; c < copy->childCount() && i < n; ++c)
    if (auto* slice = copy->GetChild(c)->GetComponent<ChunkSlice>())
      slice->SetType_Count(items[static_cast<std::size_t>(i++)]);
  if (particleAnim) particleAnim->SetActive(false);
}

void SpinScroller::StartSpin() {
  if (!listAnim) {
    engine::Log::Error("SpinScroller on " + name() + ": no strip to move");
    return;
  }
  // Cleared before the strip moves; otherwise a slice entered in the spin before could be paid for
  // this one.
  entered_ = false;
  listAnim->StartSpin();
}

void SpinScroller::SliceEntered(ChunkSlice& slice, engine::Collider2D& by) {
  currentReward = &slice;
  pointer_ = &by;
  entered_ = true;
}

// Tests the pointer's present position against the slices, first the strip and then its copy, and
// falls back to the slice entered last. A slice without a collider never matches.
ChunkSlice* SpinScroller::SliceUnderPointer() const {
  if (!pointer_) return currentReward.get();
  const engine::Vector3 at = pointer_->transform().position();
  const auto holds = [&at](const ChunkSlice* slice) {
    const auto* area = slice ? slice->GetComponent<engine::Collider2D>() : nullptr;
    return area && area->OverlapPoint({at.x, at.y});
  };
  for (const auto& slice : chunkSlices)
    if (holds(slice.get())) return slice.get();
  if (obj2)
    for (int c = 0; c < obj2->childCount(); ++c)
      if (auto* slice = obj2->GetChild(c)->GetComponent<ChunkSlice>(); holds(slice)) return slice;
  return currentReward.get();
}

ChunkSlice* SpinScroller::Won() const { return entered_ ? SliceUnderPointer() : nullptr; }

// Unlike RewardPlayer, this leaves the end of a paid spin to the caller; only the refund ends the
// spin itself, through RefundSpin.
void SpinScroller::Settle() {
  ChunkSlice* won = Won();
  WheelSpinManager* manager = WheelSpinManager::instance.get();
  if (!manager) return;
  if (!won) return manager->RefundSpin();
  // Stored after the position check because SettleSpin reads currentReward next, to hide that
  // slice's pop-up.
  currentReward = won;
  manager->RewardPlayer(won->rewardType, won->rewardC());
}

// Pays first and celebrates afterwards, so the reward is already stored if the screen closes
// during the pop-up.
void SpinScroller::RewardPlayer() {
  ChunkSlice* won = Won();
  if (!won) {
    engine::Log::Error("SpinScroller: the spin entered no slice; nothing won");
    if (WheelSpinManager::instance) WheelSpinManager::instance->RefundSpin();
    return;
  }
  currentReward = won;
  const RewardType type = won->rewardType;
  const int amount = won->rewardC();
  if (WheelSpinManager::instance) WheelSpinManager::instance->RewardPlayer(type, amount);
  else engine::Log::Error("SpinScroller: no WheelSpinManager to pay the reward");
  if (particleAnim) particleAnim->SetActive(true);
  // A slice with a pop-up leaves the spin running here, with the spin button still held. Without
  // one nothing else follows, so the spin is completed at once.
  if (won->endRewardObj) won->endRewardObj->PlayAnim(type == RewardType::Coin);
  else if (WheelSpinManager::instance) WheelSpinManager::instance->SpinCompleted();
}

void SpinScroller::HitStart(engine::SpriteRenderer& pointSprite) {
  PlayHitClip();
  const Config* config = Config::Instance();
  // Entry 1 is the touched look and entry 0 the resting one; with fewer sprites the pin keeps the
  // one it has.
  if (config && config->pointSprite.size() > 1) pointSprite.sprite = config->pointSprite[1];
}

void SpinScroller::HitEnd(engine::SpriteRenderer& pointSprite) {
  const Config* config = Config::Instance();
  if (config && !config->pointSprite.empty()) pointSprite.sprite = config->pointSprite[0];
}

void SpinScroller::PlayHitClip() {
  for (const auto& source : audSource) {
    // A busy source is passed over so that its click is not cut short by the next pin.
    if (!source || source->isPlaying()) continue;
    source->clip = pointHitSound;
    source->Play();
    return;
  }
}

}  // namespace game::Whirlo
