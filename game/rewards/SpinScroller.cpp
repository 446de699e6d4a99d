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
  for (int i = 0; i < n; ++i)
    chunkSlices[static_cast<std::size_t>(i)]->SetValues(
        items[static_cast<std::size_t>(i)],
        unitXSize * static_cast<float>(i) - unitXSize * static_cast<float>(n) * 0.5f);
  listAnim->tileSizeX = unitXSize * static_cast<float>(n);

  const engine::Transform& original = *chunksParent;
  engine::SceneObject* copy = engine::Instantiate(original.gameObject(), &listAnim->gameObject());
  copy->transform().SetLocalRotation(original.localRotation());
  copy->transform().SetLocalScale(original.localScale());
  copy->transform().SetLocalPosition({listAnim->tileSizeX, 0.0f, 0.0f});
  obj2 = copy;
  int i = 0;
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
  listAnim->StartSpin();
}

void SpinScroller::RewardPlayer() {
  ChunkSlice* won = currentReward.get();
  if (!won) {
    // The pointer never entered a slice: nothing to pay, but the spin must still end.
    engine::Log::Error("SpinScroller: the pointer is over no slice; the spin pays nothing");
    if (WheelSpinManager::instance) WheelSpinManager::instance->SpinCompleted();
    return;
  }
  const RewardType type = won->rewardType;
  const int amount = won->rewardC();
  if (WheelSpinManager::instance) WheelSpinManager::instance->RewardPlayer(type, amount);
  else engine::Log::Error("SpinScroller: no WheelSpinManager to pay the reward");
  if (particleAnim) particleAnim->SetActive(true);
  if (won->endRewardObj) won->endRewardObj->PlayAnim(type == RewardType::Coin);
  else if (WheelSpinManager::instance) WheelSpinManager::instance->SpinCompleted();
}

void SpinScroller::HitStart(engine::SpriteRenderer& pointSprite) {
  PlayHitClip();
  const Config* config = Config::Instance();
  if (config && config->pointSprite.size() > 1) pointSprite.sprite = config->pointSprite[1];
}

void SpinScroller::HitEnd(engine::SpriteRenderer& pointSprite) {
  const Config* config = Config::Instance();
  if (config && !config->pointSprite.empty()) pointSprite.sprite = config->pointSprite[0];
}

void SpinScroller::PlayHitClip() {
  for (const auto& source : audSource) {
    if (!source || source->isPlaying()) continue;
    source->clip = pointHitSound;
    source->Play();
    return;
  }
}

}  // namespace game::Whirlo
