/*
 * Keeps blend shape weights in a vector that grows on writes, never on reads.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <cstddef>

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(SkinnedMeshRenderer, Renderer)

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (index < 0 || static_cast<std::size_t>(index) >= blendShapeWeights_.size()) return 0.0f;
  return blendShapeWeights_[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0) return;
  const auto slot = static_cast<std::size_t>(index);
  // Setting index 3 first makes four weights, with 0 to 2 reading 0.
  if (slot >= blendShapeWeights_.size()) blendShapeWeights_.resize(slot + 1, 0.0f);
  blendShapeWeights_[slot] = weight;
}

}  // namespace engine
