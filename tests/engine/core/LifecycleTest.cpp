#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/LogCapture.h"
#include "engine/core/NextFrame.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WaitDone.h"
#include "engine/core/WaitRealSeconds.h"
#include "engine/core/WaitSeconds.h"
#include "engine/core/WaitUntil.h"
#include "tests/support/TestEngine.h"

namespace {

std::vector<std::string> gCalls;

/// Records every hook it receives as "<label>.<Hook>".
class Recorder : public engine::Component {
  TARMAC_COMPONENT(Recorder)
 public:
  std::string label = "r";
  int ticks = 0;
  static void Describe(engine::ClassBuilder<Recorder>& c) {
    c.Field("label", &Recorder::label).Method("Tick", &Recorder::Tick).Method("Throw", &Recorder::Throw);
  }
  void Tick() {
    ++ticks;
    gCalls.push_back(label + ".Tick");
  }
  void Throw() { throw std::runtime_error("boom"); }
  void OnCreate() override { gCalls.push_back(label + ".OnCreate"); }
  void OnEnable() override { gCalls.push_back(label + ".OnEnable"); }
  void OnStart() override { gCalls.push_back(label + ".OnStart"); }
  void OnFrame() override { gCalls.push_back(label + ".OnFrame"); }
  void OnDisable() override { gCalls.push_back(label + ".OnDisable"); }
  void OnDestroy() override { gCalls.push_back(label + ".OnDestroy"); }
};
TARMAC_REGISTER_COMPONENT(Recorder, engine::Component)

/// Runs before Recorder (execution order -10).
class Early : public engine::Component {
  TARMAC_COMPONENT(Early)
 public:
  static void Describe(engine::ClassBuilder<Early>& c) { c.Order(-10); }
  void OnCreate() override { gCalls.push_back("early.OnCreate"); }
  void OnEnable() override { gCalls.push_back("early.OnEnable"); }
  void OnStart() override { gCalls.push_back("early.OnStart"); }
};
TARMAC_REGISTER_COMPONENT(Early, engine::Component)

/// Notes each stage of the frame it takes part in, with the delta time it reads there.
class FrameStages : public engine::Component {
  TARMAC_COMPONENT(FrameStages)
 public:
  std::vector<std::string> seen;
  engine::Ref<engine::SceneObject> destroyInLateFrame;
  static void Describe(engine::ClassBuilder<FrameStages>& c) { c.Method("Tick", &FrameStages::Tick); }
  void Note(const std::string& what, bool withDelta = false) {
    if (!withDelta) return seen.push_back(what);
    char text[32];
    std::snprintf(text, sizeof text, " %.4f", engine::Time::deltaTime());
    seen.push_back(what + text);
  }
  void Tick() { Note("timer"); }
  engine::Routine EachFrame() {
    for (;;) {
      co_await engine::NextFrame{};
      Note("routine");
    }
  }
  void OnStart() override {
    Note("start");
    StartRoutine(EachFrame());
    InvokeRepeating("Tick", 0.0f, 0.01f);
  }
  void OnPhysicsStep() override { Note("step", true); }
  void OnFrame() override { Note("frame", true); }
  void OnLateFrame() override {
    Note("late");
    if (destroyInLateFrame) engine::Destroy(destroyInLateFrame.get());
  }
};
TARMAC_REGISTER_COMPONENT(FrameStages, engine::Component)

/// Tells the stages list when it is freed.
class FreedNote : public engine::Component {
  TARMAC_COMPONENT(FreedNote)
 public:
  FrameStages* stages = nullptr;
  void OnDestroy() override { stages->Note("freed"); }
};
TARMAC_REGISTER_COMPONENT(FreedNote, engine::Component)

Recorder& AddRecorder(engine::SceneObject& o, const std::string& label) {
  auto& r = o.AddComponent<Recorder>();
  r.label = label;
  return r;
}

/// In one hook adds to the world around it: a Recorder on its own object, a child with one, or
/// its sleeping sibling switched on.
class Grower : public engine::Component {
  TARMAC_COMPONENT(Grower)
 public:
  enum class Act { AddComponent, AddChild, WakeSibling };
  static inline Act act = Act::AddComponent;
  static inline bool fromCreate = true;
  static void Describe(engine::ClassBuilder<Grower>&) {}
  void OnCreate() override { Hook("OnCreate", fromCreate); }
  void OnEnable() override { Hook("OnEnable", !fromCreate); }

