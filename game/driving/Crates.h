#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
class ClassBuilder;
class Template;
}  // namespace engine

namespace game {

/// The free-drive crate group: its direct children are the points a crate may stand on. Before
/// the first frame it places two to maxCrates crates, each on a different random point; with
/// fewer points than that it places one on each point.
class Crates : public engine::Component {
  TARMAC_COMPONENT(Crates)
 public:
  /// The crate points, in child order, each named "Crate_<k>"; the points taken by crates leave it.
  std::vector<engine::Ref<engine::SceneObject>> crates;
  /// The crate template.
  std::shared_ptr<engine::Template> cratePrefab;
  int maxCrates = 3;
  /// Number of crates drawn to be placed.
  int cratesNumber = 0;

  static void Describe(engine::ClassBuilder<Crates>& c);
  void OnStart() override;
};

}  // namespace game
