#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// Runs one action before its object's first frame, after the object's other components have
/// started (a traffic car's mover is then already moving), so whoever instantiates the object
/// can arrange what happens once it is live.
class ComponentCallback : public engine::Component {
  TARMAC_COMPONENT(ComponentCallback)
 public:
  /// The pending action; runs once and is forgotten.
  std::function<void()> _startCallback;

  static void Describe(engine::ClassBuilder<ComponentCallback>& c);
  /// Stores `callback` to run before the object's first frame.
  void SetStartCallback(std::function<void()> callback);
  void OnStart() override;
};

}  // namespace game
