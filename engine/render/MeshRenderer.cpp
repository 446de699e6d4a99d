/*
 * Registers the mesh renderer as a kind of Renderer.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(MeshRenderer, Renderer)

}  // namespace engine
