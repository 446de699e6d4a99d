/*
 * Plays one clip at a time on a ClipPlayback timeline. Both Play overloads end in PlayClip, which
 * keeps the clip in playingClip_ and starts the timeline on it. OnFrame then moves the timeline on
 * by the frame's delta time, which sends the events passed.
 */
#include "engine/anim/Animation.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(Animation, Component)

void Animation::Describe(ClassBuilder<Animation>& c) {
  c.Field("clip", &Animation::clip)
      .Field("clips", &Animation::clips)
      .Field("playAutomatically", &Animation::playAutomatically)
      .Method("Play", &Animation::PlayByName)
      .Method("Stop", &Animation::Stop);
}

void Animation::PlayClip(std::shared_ptr<AnimationClip> c) {
  // Stored before Start because the timeline keeps a bare pointer to the clip's events, and
  // playingClip_ keeps them alive. The clip must not be null.
  playingClip_ = std::move(c);
  playback_.Start(playingClip_->length(), playingClip_->loop(), &playingClip_->events());
}

bool Animation::Play() {
  if (!clip) return false;
  PlayClip(clip);
  return true;
}

bool Animation::Play(std::string_view clipName) {
  for (const auto& c : clips)
    if (c && c->name() == clipName) {
      PlayClip(c);
      return true;
    }
  if (clip && clip->name() == clipName) return Play();
  Log::Warning("Animation on '" + name() + "' has no clip \"" + std::string(clipName) + "\"");
  return false;
}

void Animation::Stop() { playback_.Stop(); }

void Animation::OnEnable() {
  if (playAutomatically) Play();
}

void Animation::OnDisable() { Stop(); }

void Animation::OnFrame() {
  // The clip is held here, so a handler that plays another one cannot free the events in use.
  std::shared_ptr<AnimationClip> keep = playingClip_;
  playback_.Advance(Time::deltaTime(), gameObject());
}

}  // namespace engine
