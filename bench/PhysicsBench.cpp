// Frame cost of the 3D physics world in a driving scene: moving bodies with box colliders (the
// cars) among static trigger volumes (rule zones, checkpoints) and many objects without
// colliders (scenery). Every frame here holds exactly one physics step. The scene at size 1 has
// 200 bodies, 500 triggers and 2,000 other objects; size 2 doubles all of them over twice the
// ground, so the density of contacts stays the same. Compare the two as a ratio.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Preferences.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace bench {

/// Keeps a car on the ground square by wrapping it round at the edges.
class Wrap : public engine::Component {
  TARMAC_COMPONENT(Wrap)
 public:
  float half = 300.0f;
  static void Describe(engine::ClassBuilder<Wrap>&) {}
  void OnPhysicsStep() override {
    engine::Vector3 p = transform().position();
    bool moved = false;
    for (float* axis : {&p.x, &p.z}) {
      if (*axis > half) *axis -= 2 * half, moved = true;
      if (*axis < -half) *axis += 2 * half, moved = true;
    }
    if (moved) transform().SetPosition(p);
  }
};
TARMAC_REGISTER_COMPONENT(Wrap, engine::Component)

/// Counts what a rule zone hears, as a zone's handler does with a tag test.
class ZoneCounter : public engine::Component {
  TARMAC_COMPONENT(ZoneCounter)
 public:
  int enters = 0;
  int stays = 0;
  static void Describe(engine::ClassBuilder<ZoneCounter>&) {}
  void OnTriggerEnter(engine::Collider& other) override { enters += other.CompareTag("Vehicle") ? 1 : 0; }
  void OnTriggerStay(engine::Collider& other) override { stays += other.CompareTag("Vehicle") ? 1 : 0; }
};
TARMAC_REGISTER_COMPONENT(ZoneCounter, engine::Component)

void BM_PhysicsFrame(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  engine::Preferences prefs{":memory:"};
  engine::Preferences::SetCurrent(&prefs);
  {
    engine::Engine engine;
    engine.LoadEmptyScene("Bench");
    std::mt19937 random(7);
    const float half = 300.0f * std::sqrt(static_cast<float>(size));
    std::uniform_real_distribution<float> place(-half, half);
    std::uniform_real_distribution<float> speed(-15.0f, 15.0f);
    std::uniform_real_distribution<float> turn(0.0f, 360.0f);

    for (int i = 0; i < 500 * size; ++i) {
      auto& zone = engine.CreateObject("Zone");
      zone.transform().SetPosition({place(random), 0, place(random)});
      zone.transform().SetEulerAngles({0, turn(random), 0});
      auto& box = zone.AddComponent<engine::BoxCollider>();
      box.isTrigger = true;
      box.size = {8, 3, 8};
      zone.AddComponent<ZoneCounter>();
    }
    for (int i = 0; i < 200 * size; ++i) {
      auto& car = engine.CreateObject("Car");
      car.SetTag("Vehicle");
      car.transform().SetPosition({place(random), 0.5f, place(random)});
      car.transform().SetEulerAngles({0, turn(random), 0});
      auto& body = car.AddComponent<engine::Rigidbody>();
      body.useGravity = false;
      body.velocity = {speed(random), 0, speed(random)};
      car.AddComponent<engine::BoxCollider>().size = {2, 1.5f, 4.5f};
      car.AddComponent<Wrap>().half = half;
    }
    for (int i = 0; i < 2000 * size; ++i) {
      auto& scenery = engine.CreateObject("Scenery");
      scenery.transform().SetPosition({place(random), 0, place(random)});
    }
    for (int i = 0; i < 10; ++i) engine.Frame(0.02);  // settle the starts and first contacts

    for (auto _ : state) engine.Frame(0.02);
    state.counters["touching_pairs"] = static_cast<double>(engine::PhysicsWorld::Current().touchingPairs());
    state.counters["colliders"] = static_cast<double>(engine::PhysicsWorld::Current().colliders().size());
  }
  engine::Preferences::SetCurrent(nullptr);
}
BENCHMARK(BM_PhysicsFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace bench

BENCHMARK_MAIN();
