/*
 * Scrolls a texture by writing an offset worked out from the running time into the shared material
 * each frame; OnStart saves the offset that OnDisable puts back.
 */
#include "game/ui/OffsetScroller.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

TARMAC_REGISTER_COMPONENT(OffsetScroller, engine::Component)

void OffsetScroller::Describe(engine::ClassBuilder<OffsetScroller>& c) {
  c.Field("scrollSpeed", &OffsetScroller::scrollSpeed);
}

namespace {

engine::Material* SharedMaterial(engine::SceneObject& object) {
  const auto* renderer = object.GetComponent<engine::Renderer>();
  // Null when there is no renderer; the callers then skip their work.
  return renderer ? renderer->sharedMaterial().get() : nullptr;
}

}  // namespace

void OffsetScroller::OnStart() {
  if (engine::Material* material = SharedMaterial(gameObject())) {
    savedOffset = material->mainTextureOffset();
    saved_ = true;
  }
}

void OffsetScroller::OnFrame() {
  engine::Material* material = SharedMaterial(gameObject());
  if (!material) return;
  // Computed afresh from the time, not added up: 2.5 s at speed -0.5 gives -1.25, whose floor is
  // -2, so the offset becomes 0.75.
  const float y = engine::Time::time() * scrollSpeed;
  // Wrapped like a repeat of 1: negative speeds stay inside 0..1 too.
  material->SetMainTextureOffset({savedOffset.x, y - std::floor(y)});
}

void OffsetScroller::OnDisable() {
  // Disabled before OnStart saved anything, savedOffset holds no real offset and must not
  // overwrite the material's.
  if (!saved_) return;
  if (engine::Material* material = SharedMaterial(gameObject())) material->SetMainTextureOffset(savedOffset);
}

}  // namespace game
