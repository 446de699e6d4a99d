/*
 * Registers the sprite renderer as a kind of Renderer and ties two fields to content keys.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(SpriteRenderer, Renderer)

void SpriteRenderer::Describe(ClassBuilder<SpriteRenderer>& c) {
  c.Field("sprite", &SpriteRenderer::sprite).Field("color", &SpriteRenderer::color);
}

}  // namespace engine
