#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/ScratchLists.h"

namespace engine {

class Component;
class EngineSystem;
class Scene;
class SceneObject;
struct MethodInfo;

/// The frame loop and the owner of the running world: the active scene, the persistent scene,
/// the components' lifecycle, routines, timers and callbacks. One engine runs at a time; it
/// drives everything on one thread.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  /// Runs one frame of `seconds` of unscaled time (capped at 1/3 s), in the documented order.
  void Frame(double seconds);
  void RunFrames(int count, double frameSeconds = kDefaultFrame);
  /// Runs frames until `seconds` of unscaled time have passed.
  void RunSeconds(double seconds, double frameSeconds = kDefaultFrame);
  /// Runs frames until the predicate holds or `maxSeconds` of unscaled time pass; true if it held.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds, double frameSeconds = kDefaultFrame);

  /// Loads a scene at once (outside the frame loop: at boot and in tests).
  bool LoadSceneNow(const std::string& name);
  /// Replaces the active scene by a new empty one (tests build objects into it).
  Scene& LoadEmptyScene(const std::string& name = "Test");
  Scene* activeScene() const { return active_.get(); }
  Scene& persistentScene() const { return *persistent_; }
  /// A new empty root object in the active scene.
  SceneObject& CreateObject(const std::string& name);

  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);

  /// Delivers `callback` on the main thread in the next routine pass, unless `owner` is
  /// destroyed by then.
  void Post(Ref<Component> owner, std::function<void()> callback);

  /// Unloads everything (OnDisable, OnDestroy), commits the preferences.
  void Shutdown();

  std::uint64_t routineCount() const;
  std::size_t timerCount() const { return timers_.size(); }

  static constexpr double kDefaultFrame = 1.0 / 60.0;

 private:
  friend class Component;
  friend class SceneObject;
  friend class Scene;
  friend class SceneManager;
  friend void Destroy(SceneObject*);
  friend void Destroy(Component*);
  friend SceneObject* Instantiate(const SceneObject&, SceneObject*);

  struct Timer {
    Ref<Component> target;
    const MethodInfo* method = nullptr;
    std::string name;
    double due = 0;
    double period = 0;
    bool repeating = false;
    bool cancelled = false;
    std::uint64_t seq = 0;
  };
  struct Posted {
    Ref<Component> owner;
    std::function<void()> callback;
  };
  enum Loop { kPhysicsLoop = 0, kFrameLoop = 1, kLateLoop = 2 };

  /// True (with an error) when called from a hook inside Frame: frames do not nest.
  bool RefusedInsideAFrame() const;

  // lifecycle
  void ActivateRoots(std::span<SceneObject* const> roots);
  /// ActivateRoots for one object: what switching it on (or adding it under an active parent) does.
  void ActivateHierarchy(SceneObject& root);
  /// Creates, then enables, the components that are not yet (see the pass rule in Activate).
  void Activate(std::vector<Component*>& comps);
  /// Runs OnCreate once, if the component's object is active.
  void Create(Component& c);
  void DeactivateHierarchy(SceneObject& root);
  void EnableNow(Component& c);
  void DisableNow(Component& c);
  void DestroyObject(SceneObject& object);
  void DestroyComponent(Component& component);
  void FreeDestroyed();
  void RunPendingStarts();

  // frame loops
  void AddToLoops(Component& c);
  void RemoveFromLoops(Component& c);
  void PrepareLoop(int loop);
  template <class F>
  void RunLoop(int loop, const char* hook, F&& call);
  /// One pass over a loop's list; kAskStarted: skip the components whose OnStart has not run.
  template <bool kAskStarted, class F>
  void RunListed(std::vector<Component*>& list, const char* hook, F& call);

  // routines and timers
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(Component& owner, RoutineHandle handle);
  void StopAllRoutines(Component& owner);
  void ResumeRoutines();
  void Resume(RoutineState& state);
  void FinishRoutine(RoutineState& state);
  void AddTimer(Component& target, std::string_view method, float delay, float period, bool repeating);
  void CancelTimers(const Component& target, std::string_view method, bool all);
  bool HasTimer(const Component& target, std::string_view method, bool any) const;
  void RunTimers();
  void DeliverPosted();

  // scenes
  void RequestLoad(const std::string& name);
  /// Destroys and frees every root of `scene`, and the roots its teardown's hooks make.
  void TearDown(Scene& scene);
  void UnloadActive();
  void MakePersistent(SceneObject& root);

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::string pendingLoad_;
  bool loadRequested_ = false;

  std::vector<Component*> loops_[3];
  bool loopDirty_[3] = {false, false, false};
  int loopHoles_[3] = {0, 0, 0};
  int loopLastOrder_[3] = {0, 0, 0};
  std::vector<Ref<Component>> pendingStarts_;
  /// While a pass runs its OnCreates: the components it will enable once all are created.
  std::vector<Ref<Component>>* joining_ = nullptr;
  // The lists of an activation, a deactivation and a round of starts, kept with their capacity.
  ScratchLists<Component*> componentLists_;
  ScratchLists<Ref<Component>> refLists_;

  std::vector<std::unique_ptr<SceneObject>> destroyedObjects_;
  std::vector<std::unique_ptr<Component>> destroyedComponents_;

  std::vector<std::unique_ptr<RoutineState>> routines_;
  RoutineHandle lastRoutine_ = 0;

  std::vector<Timer> timers_;
  std::vector<std::size_t> dueTimers_;  // scratch of RunTimers, kept to avoid allocating each frame
  std::uint64_t timerSeq_ = 0;
  std::vector<Posted> posted_;

  std::vector<EngineSystem*> systems_;
  double accumulator_ = 0;
  bool shutDown_ = false;
  bool inFrame_ = false;
};

}  // namespace engine
