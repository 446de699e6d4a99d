#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(SkinnedMeshRenderer, Renderer)

}  // namespace engine
