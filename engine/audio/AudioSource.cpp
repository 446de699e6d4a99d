/*
 * Keeps time for one main clip and any number of one-shots. Play and PlayOneShot set the timers
 * up, OnFrame runs them by scaled game time, and a single paused_ flag holds both kinds. Stop,
 * which also runs on disable, ends them all but leaves the counts.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(AudioSource, Component)

void AudioSource::Describe(ClassBuilder<AudioSource>& c) {
  c.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("mute", &AudioSource::mute)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause);
}

void AudioSource::Play() {
  if (!clip) {
    Log::Warning("AudioSource on '" + name() + "': Play without a clip");
    return;
  }
  playing_ = true;
  paused_ = false;
  time_ = 0.0;
  ++playCount_;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0.0;
  oneShots_.clear();
}

void AudioSource::Pause() {
  // An idle source does not take the flag, so an early Pause cannot hold back a later one-shot.
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float /*volumeScale*/) {
  if (!oneShot) {
    Log::Warning("AudioSource on '" + name() + "': PlayOneShot without a clip");
    return;
  }
  ++oneShotCount_;
  if (oneShot->length() > 0.0f) oneShots_.push_back(oneShot->length());
  lastOneShot_ = std::move(oneShot);
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnFrame() {
  if (paused_ || AudioListener::pause) return;
  // The absolute value lets a negative pitch run time forward too; at pitch 2 a frame of 0.1
  // seconds counts as 0.2.
  const double step = static_cast<double>(Time::deltaTime()) * std::fabs(pitch);
  for (double& left : oneShots_) left -= step;
  std::erase_if(oneShots_, [](double left) { return left <= 1e-9; });
  if (!playing_ || !clip) return;
  const double length = clip->length();
  time_ += step;
  // The small tolerance keeps rounding in the summed steps from delaying the end by a frame.
  if (time_ + 1e-9 < length) return;
  if (loop && length > 0.0) {
    // The overshoot carries into the next pass: 0.55 seconds in a loop of 0.5 goes on from 0.05.
    time_ = std::fmod(time_, length);
  } else {
    playing_ = false;
    time_ = 0.0;
  }
}

}  // namespace engine
