#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

template <class T>
class ClassBuilder;

/// Plays audio clips. Nothing is heard headless: a clip plays for its length in game time
/// (divided by the pitch) and then stops unless it loops; `isPlaying` tells, and the counts
/// record what was asked. Sources hold still while AudioListener::pause is set; a disabled
/// source stops.
class AudioSource : public Component {
  TARMAC_COMPONENT(AudioSource)
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  /// Playback speed; 0 holds the clip where it is.
  float pitch = 1.0f;
  bool loop = false;
  /// Plays `clip` each time the source is enabled.
  bool playOnAwake = true;
  bool mute = false;

  static void Describe(ClassBuilder<AudioSource>& c);

  /// Plays `clip` from its start (logged and ignored without a clip).
  void Play();
  void Stop();
  /// Holds the clip where it is; UnPause goes on from there.
  void Pause();
  void UnPause();
  /// Plays a clip once over whatever plays now, without changing `clip`.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

  /// The clip (or a one-shot) is playing and not paused.
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  /// Seconds into `clip`.
  float time() const { return static_cast<float>(time_); }
  int playCount() const { return playCount_; }
  int oneShotCount() const { return oneShotCount_; }
  /// The clip of the last PlayOneShot.
  const std::shared_ptr<AudioClip>& lastOneShot() const { return lastOneShot_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0.0;
  /// Seconds left of each one-shot still sounding.
  std::vector<double> oneShots_;
  int playCount_ = 0;
  int oneShotCount_ = 0;
  std::shared_ptr<AudioClip> lastOneShot_;
};

}  // namespace engine
