/*
 * Drives the program frame by frame: physics steps, component hooks, routines, timers and posted
 * callbacks run in a fixed order, and a requested scene change comes last. Activation creates
 * components first and enables them afterwards; enabling enters a component in the per-hook lists
 * and in the queue of starts, which is worked off before the passes. Destruction makes Refs read
 * null at once but parks the memory until FreeDestroyed. Since hooks may call back into the engine
 * at nearly any point, lists are copied, swapped out or only marked while they are walked.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <exception>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"

namespace engine {
namespace {

Engine* gCurrent = nullptr;
// Slack for summed floating-point times, so a moment missed only by rounding still counts as
// reached.
constexpr double kTimeEpsilon = 1e-6;
// Bounds the work of one frame, so that slow physics cannot pile up ever more steps.
constexpr int kMaxPhysicsSteps = 8;
constexpr int kMaxTeardownRounds = 16;

int OrderOf(const Component* c) { return c->classInfo().executionOrder; }

/// Orders components held by Ref, a destroyed one as order 0.
bool ByOrder(const Ref<Component>& a, const Ref<Component>& b) {
  const Component* ca = a.get();
  const Component* cb = b.get();
  return (ca ? OrderOf(ca) : 0) < (cb ? OrderOf(cb) : 0);
}

/// Lists up to this long are put in order by insertion, in place.
constexpr std::size_t kInPlaceSortMax = 64;

/// std::stable_sort, without the buffer it allocates for the few components that switching one
/// object on brings (an insertion sort is stable too, and gives the very same order).
template <class T, class Less>
void StableSort(std::vector<T>& list, Less less) {
  if (list.size() > kInPlaceSortMax) {
    std::stable_sort(list.begin(), list.end(), less);
    return;
  }
  for (std::size_t k = 1; k < list.size(); ++k) {
    // Equal orders are not less and keep their places: 0, 5a, 5b, 1 becomes 0, 1, 5a, 5b.
    if (!less(list[k], list[k - 1])) continue;
    T moving = std::move(list[k]);
    std::size_t m = k;
    for (; m > 0 && less(moving, list[m - 1]); --m) list[m] = std::move(list[m - 1]);
    list[m] = std::move(moving);
  }
}

// Lists an object's components before those of its children, which stays the order among equal
// execution orders. An inactive object is skipped with its whole subtree; its ancestors are not
// looked at here, Create asks about them.
void CollectComponents(SceneObject& o, std::vector<Component*>& out) {
  if (!o.activeSelf()) return;
  for (auto& c : o.components()) out.push_back(c.get());
  for (auto& child : o.children()) CollectComponents(*child, out);
}

std::string Describe(const Component& c) {
  return c.classInfo().name + " on '" + c.gameObject().name() + "'";
}

}  // namespace

Engine::Engine() {
  if (gCurrent) Log::Error("A second engine was started while one is running; the newer one takes over.");
  gCurrent = this;
  Time::Reset();
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  persistent_->loaded_ = true;
}

Engine::~Engine() {
  // The teardown hooks may still call Current(), so the pointer is cleared only afterwards, and
  // only if no newer engine has taken it over.
  Shutdown();
  if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() {
  if (!gCurrent) {
    Log::Error("No engine is running");
    // Callers expect a reference, so no return value could mean "none"; HasCurrent asks the
    // question without ending the program.
    std::terminate();
  }
  return *gCurrent;
}

bool Engine::HasCurrent() { return gCurrent != nullptr; }

// ---------------------------------------------------------------------------------------------
// The frame

void Engine::Frame(double seconds) {
  // A hook calling Frame would otherwise walk and reorder lists that the outer frame is still
  // walking.
  if (RefusedInsideAFrame()) return;
  inFrame_ = true;
  Time::BeginFrame(seconds);

  // 2. physics steps at the fixed step of game time
  accumulator_ += Time::deltaTime();
  const double fixed = Time::fixedDeltaTime();
  int steps = 0;
  // With a step of 0.02, an accumulator of 0.05 gives two steps and leaves 0.01 for the next
  // frame. The epsilon lets a sum just short of a step count as one.
  while (accumulator_ + kTimeEpsilon >= fixed && steps < kMaxPhysicsSteps) {
    accumulator_ -= fixed;
    ++steps;
    Time::BeginFixedStep();
    // Repeated for each step, so a component enabled during one step has its OnStart before it
    // takes part in the next.
    RunPendingStarts();
    RunLoop(kPhysicsLoop, "OnPhysicsStep", [](Component& c) { c.OnPhysicsStep(); });
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPhysicsStep(static_cast<float>(fixed));
    Time::EndFixedStep();
  }
  // With a step of 0.02, an accumulator of 1.0 stands at 0.84 after eight steps and is cut to
  // 0.02.
  if (steps == kMaxPhysicsSteps && accumulator_ > fixed) accumulator_ = fixed;  // drop what cannot be caught up

  // 3. input and pointer events
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnInput();

  // 4. frame
  RunPendingStarts();
  RunLoop(kFrameLoop, "OnFrame", [](Component& c) { c.OnFrame(); });

  // 5. replies, routines, timers
  Http::Poll();
  DeliverPosted();
  ResumeRoutines();
  RunTimers();

  // 6. late frame
  RunPendingStarts();
  RunLoop(kLateLoop, "OnLateFrame", [](Component& c) { c.OnLateFrame(); });

  // 7. end of frame
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnEndOfFrame();
  Preferences::Current().Commit();
  FreeDestroyed();
  if (loadRequested_) {
    // Cleared before loading: a hook of the load that requests another scene then has its request
    // kept for the end of the next frame.
    loadRequested_ = false;
    std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    LoadSceneNow(name);
  }
  inFrame_ = false;
}

bool Engine::RefusedInsideAFrame() const {
  if (!inFrame_) return false;
  Log::Error("Engine::Frame was called from inside a frame; refused");
  return true;
}

void Engine::RunFrames(int count, double frameSeconds) {
  for (int i = 0; i < count; ++i) Frame(frameSeconds);
}

void Engine::RunSeconds(double seconds, double frameSeconds) {
  // Inside a frame the clock would not advance, as Frame refuses to run, and the loop below would
  // never end.
  if (RefusedInsideAFrame()) return;
  // Frames of 0.1 may sum to just under 1.0 after ten; taking the epsilon off avoids an eleventh.
  double end = Time::unscaledTimeAsDouble() + seconds - kTimeEpsilon;
  while (Time::unscaledTimeAsDouble() < end) Frame(frameSeconds);
}

bool Engine::RunUntil(const std::function<bool()>& done, double maxSeconds, double frameSeconds) {
  if (RefusedInsideAFrame()) return false;
  double end = Time::unscaledTimeAsDouble() + maxSeconds;
  // Asked before the first frame and again after the last one, so a condition that already holds
  // costs no frame.
  while (!done()) {
    if (Time::unscaledTimeAsDouble() >= end) return false;
    Frame(frameSeconds);
  }
  return true;
}

// Appends the component to the list of each hook its class has. Sorting is left to PrepareLoop, so
// a pass under way never sees its list reordered. An index of 0 or more means it is already
// listed.
void Engine::AddToLoops(Component& c) {
  const ClassInfo& info = c.classInfo();
  const bool wants[3] = {info.hasPhysicsStep, info.hasFrame, info.hasLateFrame};
  for (int loop = 0; loop < 3; ++loop) {
    if (!wants[loop] || c.loopIndex_[loop] >= 0) continue;
    auto& list = loops_[loop];
    // Only an order below the highest so far calls for a sort: after 0 and 10, another 10 does
    // not, a 5 does.
    if (!list.empty() && info.executionOrder < loopLastOrder_[loop]) loopDirty_[loop] = true;
    loopLastOrder_[loop] = std::max(loopLastOrder_[loop], info.executionOrder);
    c.loopIndex_[loop] = static_cast<int>(list.size());
    list.push_back(&c);
  }
}

void Engine::RemoveFromLoops(Component& c) {
  for (int loop = 0; loop < 3; ++loop) {
    int index = c.loopIndex_[loop];
    if (index < 0) continue;
    // Emptied, not erased, so the indices of the others and a pass under way stay valid;
    // PrepareLoop closes the holes before the next pass.
    loops_[loop][static_cast<std::size_t>(index)] = nullptr;
    c.loopIndex_[loop] = -1;
    loopHoles_[loop]++;
  }
}

void Engine::PrepareLoop(int loop) {
  if (!loopDirty_[loop] && loopHoles_[loop] == 0) return;
  auto& list = loops_[loop];
  // Holes go before the sort, whose comparison reads the class of every entry.
  std::erase(list, nullptr);
  if (loopDirty_[loop])
    std::stable_sort(list.begin(), list.end(), [](const Component* a, const Component* b) { return OrderOf(a) < OrderOf(b); });
  // Erasing and sorting both move entries, and RemoveFromLoops empties whatever slot the stored
  // index names.
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->loopIndex_[loop] = static_cast<int>(i);
  loopLastOrder_[loop] = list.empty() ? 0 : OrderOf(list.back());
  loopDirty_[loop] = false;
  loopHoles_[loop] = 0;
}

template <class F>
void Engine::RunLoop(int loop, const char* hook, F&& call) {
  PrepareLoop(loop);
  // A component joins the lists and the queue of starts together, when it is enabled, and leaves
  // the queue only started or no longer enabled (so no longer listed). With the queue empty,
  // everything listed has started, and the pass need not ask each one.
  if (pendingStarts_.empty()) RunListed<false>(loops_[loop], hook, call);
  else RunListed<true>(loops_[loop], hook, call);
}

template <bool kAskStarted, class F>
void Engine::RunListed(std::vector<Component*>& list, const char* hook, F& call) {
  // Components enabled during the pass wait for the next one (their OnStart comes first).
  const std::size_t count = list.size();
  // Without this, count - 1 below would wrap round to a huge index.
  if (count == 0) return;
  auto run = [&](Component* c) {
    // A slot is null when its component was disabled earlier in this pass.
    if (!c || (kAskStarted && !c->started_)) return;
    HookGuard::Run(*c, hook, [&] { call(*c); });
  };
  // The components lie apart in memory: the next one is fetched while this one runs. The list is
  // read again after every call, which may have added to it.
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const char* next = reinterpret_cast<const char*>(list[i + 1]);
    // A prefetch is only a hint and does not fault, so an emptied slot needs no test.
    __builtin_prefetch(next);
    __builtin_prefetch(next + 64);
    run(list[i]);
  }
  run(list[count - 1]);
}

void Engine::RunPendingStarts() {
  // An OnStart may enable further components, which queue up again; 16 rounds follow such a chain,
  // and what is left waits for the next call.
  for (int round = 0; round < 16 && !pendingStarts_.empty(); ++round) {
    auto lease = refLists_.Borrow();
    std::vector<Ref<Component>>& due = *lease;
    // Swapped out, so that what an OnStart enables lands in the member queue and not in the list
    // being walked.
    due.swap(pendingStarts_);
    StableSort(due, ByOrder);
    for (auto& ref : due) {
      Component* c = ref.get();
      // Switching a component off and on before its start queues it twice; started_ lets only the
      // first entry through. One that is off now is dropped, and EnableNow queues it again.
      if (!c || !c->live_ || c->started_) continue;
      // Set before the hook, so an OnStart that switches its own component off and on does not
      // queue it once more.
      c->started_ = true;
      HookGuard::Run(*c, "OnStart", [c] { c->OnStart(); });
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void Engine::ActivateRoots(std::span<SceneObject* const> roots) {
  // Components of all roots are gathered before any hook runs, so execution order holds across the
  // whole group, not just within each root.
  auto lease = componentLists_.Borrow();
  std::vector<Component*>& comps = *lease;
  for (SceneObject* root : roots) CollectComponents(*root, comps);
  Activate(comps);
}

void Engine::ActivateHierarchy(SceneObject& root) {
  SceneObject* roots[] = {&root};
  ActivateRoots(roots);
}

void Engine::Activate(std::vector<Component*>& comps) {
  StableSort(comps, [](const Component* a, const Component* b) { return OrderOf(a) < OrderOf(b); });
  // What an OnCreate adds (a component, a child, a sibling switched on) joins the pass under
  // way: created at once, enabled with the others, so no OnEnable runs before the pass's
  // OnCreates are done. What an OnEnable adds is a pass of its own, done inside the call.
  if (joining_) {
    for (Component* c : comps) Create(*c);
    joining_->insert(joining_->end(), comps.begin(), comps.end());
    return;
  }
  auto lease = refLists_.Borrow();
  std::vector<Ref<Component>>& pass = *lease;
  // Held by Ref, because an OnCreate may destroy a component that comes later in the pass, which
  // then reads null.
  pass.assign(comps.begin(), comps.end());
  joining_ = &pass;
  // Runs over the original count only: joined components stand behind it and were created on
  // joining. The index stays valid when joining makes the vector grow.
  for (std::size_t i = 0; i < comps.size(); ++i)
    if (Component* c = pass[i].get()) Create(*c);
  joining_ = nullptr;
  // Sorted again because joined components were appended at the end, whatever their order.
  StableSort(pass, ByOrder);
  for (auto& ref : pass) {
    Component* c = ref.get();
    // Hooks run since the pass began may have destroyed, disabled or already enabled this one
    // through SetEnabled, so everything is asked afresh.
    if (!c || !c->created_ || c->live_ || !c->enabled_ || !c->owner_->activeInHierarchy()) continue;
    EnableNow(*c);
  }
}

void Engine::Create(Component& c) {
  // An object switched on again brings its components here a second time; those created before go
  // on to OnEnable alone.
  if (c.created_ || !c.owner_->activeInHierarchy()) return;
  c.created_ = true;
  HookGuard::Run(c, "OnCreate", [&c] { c.OnCreate(); });
}

void Engine::DeactivateHierarchy(SceneObject& root) {
  auto lease = refLists_.Borrow();
  std::vector<Ref<Component>>& live = *lease;
  // Gathered first, since an OnDisable may change the hierarchy being walked. Each is asked again
  // below, as an earlier hook may have disabled or destroyed it.
  root.ForEachInHierarchy([&](SceneObject& o) {
    for (auto& c : o.components())
      if (c->live_) live.emplace_back(c.get());
  });
  for (auto& ref : live)
    if (Component* c = ref.get(); c && c->live_) DisableNow(*c);
}

void Engine::EnableNow(Component& c) {
  // Set before the hook, because StartRoutine refuses a component that is not live and OnEnable
  // may start routines.
  c.live_ = true;
  AddToLoops(c);
  // A component that has started is not queued again, so OnStart runs once in its life while
  // OnEnable may run many times.
  if (!c.started_) pendingStarts_.emplace_back(&c);
  HookGuard::Run(c, "OnEnable", [&c] { c.OnEnable(); });
}

void Engine::DisableNow(Component& c) {
  // Cleared before the hook, so OnDisable can neither keep the old routines nor start new ones.
  c.live_ = false;
  RemoveFromLoops(c);
  StopAllRoutines(c);
  HookGuard::Run(c, "OnDisable", [&c] { c.OnDisable(); });
}

void Engine::DestroyObject(SceneObject& object) {
  // A second call, for example from an OnDisable below, ends here, so ownership is taken only
  // once.
  if (object.destroyed_) return;
  const bool wasActive = object.activeInHierarchy();
  // Refs read null from the call on, also inside the OnDisable calls below.
  object.ForEachInHierarchy([](SceneObject& o) {
    o.destroyed_ = true;
    o.Invalidate();
    o.transform_.Invalidate();
    for (auto& c : o.components_) c->Invalidate();
  });
  if (wasActive) {
    std::vector<Component*> live;
    object.ForEachInHierarchy([&](SceneObject& o) {
      for (auto& c : o.components_)
        if (c->live_) live.push_back(c.get());
    });
    for (Component* c : live) {
      c->destroyed_ = true;
      DisableNow(*c);
    }
  }
  object.ForEachInHierarchy([](SceneObject& o) {
    // Components that were not live had no OnDisable above and get their mark here.
    for (auto& c : o.components_) c->destroyed_ = true;
  });
  // Detach at once so child lists and finds no longer see it.
  std::unique_ptr<SceneObject> owned;
  if (SceneObject* parent = object.parent_) {
    auto& siblings = parent->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &object; });
    if (it != siblings.end()) {
      // Ownership is moved out before the erase, which would otherwise free the object before its
      // OnDestroy calls.
      owned = std::move(*it);
      siblings.erase(it);
    }
    object.parent_ = nullptr;
    object.transform().ParentChanged();
  } else if (object.scene_) {
    owned = object.scene_->Take(&object);
  }
  // Parked, not freed: the call may come from a hook of this very object, which still has to
  // return.
  if (owned) destroyedObjects_.push_back(std::move(owned));
}

void Engine::DestroyComponent(Component& component) {
  if (component.destroyed_) return;
  component.Invalidate();
  // Marked before OnDisable, so a SetEnabled call made by that hook changes only the flag.
  component.destroyed_ = true;
  if (component.live_) DisableNow(component);
  auto& list = component.owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; });
  if (it != list.end()) {
    destroyedComponents_.push_back(std::move(*it));
    list.erase(it);
  }
}

void Engine::FreeDestroyed() {
  // OnDestroy may destroy more; go on until nothing is left.
  for (int round = 0; round < 64 && (!destroyedObjects_.empty() || !destroyedComponents_.empty()); ++round) {
    // The lists are moved out, so what an OnDestroy destroys joins the next round, not a list
    // being walked.
    auto objects = std::move(destroyedObjects_);
    destroyedObjects_.clear();
    auto components = std::move(destroyedComponents_);
    destroyedComponents_.clear();
    for (auto& c : components)
      if (c->created_) HookGuard::Run(*c, "OnDestroy", [&c] { c->OnDestroy(); });
    for (auto& o : objects)
      o->ForEachInHierarchy([this](SceneObject& each) {
        for (auto& c : each.components_)
          if (c->created_) HookGuard::Run(*c, "OnDestroy", [&c] { c->OnDestroy(); });
      });
    // Freed only after all OnDestroy calls of the round, so each hook can still reach the other
    // things dying with it.
    components.clear();
    objects.clear();
  }
  std::erase_if(timers_, [](const Timer& t) { return !t.target; });
}

// ---------------------------------------------------------------------------------------------
// Routines

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
  if (!routine.valid()) return 0;
  // Disabling is what stops routines, so one started on a component that is already off would miss
  // that stop.
  if (!owner.live_) {
    Log::Warning("A routine cannot start on " + Describe(owner) + ": it is not active and enabled");
    return 0;
  }
  auto state = std::make_unique<RoutineState>();
  state->id = ++lastRoutine_;
  state->owner = &owner;
  state->root = routine.release();
  state->root.promise().state = state.get();
  state->resumePoint = state->root;
  // The routine runs at once and may start others; the vector may then grow, but the state stays
  // in place behind its pointer.
  RoutineState& ref = *state;
  routines_.push_back(std::move(state));
  RoutineHandle id = ref.id;
  Resume(ref);
  return id;
}

void Engine::Resume(RoutineState& state) {
  state.running = true;
  state.wait = {};
  state.resumePoint.resume();
  state.running = false;
  // A routine that stopped itself, or disabled its owner, was only marked while it ran; its frame
  // is destroyed here, once control is back.
  if (state.root.done() || state.stopped) FinishRoutine(state);
}

void Engine::FinishRoutine(RoutineState& state) {
  // An empty handle means the routine was finished before, so repeated calls do nothing.
  if (!state.root) return;
  if (state.root.done() && state.root.promise().exception) {
    const std::exception_ptr thrown = state.root.promise().exception;
    // Thrown again inside HookGuard, so it is handled like an exception from one of the owner's
    // hooks.
    if (const auto* c = dynamic_cast<const Component*>(state.owner.get())) HookGuard::Run(*c, "a routine", [&] { std::rethrow_exception(thrown); });
    else Log::Error("Exception in a routine whose owner is gone");
  }
  state.stopped = true;
  // Destroying a coroutine that is not suspended is undefined behaviour, so a running one is left
  // for Resume to finish.
  if (!state.running) {
    state.root.destroy();
    state.root = {};
  }
}

void Engine::StopRoutine(Component& owner, RoutineHandle handle) {
  for (auto& s : routines_)
    if (s->id == handle && s->owner == &owner && !s->stopped) {
      // The entry stays in routines_ until ResumeRoutines has ended its walk, so the indices used
      // there hold.
      s->stopped = true;
      FinishRoutine(*s);
    }
}

void Engine::StopAllRoutines(Component& owner) {
  for (auto& s : routines_)
    if (!s->stopped && s->owner.get() == &owner) {
      s->stopped = true;
      FinishRoutine(*s);
    }
}

void Engine::ResumeRoutines() {
  const std::uint64_t frame = Time::frameCount();
  const double now = Time::timeAsDouble() + kTimeEpsilon;
  const double realNow = Time::unscaledTimeAsDouble() + kTimeEpsilon;
  // Routines started during the pass lie beyond this count; they have already run to their first
  // wait.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& s = *routines_[i];
    // A routine that suspended in frame 7 resumes in frame 8 at the earliest, even if its wait is
    // already over.
    if (s.stopped || s.suspendedInFrame >= frame) continue;
    if (!s.owner) {  // owner gone without a disable: drop it
      FinishRoutine(s);
      continue;
    }
    bool ready = false;
    switch (s.wait.kind) {
      case RoutineWait::Kind::None:
      case RoutineWait::Kind::NextFrame: ready = true; break;
      case RoutineWait::Kind::GameSeconds: ready = now >= s.wait.deadline; break;
      case RoutineWait::Kind::RealSeconds: ready = realNow >= s.wait.deadline; break;
      case RoutineWait::Kind::Until:
        // The condition is caller's code: when the guarded call fails, the routine is finished and
        // not asked again each frame. An empty condition counts as met.
        if (!HookGuard::Run(*static_cast<Component*>(s.owner.get()), "the wait condition of a routine (which ends)",
                            [&] { ready = !s.wait.predicate || s.wait.predicate(); })) {
          FinishRoutine(s);
          continue;
        }
        break;
    }
    if (ready) Resume(s);
  }
  std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& s) { return s->stopped && !s->running && !s->root; });
}

std::uint64_t Engine::routineCount() const {
  // Stopped routines may linger in the list until the next ResumeRoutines, so its size alone would
  // count too many.
  return static_cast<std::uint64_t>(std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->stopped; }));
}

// Notes where and for what a routine waits. The handle need not be the root: Resume continues at
// this point, while the root tells whether the whole routine is done.
void RoutineState::Suspend(std::coroutine_handle<> at, RoutineWait w) {
  resumePoint = at;
  wait = std::move(w);
  suspendedInFrame = Time::frameCount();
}

// ---------------------------------------------------------------------------------------------
// Timers and posted callbacks

void Engine::AddTimer(Component& target, std::string_view method, float delay, float period, bool repeating) {
  // Looked up now, so a wrong name or a method with arguments is reported at the call and not when
  // the timer falls due.
  const MethodInfo* m = target.classInfo().FindMethod(method);
  if (!m || m->arg != MethodInfo::Arg::None) {
    Log::Warning("Invoke: " + target.classInfo().name + " has no method " + std::string(method) + " without arguments");
    return;
  }
  Timer t;
  t.target = &target;
  t.method = m;
  t.name = std::string(method);
  // A negative delay counts as zero. A timer added by a timer callback still waits for the next
  // pass, which picks its due timers at the start.
  t.due = Time::timeAsDouble() + std::max(0.0f, delay);
  t.period = period;
  t.repeating = repeating;
  // Breaks ties: timers due at the same moment run in the order they were added.
  t.seq = ++timerSeq_;
  timers_.push_back(std::move(t));
}

void Engine::CancelTimers(const Component& target, std::string_view method, bool all) {
  // Marked, not erased, since the call may come from a callback inside RunTimers, which works with
  // indices into this list.
  for (auto& t : timers_)
    if (t.target.get() == &target && (all || t.name == method)) t.cancelled = true;
}

bool Engine::HasTimer(const Component& target, std::string_view method, bool any) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
    return !t.cancelled && t.target.get() == &target && (any || t.name == method);
  });
}

void Engine::RunTimers() {
  const double now = Time::timeAsDouble() + kTimeEpsilon;
  // Indices stay valid through the pass: timers started by a callback are appended, and
  // nothing is erased until the pass is over.
  dueTimers_.clear();
  for (std::size_t i = 0; i < timers_.size(); ++i)
    if (!timers_[i].cancelled && timers_[i].due <= now) dueTimers_.push_back(i);
  std::sort(dueTimers_.begin(), dueTimers_.end(), [this](std::size_t a, std::size_t b) {
    return timers_[a].due != timers_[b].due ? timers_[a].due < timers_[b].due : timers_[a].seq < timers_[b].seq;
  });
  for (std::size_t index : dueTimers_) {
    Timer& t = timers_[index];
    // A callback earlier in this pass may have cancelled it after the due list was made.
    if (t.cancelled) continue;
    Component* target = t.target.get();
    if (!target) {
      t.cancelled = true;
      continue;
    }
    if (t.repeating) {
      // Counted from the due time, so small delays do not add up: due at 1.0 with period 0.5 and
      // run at 1.1, it is next due at 1.5. Run at 1.7, it has fallen behind and is next due at
      // 2.2.
      t.due += t.period > 0 ? t.period : 0.0;
      // At most once a frame: a timer that fell behind goes on one period after this call, so
      // it waits for game time to move on (and never fires frame after frame while it stands still).
      if (t.due <= now) t.due = Time::timeAsDouble() + t.period;
    } else {
      // Spent before the call, so IsInvoking no longer counts it inside the callback, which may
      // set the same timer anew.
      t.cancelled = true;
    }
    // Copied out, because the callback may add timers, and a growing vector would leave the
    // reference t dangling.
    const MethodInfo* method = t.method;
    HookGuard::Run(*target, method->name.c_str(), [&] { method->call(*target, {}); });
  }
  std::erase_if(timers_, [](const Timer& t) { return t.cancelled || !t.target; });
}

void Engine::Post(Ref<Component> owner, std::function<void()> callback) {
  posted_.push_back({owner, std::move(callback)});
}

void Engine::DeliverPosted() {
  if (posted_.empty()) return;
  // Moved out, so a callback that posts again is delivered on the next call and cannot keep this
  // loop going for ever.
  auto batch = std::move(posted_);
  posted_.clear();
  for (auto& p : batch) {
    Component* c = p.owner.get();
    // A callback whose owner has been destroyed meanwhile is dropped unrun.
    if (!c) continue;
    HookGuard::Run(*c, "a callback", [&] { p.callback(); });
  }
}

// ---------------------------------------------------------------------------------------------
// Scenes

void Engine::RequestLoad(const std::string& name) {
  // Only noted here; Frame loads at its end, after the passes. A later request in the same frame
  // replaces this one.
  pendingLoad_ = name;
  loadRequested_ = true;
}

void Engine::TearDown(Scene& scene) {
  // A hook of the teardown may make new objects (a wreck left behind, a panel opened on close);
  // they are live, so they are torn down too before anything is freed.
  for (int round = 0; !scene.roots().empty(); ++round) {
    // Rounds 0 to 15 run normally; if roots are still left, round 16 closes the scene and is the
    // last.
    if (round == kMaxTeardownRounds) {
      Log::Warning("Scene \"" + scene.name_ + "\" kept making objects while it was unloaded; its last ones are not created");
      scene.closing_ = true;
    }
    std::vector<SceneObject*> roots;
    // Copied, because destroying a root takes it out of the scene's own list.
    for (auto& r : scene.roots()) roots.push_back(r.get());
    for (SceneObject* r : roots) DestroyObject(*r);
    FreeDestroyed();
    if (scene.closing_) break;
  }
  // What the closing round still made was never created or enabled: it goes with the scene.
  scene.loaded_ = false;
}

void Engine::UnloadActive() {
  if (!active_) return;
  TearDown(*active_);
  active_.reset();
}

bool Engine::LoadSceneNow(const std::string& name) {
  Preferences::Current().Commit();
  const int index = SceneManager::BuildIndexOf(name);
  std::unique_ptr<Scene> scene;
  // The new scene is built before the old one is torn down, so a failed load leaves the running
  // scene untouched.
  if (const auto& loader = SceneManager::loader()) scene = loader(name, index);
  else scene = std::make_unique<Scene>(name, index);
  if (!scene) {
    Log::Error("Scene \"" + name + "\" could not be loaded; the current scene stays");
    return false;
  }
  UnloadActive();
  active_ = std::move(scene);
  active_->loaded_ = true;
  std::vector<SceneObject*> roots;
  for (auto& r : active_->roots()) roots.push_back(r.get());
  ActivateRoots(roots);
  return true;
}

// Replaces the active scene at once, without asking the loader; the new scene has no roots, so
// nothing needs activating.
Scene& Engine::LoadEmptyScene(const std::string& name) {
  UnloadActive();
  active_ = std::make_unique<Scene>(name, SceneManager::BuildIndexOf(name));
  active_->loaded_ = true;
  return *active_;
}

SceneObject& Engine::CreateObject(const std::string& name) {
  // Every object made here needs a scene to own it, so an empty one is set up if none is active.
  if (!active_) LoadEmptyScene();
  return active_->CreateObject(name);
}

void Engine::MakePersistent(SceneObject& root) {
  if (root.scene_ == persistent_.get() || !root.scene_) return;
  // Moving the ownership is what lets the object outlive UnloadActive; persistent objects are torn
  // down in Shutdown. If Take yields nothing, the object stays where it is.
  auto owned = root.scene_->Take(&root);
  if (owned) persistent_->Insert(std::move(owned));
}

// Systems are kept as bare pointers and not deleted here, so each must stay alive until it is
// removed. Adding one twice has no effect, and equal orders keep the sequence of adding.
void Engine::AddSystem(EngineSystem* system) {
  if (std::find(systems_.begin(), systems_.end(), system) != systems_.end()) return;
  systems_.push_back(system);
  std::stable_sort(systems_.begin(), systems_.end(), [](EngineSystem* a, EngineSystem* b) { return a->order() < b->order(); });
}

void Engine::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

void Engine::Shutdown() {
  if (shutDown_) return;
  // Set first, so a teardown hook or the destructor that calls again finds nothing to do.
  shutDown_ = true;
  // The active scene goes first, while the persistent objects its hooks may use still exist.
  UnloadActive();
  if (persistent_) TearDown(*persistent_);
  // Teardown has already stopped the routines of components it disabled; the frames of any others
  // are destroyed here, as a bare coroutine handle does not free its frame.
  for (auto& s : routines_) {
    s->stopped = true;
    FinishRoutine(*s);
  }
  routines_.clear();
  timers_.clear();
  posted_.clear();
  // Comes last, so that preferences written by the teardown hooks are committed too.
  Preferences::Current().Commit();
}

}  // namespace engine
