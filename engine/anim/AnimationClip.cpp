/*
 * Registers a factory for the clip kind during static initialisation and fills a clip's fields
 * from JSON.
 */
#include "engine/anim/AnimationClip.h"

#include <cmath>
#include <memory>

#include "engine/content/Resources.h"
#include "engine/render/DescriptorContext.h"

namespace engine {
namespace {
const bool kRegistered = [] {
  Resources::RegisterKind(AnimationClip::kKind, [] { return std::make_shared<AnimationClip>(); });
  return true;
}();
}  // namespace

bool AnimationClip::Parse(const nlohmann::json& data, std::string& error) {
  DescriptorContext ctx(data, {"length", "loop", "events"});
  ctx.Read("length", length_);
  ctx.Read("loop", loop_);
  ctx.Read("events", events_);
  // Negating the comparison rejects NaN too, since NaN fails every ordering test; infinity passes
  // it and needs the separate check.
  if (!(length_ >= 0.0f) || !std::isfinite(length_)) ctx.Error("a clip's length is a number of seconds, 0 or more");
  for (const AnimationEvent& e : events_)
    if (e.function.empty()) ctx.Error("an event needs a \"function\"");
  return ctx.Finish(error);
}

}  // namespace engine
