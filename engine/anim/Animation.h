#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/Component.h"

namespace engine {

template <class T>
class ClassBuilder;

/// The simple clip player: plays one of its clips by name for the clip's length in game time
/// (looping clips go on until stopped), sending the clip's events like the Animator does.
class Animation : public Component {
  TARMAC_COMPONENT(Animation)
 public:
  /// The default clip, played when enabled with `playAutomatically`.
  std::shared_ptr<AnimationClip> clip;
  std::vector<std::shared_ptr<AnimationClip>> clips;
  bool playAutomatically = true;

  static void Describe(ClassBuilder<Animation>& c);

  /// Plays the default clip from its start; false when there is none.
  bool Play();
  /// Plays the clip of that name (among `clips` and the default clip) from its start; an
  /// unknown name is logged and false.
  bool Play(std::string_view clipName);
  void Stop();
  bool isPlaying() const { return playback_.playing(); }
  bool IsPlaying(std::string_view clipName) const { return isPlaying() && playingClip_ && playingClip_->name() == clipName; }
  /// The clip playing or last played (null before any).
  const std::shared_ptr<AnimationClip>& playingClip() const { return playingClip_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void PlayByName(const std::string& clipName) { Play(std::string_view(clipName)); }
  void PlayClip(std::shared_ptr<AnimationClip> c);

  std::shared_ptr<AnimationClip> playingClip_;
  ClipPlayback playback_;
};

}  // namespace engine
