#pragma once
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/SceneController.h"

namespace game {

/// Shows the garage set on every panel except those listed in hiddenScenes.
class ShowGarage : public engine::Component {
  TARMAC_COMPONENT(ShowGarage)
 public:
  engine::Ref<SceneController> sceneController;
  engine::Ref<engine::SceneObject> garage;
  /// Panels on which the garage set is hidden.
  std::vector<int> hiddenScenes;
  bool lastActive = true;
  bool currentActive = true;

  static void Describe(engine::ClassBuilder<ShowGarage>& c);
  void OnFrame() override;
};

}  // namespace game
