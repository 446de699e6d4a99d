#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace game {

/// A scrolling texture: the main texture offset of the renderer's shared material runs along y
/// with the game's running time (wrapped into 0..1), so every object sharing the material
/// scrolls along; disabling puts the offset back.
class OffsetScroller : public engine::Component {
  TARMAC_COMPONENT(OffsetScroller)
 public:
  /// Texture lengths per second.
  float scrollSpeed = 0.0f;
  /// The offset before scrolling began.
  engine::Vector2 savedOffset;

  static void Describe(engine::ClassBuilder<OffsetScroller>& c);
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  bool saved_ = false;
};

}  // namespace game
