#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// A text per catalogue vehicle, in the catalogue's six lists; kept for the designers, nothing
/// in the game reads them.
class VehicleObjectsScenes : public engine::Component {
  TARMAC_COMPONENT(VehicleObjectsScenes)
 public:
  /// The scene's lists; a later copy destroys its own object.
  static inline engine::Ref<VehicleObjectsScenes> instance;

  std::vector<std::string> trucks;
  std::vector<std::string> atvs;
  std::vector<std::string> sxs;
  std::vector<std::string> crawlers;
  std::vector<std::string> muscle;
  std::vector<std::string> semitruck;

  static void Describe(engine::ClassBuilder<VehicleObjectsScenes>& c);
  void OnCreate() override;
};

}  // namespace game
