#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace game {

/// Ends the life of the downloaded race record: when disabled (also at the end of its scene)
/// it drops `GamePlayData::multiplayerData`.
class DestroyMultiplayerData : public engine::Component {
  TARMAC_COMPONENT(DestroyMultiplayerData)
 public:
  static void Describe(engine::ClassBuilder<DestroyMultiplayerData>& c);
  void OnDisable() override;
};

}  // namespace game
