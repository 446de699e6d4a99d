#pragma once
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

/// Turns a set of objects about their own z axes by a fixed angle each frame, so they turn
/// faster at higher frame rates (a decor spinner, not a clock).
class RotateObjects : public engine::Component {
  TARMAC_COMPONENT(RotateObjects)
 public:
  std::vector<engine::Ref<engine::Transform>> objects;
  /// Degrees per frame.
  float speed = 20.0f;
  /// The number of objects, taken before the first frame.
  int length = 0;

  static void Describe(engine::ClassBuilder<RotateObjects>& c);
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace game