 private:
  void Hook(const std::string& hook, bool acts) {
    gCalls.push_back("grower." + hook);
    if (!acts) return;
    auto added = std::make_unique<Recorder>();
    added->label = "added";  // named before it is attached: its OnCreate may run inside the call
    switch (act) {
      case Act::AddComponent: gameObject().AddComponent(std::move(added)); break;
      case Act::AddChild: gameObject().AddChild(std::make_unique<engine::SceneObject>("Added")).AddComponent(std::move(added)); break;
      case Act::WakeSibling: gameObject().parent()->FindChild("Sleeper")->SetActive(true); break;
    }
    gCalls.push_back("grower." + hook + " done");
  }
};
TARMAC_REGISTER_COMPONENT(Grower, engine::Component)

/// In its OnStart adds the next link of a chain to its object, until the chain is `length` long.
class ChainLink : public engine::Component {
  TARMAC_COMPONENT(ChainLink)
 public:
  static inline int length = 0;
  int index = 0;
  static void Describe(engine::ClassBuilder<ChainLink>&) {}
  void OnStart() override {
    gCalls.push_back("link" + std::to_string(index) + ".OnStart");
    if (index + 1 < length) gameObject().AddComponent<ChainLink>().index = index + 1;
  }
  void OnFrame() override { gCalls.push_back("link" + std::to_string(index) + ".OnFrame"); }
};
TARMAC_REGISTER_COMPONENT(ChainLink, engine::Component)

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { gCalls.clear(); }
  tarmac::test::TestEngine t;
};

TEST_F(Lifecycle, OrderAtLoadInstantiateActivationAndSceneChange) {
  // Build a scene the way a loader does: objects first, hooks when the scene goes live.
  engine::SceneManager::SetLoader([](const std::string& name, int index) {
    auto scene = std::make_unique<engine::Scene>(name, index);
    auto a = std::make_unique<engine::SceneObject>("A");
    AddRecorder(*a, "a");
    auto child = std::make_unique<engine::SceneObject>("Child");
    AddRecorder(*child, "child");
    a->AddChild(std::move(child));
    auto hidden = std::make_unique<engine::SceneObject>("Hidden");
    hidden->SetActive(false);
    AddRecorder(*hidden, "hidden");
    a->AddChild(std::move(hidden));
    a->AddComponent<Early>();
    scene->Add(std::move(a));
    return scene;
  });
  ASSERT_TRUE(t.engine().LoadSceneNow("One"));
  EXPECT_EQ(gCalls, (std::vector<std::string>{"early.OnCreate", "a.OnCreate", "child.OnCreate", "early.OnEnable",
                                                "a.OnEnable", "child.OnEnable"}));
  gCalls.clear();
  t.Frames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"early.OnStart", "a.OnStart", "child.OnStart", "a.OnFrame", "child.OnFrame"}));

  // Activation of an inactive object: its deferred OnCreate, then OnEnable; OnStart before its first frame.
  gCalls.clear();
  auto* root = engine::SceneManager::activeScene()->FindRoot("A");
  root->Find("Hidden")->SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"hidden.OnCreate", "hidden.OnEnable"}));
  gCalls.clear();
  t.Frames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"hidden.OnStart", "a.OnFrame", "child.OnFrame", "hidden.OnFrame"}));

  // Instantiate: OnCreate and OnEnable inside the call, named as a copy, OnStart later.
  gCalls.clear();
  engine::SceneObject* copy = engine::Instantiate(*root->Find("Child"));
  EXPECT_EQ(copy->name(), "Child(Clone)");
  EXPECT_EQ(gCalls, (std::vector<std::string>{"child.OnCreate", "child.OnEnable"}));

  // Scene change: the old scene's objects are disabled and destroyed, then the new one comes up.
  gCalls.clear();
  engine::SceneManager::LoadScene("Two");
  EXPECT_TRUE(gCalls.empty());  // deferred to the end of the frame
  t.Frames(1);
  std::vector<std::string> afterFrame(gCalls.begin(), gCalls.begin() + 6);
  EXPECT_EQ(afterFrame, (std::vector<std::string>{"child.OnStart", "a.OnFrame", "child.OnFrame", "hidden.OnFrame",
                                                  "child.OnFrame", "a.OnDisable"}));
  auto firstCreate = std::find(gCalls.begin(), gCalls.end(), "early.OnCreate");
  auto lastDestroy = std::find(gCalls.rbegin(), gCalls.rend(), "child.OnDestroy");
  ASSERT_NE(firstCreate, gCalls.end());
  EXPECT_LT(gCalls.rend() - lastDestroy, firstCreate - gCalls.begin() + 1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Two");
  engine::SceneManager::SetLoader(nullptr);
}

