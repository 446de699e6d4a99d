#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// A loading spinner: turns its rectangle 15 degrees about its own z axis every drawn frame,
/// whatever the time scale.
class LoadingWheel : public engine::Component {
  TARMAC_COMPONENT(LoadingWheel)
 public:
  static constexpr float angleSpeed = 15.0f;
  engine::Ref<engine::RectTransform> rectTransform;

  static void Describe(engine::ClassBuilder<LoadingWheel>& c);
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace game
