#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh bent by a skeleton, as tyres and characters are (headless: only the renderer's
/// state, with the weights of its blend shapes).
class SkinnedMeshRenderer : public Renderer {
  TARMAC_COMPONENT(SkinnedMeshRenderer)
 public:
  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(const SkinnedMeshRenderer& other) = default;

  /// The weight of blend shape `index` (0 until set; 0 for a negative index).
  float GetBlendShapeWeight(int index) const;
  /// Sets the weight of blend shape `index`; a negative index is ignored.
  void SetBlendShapeWeight(int index, float weight);

 private:
  std::vector<float> blendShapeWeights_;
};

}  // namespace engine