TEST_F(Lifecycle, WhatAHookAddsIsCreatedThenEnabledWithItsPass) {
  // Root/Car [Grower, Recorder "car"], Root/Sleeper (inactive) [Recorder "sleeper"],
  // Root/Other [Recorder "other"], built as a loader or a template does.
  auto build = [] {
    auto root = std::make_unique<engine::SceneObject>("Root");
    auto car = std::make_unique<engine::SceneObject>("Car");
    car->AddComponent<Grower>();
    AddRecorder(*car, "car");
    root->AddChild(std::move(car));
    auto sleeper = std::make_unique<engine::SceneObject>("Sleeper");
    sleeper->SetActive(false);
    AddRecorder(*sleeper, "sleeper");
    root->AddChild(std::move(sleeper));
    auto other = std::make_unique<engine::SceneObject>("Other");
    AddRecorder(*other, "other");
    root->AddChild(std::move(other));
    return root;
  };
  using Act = Grower::Act;
  struct Case {
    const char* name;
    Act act;
    bool fromCreate;
    std::string added;  // "added" or "sleeper"
  };
  const Case cases[] = {
      {"AddComponent from OnCreate", Act::AddComponent, true, "added"},
      {"AddChild from OnCreate", Act::AddChild, true, "added"},
      {"SetActive on a sibling from OnCreate", Act::WakeSibling, true, "sleeper"},
      {"AddComponent from OnEnable", Act::AddComponent, false, "added"},
      {"AddChild from OnEnable", Act::AddChild, false, "added"},
      {"SetActive on a sibling from OnEnable", Act::WakeSibling, false, "sleeper"},
  };
  for (const Case& c : cases) {
    const std::string& x = c.added;
    // From OnCreate the addition joins the pass: created at once, enabled with the others.
    // From OnEnable every OnCreate is over: the addition is created and enabled inside the call.
    const std::vector<std::string> expected =
        c.fromCreate
            ? std::vector<std::string>{"grower.OnCreate", x + ".OnCreate", "grower.OnCreate done", "car.OnCreate",
                                       "other.OnCreate", "grower.OnEnable", "car.OnEnable", "other.OnEnable", x + ".OnEnable"}
            : std::vector<std::string>{"grower.OnCreate", "car.OnCreate", "other.OnCreate", "grower.OnEnable", x + ".OnCreate",
                                       x + ".OnEnable", "grower.OnEnable done", "car.OnEnable", "other.OnEnable"};
    Grower::act = c.act;
    Grower::fromCreate = c.fromCreate;
    {
      SCOPED_TRACE(std::string(c.name) + ", scene load");
      engine::SceneManager::SetLoader([&build](const std::string& name, int index) {
        auto scene = std::make_unique<engine::Scene>(name, index);
        scene->Add(build());
        return scene;
      });
      t.engine().LoadEmptyScene();
      gCalls.clear();
      ASSERT_TRUE(t.engine().LoadSceneNow("Garage"));
      engine::SceneManager::SetLoader(nullptr);
      EXPECT_EQ(gCalls, expected);
    }
    {
      SCOPED_TRACE(std::string(c.name) + ", Instantiate");
      t.engine().LoadEmptyScene();
      const auto original = build();
      gCalls.clear();
      engine::Instantiate(*original);
      EXPECT_EQ(gCalls, expected);
    }
  }
  // Outside a pass only the new component is created and enabled.
  t.engine().LoadEmptyScene();
  auto& o = t.engine().CreateObject("Plain");
  AddRecorder(o, "first");
  t.Frames(1);
  gCalls.clear();
  auto second = std::make_unique<Recorder>();
  second->label = "second";
  o.AddComponent(std::move(second));
  EXPECT_EQ(gCalls, (std::vector<std::string>{"second.OnCreate", "second.OnEnable"}));
}

