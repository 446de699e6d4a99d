#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A six-sided reflection map; a texture of its own kind so a cube-map field refuses a flat
/// image. Content: { "kind": "Cubemap", "name": "...", "width": 256, "height": 256 }.
class Cubemap : public Texture {
 public:
  static constexpr const char* kKind = "Cubemap";
};

}  // namespace engine
