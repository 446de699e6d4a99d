#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// Marks an object of a race map that belongs to solo drives only: in a race it deactivates
/// its object before its first frame.
class MultiplayerHide : public engine::Component {
  TARMAC_COMPONENT(MultiplayerHide)
 public:
  static void Describe(engine::ClassBuilder<MultiplayerHide>& c);
  void OnStart() override;
};

}  // namespace game
