/*
 * Keeps a play clock and counters in place of real particles. Play, Stop and Clear run through
 * ForEachSystem, so each system they reach updates its own state. OnFrame advances the clock while
 * playing, then wraps it or ends the run at the duration. Emit works apart from the clock and acts
 * on this system alone.
 */
#include "engine/render/ParticleSystem.h"

#include <climits>
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(ParticleSystem, Component)

void ParticleSystem::Describe(ClassBuilder<ParticleSystem>& c) {
  c.Field("startSize", &ParticleSystem::startSize)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("shapeLength", &ParticleSystem::shapeLength)
      .Field("subEmittersEnabled", &ParticleSystem::subEmittersEnabled)
      .Field("subEmitterBirth0", &ParticleSystem::subEmitterBirth0)
      .Field("subEmitterBirth1", &ParticleSystem::subEmitterBirth1)
      .Field("subEmitterCollision0", &ParticleSystem::subEmitterCollision0)
      .Field("subEmitterCollision1", &ParticleSystem::subEmitterCollision1)
      .Field("subEmitterDeath0", &ParticleSystem::subEmitterDeath0)
      .Field("subEmitterDeath1", &ParticleSystem::subEmitterDeath1);
}

std::vector<ParticleSystem*> ParticleSystem::subEmitters() const {
  std::vector<ParticleSystem*> out;
  // The braced list fixes the result's order; empty slots are skipped, so a position in the result
  // does not identify a slot.
  for (const Ref<ParticleSystem>* slot : {&subEmitterBirth0, &subEmitterBirth1, &subEmitterCollision0,
                                          &subEmitterCollision1, &subEmitterDeath0, &subEmitterDeath1})
    if (ParticleSystem* system = slot->get()) out.push_back(system);
  return out;
}

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
  if (!withChildren) return f(*this);
  // Collected first: a callback must not see the hierarchy change under it.
  for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*system);
}

void ParticleSystem::Play(bool withChildren) {
  // A system already playing restarts from 0 and is counted again; particleCount_ is kept.
  ForEachSystem(withChildren, [](ParticleSystem& s) {
    s.playing_ = true;
    s.time_ = 0.0f;
    ++s.playCount_;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  // Counts the request even when the system was idle, and leaves the clock and particle count as
  // they were.
  ForEachSystem(withChildren, [](ParticleSystem& s) {
    s.playing_ = false;
    ++s.stopCount_;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& s) {
    s.particleCount_ = 0;
    ++s.clearCount_;
  });
}

void ParticleSystem::Emit(int count) {
  if (count == 0) return;
  if (count < 0) {
    Log::Warning("ParticleSystem on '" + name() + "': Emit(" + std::to_string(count) + ") is refused");
    return;
  }
  ++emitCount_;
  // This wider total goes on growing after particleCount_ reaches INT_MAX. Since count is positive
  // here, INT_MAX - count in the test below cannot overflow.
  emittedTotal_ += count;
  // Saturates instead of overflowing when nothing ever clears a busy emitter.
  particleCount_ = particleCount_ > INT_MAX - count ? INT_MAX : particleCount_ + count;
  lastEmitAmount_ = count;
  lastEmitPosition_ = transform().position();
}

void ParticleSystem::OnEnable() {
  // Starts this system only; a child follows its own playOnAwake.
  if (playOnAwake) Play(false);
}

// Not counted as a Stop, and the clock keeps its value.
void ParticleSystem::OnDisable() { playing_ = false; }

void ParticleSystem::OnFrame() {
  if (!playing_) return;
  time_ += Time::deltaTime();
  if (time_ < duration) return;
  // Wrapping carries the overshoot over: with a duration of 5, a time of 5.02 becomes 0.02. A
  // duration of zero or less has no cycle to wrap into, so the clock is held at 0. Without
  // looping, time_ stays where it passed the end.
  if (loop) time_ = duration > 0.0f ? Mathf::Repeat(time_, duration) : 0.0f;
  else playing_ = false;
}

}  // namespace engine