TEST_F(Lifecycle, NoFrameReachesAComponentBeforeItsStartWhenStartsRunOver) {
  // Each link's start adds the next one: a chain longer than the starts a frame's stage runs,
  // so links are enabled and listed for the frame while their own start still waits.
  ChainLink::length = 100;
  t.engine().CreateObject("Chain").AddComponent<ChainLink>();
  t.Frames(8);
  int starts = 0;
  for (std::size_t i = 0; i < gCalls.size(); ++i) {
    const std::string& call = gCalls[i];
    if (call.ends_with(".OnStart")) ++starts;
    if (!call.ends_with(".OnFrame")) continue;
    const std::string start = call.substr(0, call.size() - std::string(".OnFrame").size()) + ".OnStart";
    EXPECT_NE(std::find(gCalls.begin(), gCalls.begin() + static_cast<std::ptrdiff_t>(i), start), gCalls.begin() + static_cast<std::ptrdiff_t>(i))
        << call << " before its start";
  }
  EXPECT_EQ(starts, 100);
}

TEST_F(Lifecycle, AFrameRunsItsStagesInOrderOnFixedPhysicsSteps) {
  auto& stages = t.engine().CreateObject("Stages").AddComponent<FrameStages>();
  using Seen = std::vector<std::string>;
  struct Row {
    const char* what;
    double seconds;
    float timeScale;
    Seen expected;
  };
  const Row rows[] = {
      // OnStart before the first physics step; two fixed steps in 0.05 s, 0.01 s carried over.
      {"first frame", 0.05, 1.0f, {"start", "step 0.0200", "step 0.0200", "frame 0.0500", "timer", "late"}},
      {"carried time makes a third step", 0.05, 1.0f,
       {"step 0.0200", "step 0.0200", "step 0.0200", "frame 0.0500", "routine", "timer", "late"}},
      {"a short frame steps no physics", 0.01, 1.0f, {"frame 0.0100", "routine", "timer", "late"}},
      {"time scale shrinks game time, not the fixed step", 0.08, 0.5f,
       {"step 0.0200", "step 0.0200", "frame 0.0400", "routine", "timer", "late"}},
      // Game time stands still: no physics step and no timer, not even one that fell behind.
      {"time scale 0 steps nothing", 0.05, 0.0f, {"frame 0.0000", "routine", "late"}},
      // A long frame counts as 1/3 s and runs at most eight steps.
      {"long frame", 2.0, 1.0f,
       {"step 0.0200", "step 0.0200", "step 0.0200", "step 0.0200", "step 0.0200", "step 0.0200", "step 0.0200",
        "step 0.0200", "frame 0.3333", "routine", "timer", "late"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    engine::Time::SetTimeScale(row.timeScale);
    stages.seen.clear();
    t.engine().Frame(row.seconds);
    EXPECT_EQ(stages.seen, row.expected);
  }
  engine::Time::SetTimeScale(1.0f);

  // End of frame: after the late frame the destroyed object is freed, then a requested load runs.
  auto& doomed = t.engine().CreateObject("Doomed");
  doomed.AddComponent<FreedNote>().stages = &stages;
  stages.destroyInLateFrame = &doomed;
  stages.gameObject().MarkPersistent();
  stages.CancelInvoke("Tick");
  stages.seen.clear();
  engine::SceneManager::LoadScene("Next");
  t.engine().Frame(0.02);
  std::erase(stages.seen, "step 0.0200");  // how many depends on the time carried over from the long frame
  EXPECT_EQ(stages.seen, (Seen{"frame 0.0200", "routine", "late", "freed"}));
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Next");
}

TEST_F(Lifecycle, PersistentObjectsOutliveLoadsByNameAndByBuildIndex) {
  const std::vector<std::string> savedBuild = engine::SceneManager::buildScenes();
  engine::SceneManager::SetBuildScenes({"Zero", "One", "Two"});
  engine::SceneManager::SetLoader([](const std::string& name, int index) {
    auto scene = std::make_unique<engine::Scene>(name, index);
    auto local = std::make_unique<engine::SceneObject>("Local");
    AddRecorder(*local, name);
    scene->Add(std::move(local));
    return scene;
  });
  ASSERT_TRUE(t.engine().LoadSceneNow("Zero"));
  auto& keeper = t.engine().CreateObject("Keeper");
  auto& kept = AddRecorder(keeper, "kept");
  engine::Ref<Recorder> keptRef = &kept;
  keeper.MarkPersistent();
  engine::Ref<engine::SceneObject> local = engine::SceneManager::activeScene()->FindRoot("Local");
  t.Frames(1);

  gCalls.clear();
  engine::SceneManager::LoadScene(2);
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 0) << "a load waits for the end of the frame";
  EXPECT_TRUE(gCalls.empty());
  t.Frames(1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Two");
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 2);
  EXPECT_FALSE(local) << "the old scene's objects are gone";
  ASSERT_TRUE(keptRef) << "the persistent object stays";
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "kept.OnDisable"), 0);
  gCalls.clear();
  t.Frames(1);
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "kept.OnFrame"), 1) << "and goes on running";

  engine::LogCapture log;
  for (int bad : {-1, 3}) engine::SceneManager::LoadScene(bad);
  t.Frames(1);
  EXPECT_TRUE(log.Contains("no scene with build index -1"));
  EXPECT_TRUE(log.Contains("no scene with build index 3"));
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Two");

  engine::SceneManager::LoadScene("One");
  t.Frames(1);
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 1);
  EXPECT_TRUE(keptRef);
  engine::SceneManager::SetLoader(nullptr);
  engine::SceneManager::SetBuildScenes(savedBuild);
}

