#pragma once
#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/vehicles/VehicleType.h"

namespace game {

/// The vehicle catalogue of the garage: one list of vehicle templates per vehicle type. An
/// owned record names its template by type and position in these lists, so the designers only
/// ever append to them.
class VehicleObjects : public engine::Component {
  TARMAC_COMPONENT(VehicleObjects)
 public:
  using Templates = std::vector<std::shared_ptr<engine::Template>>;

  /// The scene's catalogue; a later copy destroys its own object.
  static inline engine::Ref<VehicleObjects> instance;

  Templates trucks;
  Templates atvs;
  Templates sxs;
  Templates crawlers;
  Templates muscle;
  Templates semitruck;

  /// The list of a type; nullptr for a value outside the six types.
  const Templates* TemplatesOf(VehicleType type) const;

  static void Describe(engine::ClassBuilder<VehicleObjects>& c);
  void OnCreate() override;
};

}  // namespace game
