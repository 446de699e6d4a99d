#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace game {

/// The single-player map selection screen: reports each opening to analytics.
class MapSelectionSingleplayer : public engine::Component {
  TARMAC_COMPONENT(MapSelectionSingleplayer)
 public:
  static void Describe(engine::ClassBuilder<MapSelectionSingleplayer>& c);
  void OnEnable() override;
};

}  // namespace game