TEST_F(Lifecycle, DestroyDetachesAtOnceAndFreesAtEndOfFrame) {
  auto& parent = t.engine().CreateObject("Parent");
  auto& child = parent.AddChild(std::make_unique<engine::SceneObject>("Child"));
  auto& r = AddRecorder(child, "c");
  engine::Ref<Recorder> ref = &r;
  engine::Ref<engine::SceneObject> objRef = &child;
  t.Frames(1);
  gCalls.clear();
  r.Invoke("Tick", 0.0f);
  engine::Destroy(&child);
  EXPECT_EQ(parent.childCount(), 0);
  EXPECT_EQ(parent.GetChild(0), nullptr);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(objRef);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable"}));
  t.Frames(3);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));  // no frame, no timer
}

TEST_F(Lifecycle, ComponentOnInactiveObjectIsNeverCreatedAndDisableStopsFrames) {
  auto& o = t.engine().CreateObject("O");
  o.SetActive(false);
  AddRecorder(o, "x");
  t.Frames(2);
  EXPECT_TRUE(gCalls.empty());
  engine::Destroy(&o);
  t.Frames(1);
  EXPECT_TRUE(gCalls.empty());  // never created: no OnDestroy either

  auto& p = t.engine().CreateObject("P");
  auto& r = AddRecorder(p, "p");
  t.Frames(1);
  r.SetEnabled(false);
  gCalls.clear();
  t.Frames(2);
  EXPECT_TRUE(gCalls.empty());
  r.SetEnabled(true);
  t.Frames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"p.OnEnable", "p.OnFrame"}));
}

/// Something to wait for, like an HTTP request.
struct Job {
  bool done = false;
  bool isDone() const { return done; }
};

