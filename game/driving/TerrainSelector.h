#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// Five groups of toggles; a change of the toggle at position k of the first group records k
/// as the day or night choice (GamePlayData::dayNight). The other groups record nothing.
class TerrainSelector : public engine::Component {
  TARMAC_COMPONENT(TerrainSelector)
 public:
  std::vector<engine::Ref<engine::Toggle>> terrain1Toggle;
  std::vector<engine::Ref<engine::Toggle>> terrain2Toggle;
  std::vector<engine::Ref<engine::Toggle>> terrain3Toggle;
  std::vector<engine::Ref<engine::Toggle>> terrain4Toggle;
  std::vector<engine::Ref<engine::Toggle>> terrain5Toggle;
  /// Kept for the designers; unused.
  std::vector<engine::Ref<engine::SceneObject>> lockedObjects;

  static void Describe(engine::ClassBuilder<TerrainSelector>& c);
  /// Listens to the first group's toggles.
  void OnStart() override;
};

}  // namespace game
