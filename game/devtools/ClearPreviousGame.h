#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// An empty developer component with a version number; it does nothing at start.
class ClearPreviousGame : public engine::Component {
  TARMAC_COMPONENT(ClearPreviousGame)
 public:
  int version = 0;

  static void Describe(engine::ClassBuilder<ClearPreviousGame>& c);
};

}  // namespace game