/// Starts routines on request and records where they got to.
class Waiter : public engine::Component {
  TARMAC_COMPONENT(Waiter)
 public:
  std::vector<std::string> log;
  bool flag = false;
  engine::Routine Game(float s) {
    log.push_back("start");
    co_await engine::WaitSeconds{s};
    log.push_back("game@" + std::to_string(engine::Time::frameCount()));
  }
  engine::Routine Real(float s) {
    co_await engine::WaitRealSeconds{s};
    log.push_back("real@" + std::to_string(engine::Time::frameCount()));
  }
  engine::Routine Frames() {
    co_await engine::NextFrame{};
    log.push_back("next@" + std::to_string(engine::Time::frameCount()));
    co_await engine::WaitUntil{[this] { return flag; }};
    log.push_back("until@" + std::to_string(engine::Time::frameCount()));
    co_await Inner();
    log.push_back("after-inner@" + std::to_string(engine::Time::frameCount()));
  }
  engine::Routine Inner() {
    co_await engine::NextFrame{};
    log.push_back("inner@" + std::to_string(engine::Time::frameCount()));
  }
  /// Awaits operands that own heap state, which must be released exactly once.
  engine::Routine Owning(std::shared_ptr<Job> job) {
    auto counter = std::make_shared<int>(0);
    co_await engine::WaitUntil{[c = counter.get()] { return ++*c > 2; }};
    co_await engine::WaitDone{job};
    co_await engine::WaitDone{std::make_shared<Job>(Job{true})};
    log.push_back("owning done " + std::to_string(job.use_count()));
  }
  engine::Routine Fails() {
    co_await engine::NextFrame{};
    throw std::runtime_error("routine broke");
  }
  engine::Routine WaitsOnAFaultyCondition() {
    co_await engine::WaitUntil{[]() -> bool { throw std::runtime_error("no such checkpoint"); }};
    log.push_back("past the faulty wait");
  }
};
TARMAC_REGISTER_COMPONENT(Waiter, engine::Component)

TEST_F(Lifecycle, RoutinesWaitForEachAwaitable) {
  auto& w = t.engine().CreateObject("W").AddComponent<Waiter>();
  w.StartRoutine(w.Frames());
  EXPECT_TRUE(w.log.empty());
  t.Frames(1);  // frame 1
  EXPECT_EQ(w.log, (std::vector<std::string>{"next@1"}));
  t.Frames(2);
  w.flag = true;
  t.Frames(1);  // frame 4: predicate true, inner starts
  t.Frames(1);  // frame 5: inner goes on, then the outer
  EXPECT_EQ(w.log, (std::vector<std::string>{"next@1", "until@4", "inner@5", "after-inner@5"}));
}

TEST_F(Lifecycle, AwaitedOperandsReleaseWhatTheyOwnOnce) {
  auto& w = t.engine().CreateObject("W").AddComponent<Waiter>();
  auto job = std::make_shared<Job>();
  w.StartRoutine(w.Owning(job));
  t.Frames(5);
  EXPECT_TRUE(w.log.empty());
  job->done = true;
  t.Frames(1);
  ASSERT_EQ(w.log, (std::vector<std::string>{"owning done 2"}));  // ours and the routine's parameter
  t.Frames(1);
  EXPECT_EQ(job.use_count(), 1);
}

TEST_F(Lifecycle, RealAndGameTimeUnderTimeScale) {
  auto& w = t.engine().CreateObject("W").AddComponent<Waiter>();
  engine::Time::SetTimeScale(0.001f);
  w.StartRoutine(w.Real(2.0f));
  w.StartRoutine(w.Game(2.0f));
  t.Frames(119);
  EXPECT_EQ(w.log, (std::vector<std::string>{"start"}));
  t.Frames(1);  // 120 frames of 1/60 s = 2 s of real time
  EXPECT_EQ(w.log, (std::vector<std::string>{"start", "real@120"}));
  engine::Time::SetTimeScale(1.0f);
  t.Frames(120);
  EXPECT_EQ(w.log.size(), 3u);  // game time has now passed 2 s as well
}

