/*
 * Registers the sprite kind and reads its pixel size from a descriptor.
 */
#include "engine/render/Sprite.h"

#include <memory>

#include "engine/content/Resources.h"
#include "engine/render/DescriptorContext.h"

namespace engine {
namespace {
const bool kRegistered = [] {
  Resources::RegisterKind(Sprite::kKind, [] { return std::make_shared<Sprite>(); });
  return true;
}();
}  // namespace

bool Sprite::Parse(const nlohmann::json& data, std::string& error) {
  DescriptorContext ctx(data, {"width", "height"});
  ctx.Read("width", width_);
  ctx.Read("height", height_);
  // Checked after both reads; an absent size keeps its earlier value, 0 on a new sprite, and zero
  // passes.
  if (width_ < 0 || height_ < 0) ctx.Error("a sprite's size cannot be negative");
  return ctx.Finish(error);
}

}  // namespace engine
