#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

template <class T>
class ClassBuilder;

/// Draws a sprite tinted by a colour in the 2D world (the prize wheel's slices and pins).
class SpriteRenderer : public Renderer {
  TARMAC_COMPONENT(SpriteRenderer)
 public:
  SpriteRenderer() = default;
  SpriteRenderer(const SpriteRenderer& other) = default;

  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();

  static void Describe(ClassBuilder<SpriteRenderer>& c);
};

}  // namespace engine
