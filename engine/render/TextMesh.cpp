/*
 * Registers TextMesh as a component and exposes its text and colour as named fields.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(TextMesh, Component)

void TextMesh::Describe(ClassBuilder<TextMesh>& c) {
  c.Field("text", &TextMesh::text).Field("color", &TextMesh::color);
}

}  // namespace engine