TEST_F(Lifecycle, RoutinesStopOnDeactivateAndDestroyAndExceptionsAreContained) {
  engine::LogCapture log;
  auto& o = t.engine().CreateObject("W");
  auto& w = o.AddComponent<Waiter>();
  w.StartRoutine(w.Game(0.5f));
  o.SetActive(false);
  o.SetActive(true);
  t.Seconds(1.0);
  EXPECT_EQ(w.log, (std::vector<std::string>{"start"}));
  EXPECT_EQ(t.engine().routineCount(), 0u);

  w.StartRoutine(w.Fails());
  auto& r = AddRecorder(o, "r");
  r.InvokeRepeating("Throw", 0.0f, 0.1f);
  t.Frames(2);
  EXPECT_TRUE(log.Contains("Exception in a routine of Waiter on 'W': routine broke"));
  EXPECT_TRUE(log.Contains("Exception in Throw of Recorder on 'W': boom"));
  w.StartRoutine(w.WaitsOnAFaultyCondition());
  t.Frames(1);
  EXPECT_TRUE(log.Contains("Exception in the wait condition of a routine (which ends) of Waiter on 'W': no such checkpoint"));
  EXPECT_EQ(w.log, (std::vector<std::string>{"start"}));
  gCalls.clear();
  t.Frames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.OnFrame"}));  // the frame goes on
  engine::Destroy(&o);
  t.Frames(1);
  EXPECT_EQ(t.engine().routineCount(), 0u);
  EXPECT_EQ(t.engine().timerCount(), 0u);
}

TEST_F(Lifecycle, TimersByMethodName) {
  auto& o = t.engine().CreateObject("T");
  auto& r = AddRecorder(o, "r");
  r.Invoke("Tick", 0.5f);
  r.Invoke("Tick", 0.5f);  // several pending of one name
  EXPECT_TRUE(r.IsInvoking("Tick"));
  t.Frames(29);
  EXPECT_EQ(r.ticks, 0);
  t.Frames(1);  // 30 frames of 1/60 s
  EXPECT_EQ(r.ticks, 2);
  EXPECT_FALSE(r.IsInvoking("Tick"));

  r.InvokeRepeating("Tick", 0.0f, 0.25f);
  t.Seconds(1.0);
  EXPECT_GE(r.ticks, 2 + 4);
  EXPECT_LE(r.ticks, 2 + 5);
  r.CancelInvoke("Tick");
  int before = r.ticks;
  t.Seconds(1.0);
  EXPECT_EQ(r.ticks, before);

  engine::LogCapture log;
  r.Invoke("NoSuchMethod", 0.1f);
  EXPECT_TRUE(log.Contains("no method NoSuchMethod"));
  EXPECT_FALSE(r.IsInvoking());

  // Restarting a countdown every frame leaves one timer, not one per frame.
  for (int i = 0; i < 6000; ++i) {
    r.CancelInvoke("Tick");
    r.Invoke("Tick", 1.0f);
    t.Frames(1);
  }
  EXPECT_EQ(t.engine().timerCount(), 1u);
  EXPECT_EQ(r.ticks, before);
}

/// Runs a frame of its own from inside a frame, as a careless test helper would.
class NestedFramer : public engine::Component {
  TARMAC_COMPONENT(NestedFramer)
 public:
  static void Describe(engine::ClassBuilder<NestedFramer>&) {}
  void OnFrame() override {
    engine::Engine::Current().Frame(0.1);
    engine::Engine::Current().RunSeconds(1.0);
    engine::Engine::Current().RunUntil([] { return false; }, 1.0);
  }
};
TARMAC_REGISTER_COMPONENT(NestedFramer, engine::Component)

TEST_F(Lifecycle, AFrameFromInsideAFrameIsRefused) {
  t.engine().CreateObject("N").AddComponent<NestedFramer>();
  t.Frames(1);  // its start
  engine::LogCapture log;
  const std::uint64_t frames = engine::Time::frameCount();
  t.Frames(2);
  EXPECT_EQ(engine::Time::frameCount(), frames + 2);
  EXPECT_EQ(log.Count("Engine::Frame was called from inside a frame; refused"), 6);
}

}  // namespace
