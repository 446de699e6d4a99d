/*
 * Registers the sound clip kind during static initialisation and reads the clip's length from
 * JSON.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <memory>

#include "engine/content/Resources.h"
#include "engine/render/DescriptorContext.h"

namespace engine {
namespace {
const bool kRegistered = [] {
  Resources::RegisterKind(AudioClip::kKind, [] { return std::make_shared<AudioClip>(); });
  return true;
}();
}  // namespace

bool AudioClip::Parse(const nlohmann::json& data, std::string& error) {
  DescriptorContext ctx(data, {"length"});
  ctx.Read("length", length_);
  // The negated test also catches NaN. Zero is accepted: an AudioSource ends such a clip on its
  // first unpaused frame.
  if (!(length_ >= 0.0f) || !std::isfinite(length_)) ctx.Error("a clip's length is a number of seconds, 0 or more");
  return ctx.Finish(error);
}

}  // namespace engine
