#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh bent by a skeleton, as tyres and characters are (headless: only the renderer's state).
class SkinnedMeshRenderer : public Renderer {
  TARMAC_COMPONENT(SkinnedMeshRenderer)
 public:
  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(const SkinnedMeshRenderer& other) = default;
};

}  // namespace engine
