#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/SingletonComponent.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// The queue of time-scale effects. Each request runs the game at its time scale for a span of
/// real time (after a delay of game time counted from the end of the request before it), then
/// sets its end time scale, unless someone else changed the scale meanwhile, and runs its
/// callback; then the next request follows. The queue is static; the controller created last
/// runs it, and a new controller starts it empty.
class SlowMotionController : public SingletonComponent<SlowMotionController> {
  TARMAC_COMPONENT(SlowMotionController)
 public:
  /// One request.
  struct SlowMotionClass {
    SlowMotionClass(float duration, float timeScale, std::string identifier, std::function<void()> callback,
                    float delay, float endTimeScale);
    /// A name for the request; stored only.
    std::string identifier;
    /// Seconds of game time from reaching the head of the queue to the start.
    float delay = 0.0f;
    /// Seconds of real time the effect lasts.
    float desiredFreezeDuration = 0.0f;
    float desiredTimeScale = 1.0f;
    float desiredEndTimeScale = 1.0f;
    /// Runs when the effect ends; may be empty.
    std::function<void()> callback;
  };

  /// The controller that runs the effects: the last one created.
  static inline engine::Ref<SlowMotionController> that;
  /// No request waits or runs.
  static inline bool canSlowMotion = true;
  /// The queue; the waiting or running request is its first entry.
  static inline std::vector<SlowMotionClass> slowMotionList;

  static void Describe(engine::ClassBuilder<SlowMotionController>& c);

  static void AddSlowMotion(float duration, float timeScale);
  static void AddSlowMotion(float duration, float timeScale, const std::string& identifier);
  static void AddSlowMotion(float duration, float timeScale, float delay);
  static void AddSlowMotion(float duration, float timeScale, std::function<void()> callback);
  static void AddSlowMotion(float duration, float timeScale, std::function<void()> callback, float delay);
  static void AddSlowMotion(float duration, float timeScale, std::function<void()> callback, float delay,
                            float endTimeScale);

  /// Becomes `that` and empties the queue.
  void OnCreate() override;
  /// A request cut short by the scene's end gives the game its end time scale back and frees
  /// the queue for the next scene's controller.
  void OnDestroy() override;
  /// Begins the head request (the delay timer's target).
  void BeginSlowMotion();

 private:
  static void Add(SlowMotionClass request);
  static void TryStart();
  engine::Routine RunFirst();
  static void Finish();
};

}  // namespace game
