#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Template.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rewards/ChunkSlice.h"
#include "game/rewards/ListAnimator.h"

namespace game::Whirlo {

/// The spin wheel's strip: built once from Config's slices (with a copy one strip length to
/// the right so it wraps without a gap), the click of the pins and the pay-out at the end of a
/// spin, which goes to WheelSpinManager.
class SpinScroller : public engine::Component {
  TARMAC_COMPONENT(SpinScroller)
 public:
  /// The scene's strip, found on first use and then kept (null without one).
  static SpinScroller* Instance();

  /// Celebration shown while the reward pops up.
  engine::Ref<engine::SceneObject> particleAnim;
  engine::Ref<ListAnimator> listAnim;
  std::shared_ptr<engine::AudioClip> pointHitSound;
  engine::Ref<engine::Transform> chunksParent;
  /// Pool of five sources for the click sound.
  std::vector<engine::Ref<engine::AudioSource>> audSource;
  /// The slices, in strip order.
  std::vector<engine::Ref<ChunkSlice>> chunkSlices;
  std::shared_ptr<engine::Template> chunkSlice_prefab;
  /// Width of one slice in world units.
  float unitXSize = 7.5f;
  /// The copy of the strip that follows it.
  engine::Ref<engine::SceneObject> obj2;
  /// The slice whose trigger volume the pointer entered last.
  engine::Ref<ChunkSlice> currentReward;

  static constexpr int kClickSources = 5;

  static void Describe(engine::ClassBuilder<SpinScroller>& c);
  void OnCreate() override;

  void StartSpin();
  /// Pays the slice under the pointer and shows its pop-up; a spin that entered no slice gives
  /// its ticket back.
  void RewardPlayer();
  /// The spin's screen closed before the strip stopped: pays the slice under the pointer where
  /// the strip stands, without the pop-up (a spin that entered no slice gives its ticket back).
  void Settle();
  /// A slice's trigger volume was entered by `by`, the pointer.
  void SliceEntered(ChunkSlice& slice, engine::Collider2D& by);
  /// The slice of the strip or of its copy whose area holds the pointer's centre now; the slice
  /// entered last when the pointer is not known or over none.
  ChunkSlice* SliceUnderPointer() const;
  void HitStart(engine::SpriteRenderer& pointSprite);
  void HitEnd(engine::SpriteRenderer& pointSprite);
  /// The first of the five sources that is not playing clicks; when all are, nothing sounds.
  void PlayHitClip();
  void SetupSpinWheel();

 private:
  /// Which slice gets paid: the last entered one lags a frame behind the strip when no physics
  /// step ran after its last move, so the pay-out looks where the pointer is.
  ChunkSlice* Won() const;

  static inline engine::Ref<SpinScroller> instance_;
  /// The collider that entered the slices: the wheel's pointer.
  engine::Ref<engine::Collider2D> pointer_;
  /// The running spin has entered a slice.
  bool entered_ = false;
};

}  // namespace game::Whirlo
