/*
 * Manages material slots that start out shared and become private on request. Both materials() and
 * material() go through OwnSlot, which swaps a copy into sharedMaterials itself, so later calls to
 * sharedMaterial() return the copy too.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(Renderer, Component)

void Renderer::Describe(ClassBuilder<Renderer>& c) {
  c.Field("materials", &Renderer::sharedMaterials)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("lightmapIndex", &Renderer::lightmapIndex);
}

// Leaves own_ empty, so materials the original had already copied count as shared here and are
// copied again on access.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      sharedMaterials(other.sharedMaterials),
      sortingOrder(other.sortingOrder),
      lightmapIndex(other.lightmapIndex),
      isVisible(other.isVisible) {}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (sharedMaterials.empty()) sharedMaterials.push_back(std::move(material));
  else sharedMaterials.front() = std::move(material);
}

// The index must be below sharedMaterials.size(). Two slots naming one shared material end up with
// separate copies.
std::shared_ptr<Material>& Renderer::OwnSlot(std::size_t index) {
  std::shared_ptr<Material>& slot = sharedMaterials[index];
  if (!slot) return slot;
  // An expired entry locks to null and cannot match, as the slot is not null here.
  bool own = std::any_of(own_.begin(), own_.end(), [&](const std::weak_ptr<Material>& w) { return w.lock() == slot; });
  if (own) return slot;
  std::erase_if(own_, [](const std::weak_ptr<Material>& w) { return w.expired(); });
  auto copy = std::make_shared<Material>(*slot);
  copy->SetName(slot->name() + " (Instance)");
  // Recorded before the move below empties copy.
  own_.push_back(copy);
  slot = std::move(copy);
  return slot;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (std::size_t i = 0; i < sharedMaterials.size(); ++i) OwnSlot(i);
  return sharedMaterials;
}

std::shared_ptr<Material> Renderer::material() {
  return sharedMaterials.empty() ? nullptr : OwnSlot(0);
}

}  // namespace engine
