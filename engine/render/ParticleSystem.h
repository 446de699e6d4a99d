#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

template <class T>
class ClassBuilder;

/// An emitter of particles. Nothing is simulated: it records what was asked of it (plays,
/// stops, clears and emits, with counts and the last place emitted from) and keeps the
/// settings effects scale. Playing lasts `duration` seconds of game time unless it loops.
class ParticleSystem : public Component {
  TARMAC_COMPONENT(ParticleSystem)
 public:
  float startSize = 1.0f;
  float startSpeed = 5.0f;
  float gravityModifier = 0.0f;
  Color startColor = Color::white();
  /// Seconds one cycle of playing lasts.
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  bool emissionEnabled = true;
  /// Emission shape: radius of the sphere, cone or circle, and length of the cone or box.
  float shapeRadius = 1.0f;
  float shapeLength = 5.0f;
  /// The sub-emitter module: whether it is on, and the systems started at a particle's birth,
  /// collision and death (two slots each; unset slots are null).
  bool subEmittersEnabled = false;
  Ref<ParticleSystem> subEmitterBirth0, subEmitterBirth1;
  Ref<ParticleSystem> subEmitterCollision0, subEmitterCollision1;
  Ref<ParticleSystem> subEmitterDeath0, subEmitterDeath1;

  static void Describe(ClassBuilder<ParticleSystem>& c);

  /// The set sub-emitter slots in the order birth 0, birth 1, collision 0, collision 1,
  /// death 0, death 1 (whether or not the module is on).
  std::vector<ParticleSystem*> subEmitters() const;

  /// Starts playing (again from the start); with `withChildren` the particle systems of the
  /// object's descendants too.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  /// Removes the particles alive (the count emitted since the last clear).
  void Clear(bool withChildren = true);
  /// Emits `count` particles at once from where the object is now, playing or not (0 does
  /// nothing; a negative count is logged and refused).
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  /// Seconds into the current cycle.
  float time() const { return time_; }
  /// Particles emitted by Emit since the last Clear.
  int particleCount() const { return particleCount_; }
  int playCount() const { return playCount_; }
  int stopCount() const { return stopCount_; }
  int clearCount() const { return clearCount_; }
  int emitCount() const { return emitCount_; }
  /// Particles emitted by Emit over the system's life, and by its last call.
  long long emittedTotal() const { return emittedTotal_; }
  int lastEmitAmount() const { return lastEmitAmount_; }
  Vector3 lastEmitPosition() const { return lastEmitPosition_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  template <class F>
  void ForEachSystem(bool withChildren, F&& f);

  bool playing_ = false;
  float time_ = 0.0f;
  int particleCount_ = 0;
  int playCount_ = 0;
  int stopCount_ = 0;
  int clearCount_ = 0;
  int emitCount_ = 0;
  long long emittedTotal_ = 0;
  int lastEmitAmount_ = 0;
  Vector3 lastEmitPosition_;
};

}  // namespace engine
