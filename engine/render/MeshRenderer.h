#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Draws the mesh of its object (headless: only the renderer's state).
class MeshRenderer : public Renderer {
  TARMAC_COMPONENT(MeshRenderer)
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer& other) = default;
};

}  // namespace engine
