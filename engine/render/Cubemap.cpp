/*
 * Registers the cube-map kind during static initialisation, with a factory that makes empty
 * instances.
 */
#include "engine/render/Cubemap.h"

#include <memory>

#include "engine/content/Resources.h"

namespace engine {
namespace {
const bool kRegistered = [] {
  Resources::RegisterKind(Cubemap::kKind, [] { return std::make_shared<Cubemap>(); });
  return true;
}();
}  // namespace
}  // namespace engine
