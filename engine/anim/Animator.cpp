/*
 * Runs one state at a time on a ClipPlayback timeline. OnEnable and Play look a state up by name
 * and pass it to Enter, which restarts the timeline; OnFrame moves it on.
 */
#include "engine/anim/Animator.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(Animator, Component)

void Animator::Describe(ClassBuilder<Animator>& c) {
  c.Field("states", &Animator::states)
      .Field("defaultState", &Animator::defaultState)
      .Field("speed", &Animator::speed)
      .Method("Play", &Animator::PlayByName)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger);
}

const AnimatorState* Animator::FindState(std::string_view name) const {
  for (const AnimatorState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

void Animator::Enter(const AnimatorState& state, float normalizedTime) {
  // The copy comes first because the timeline is given the address of its event list. A
  // normalizedTime of 0.5 in a state 1.2 seconds long starts at 0.6 seconds.
  current_ = state;
  playback_.Start(current_.length, current_.loop, &current_.events, normalizedTime * current_.length);
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const AnimatorState* s = FindState(state);
  if (!s) {
    Log::Warning("Animator on '" + name() + "' has no state \"" + std::string(state) + "\"");
    return;
  }
  Enter(*s, normalizedTime);
}

void Animator::OnEnable() {
  if (states.empty()) return;
  const AnimatorState* s = defaultState.empty() ? &states.front() : FindState(defaultState);
  if (!s) {
    Log::Warning("Animator on '" + name() + "': default state \"" + defaultState + "\" does not exist");
    s = &states.front();
  }
  Enter(*s, 0.0f);
}

void Animator::OnDisable() {
  playback_.Stop();
  // Empties currentState() and puts the state's speed back to 1; recorded triggers and parameters
  // stay.
  current_ = AnimatorState{};
}

void Animator::OnFrame() {
  // Both speeds multiply the step; a negative product is ignored by Advance, so time does not run
  // backwards.
  playback_.Advance(static_cast<double>(Time::deltaTime()) * speed * current_.speed, gameObject());
}

}  // namespace engine
