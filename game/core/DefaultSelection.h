#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace game {

/// The garage's stand-in for the showroom's choice until the showroom browser stands on the
/// main panel: when the garage starts with owned vehicles and none selected, it selects the one
/// last taken for a drive, or slot 0, so the play and vehicle buttons work from the first run on.
/// Remove it from the scene once the showroom keeps the selection itself.
class DefaultSelection : public engine::Component {
  TARMAC_COMPONENT(DefaultSelection)
 public:
  static void Describe(engine::ClassBuilder<DefaultSelection>& c);
  void OnStart() override;
};

}  // namespace game
