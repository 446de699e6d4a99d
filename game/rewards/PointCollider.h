#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game::Whirlo {

/// A pin of the spin wheel: it clicks and lights up while the pointer touches it.
class PointCollider : public engine::Component {
  TARMAC_COMPONENT(PointCollider)
 public:
  /// The pin's sprite; its own renderer when not set.
  engine::Ref<engine::SpriteRenderer> pointSprite;

  static void Describe(engine::ClassBuilder<PointCollider>& c);
  void OnStart() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionExit2D(engine::Collision2D& collision) override;
};

}  // namespace game::Whirlo
