/*
 * Scatters reward crates over the group's child points when the component starts. It lists the
 * children as candidate points and draws how many crates to place, then repeatedly takes a random
 * point out of the list, instantiates the template there and has the new crate roll its reward.
 */
#include "game/driving/Crates.h"

#include "engine/content/Template.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/driving/Crate.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Crates, engine::Component)

void Crates::Describe(engine::ClassBuilder<Crates>& c) {
  c.Field("cratePrefab", &Crates::cratePrefab).Field("maxCrates", &Crates::maxCrates);
}

void Crates::OnStart() {
  crates.clear();
  engine::SceneObject& group = gameObject();
  for (int k = 0; k < group.childCount(); ++k) {
    engine::SceneObject* point = group.GetChild(k);
    point->SetName("Crate_" + std::to_string(k));
    crates.emplace_back(point);
  }
  // The upper bound of the range is exclusive, hence the + 1: the default maxCrates of 3 gives 2
  // or 3.
  cratesNumber = engine::Random::Range(2, maxCrates + 1);
  if (!cratePrefab) {
    engine::Log::Error("Crates \"" + group.name() + "\": no crate template; no crates are placed");
    return;
  }
  if (cratesNumber > static_cast<int>(crates.size()))
    engine::Log::Warning("Crates \"" + group.name() + "\": " + std::to_string(crates.size()) + " points for " +
                         std::to_string(cratesNumber) + " crates; one crate on each point");
  // A point taken leaves the list, so no two crates share one.
  for (int n = 0; n < cratesNumber && !crates.empty(); ++n) {
    const int pick = engine::Random::Range(0, static_cast<int>(crates.size()));
    engine::SceneObject* point = crates[pick].get();
    crates.erase(crates.begin() + pick);
    if (!point) continue;
    // The group is passed as the parent of each crate; the points were listed before this loop, so
    // new children are not mistaken for points.
    engine::SceneObject* crate =
        engine::Instantiate(cratePrefab, point->transform().position(), point->transform().rotation(), &group);
    if (!crate) continue;
    if (auto* reward = crate->GetComponent<Crate>()) reward->Setup();
    else engine::Log::Error("Crates \"" + group.name() + "\": the crate template has no Crate component");
  }
}

}  // namespace game
