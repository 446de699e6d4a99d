#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

template <class T>
class ClassBuilder;

/// What makes an object visible: its materials, its sorting order and lightmap slot. The
/// materials written in content are shared with every other renderer naming them; `materials()`
/// and `material()` replace them, on first access, by copies of this renderer's own, so painting
/// one car leaves the others alone. Nothing is drawn: `isVisible` is set by tests and stand-ins
/// (true by default).
class Renderer : public Component {
  TARMAC_COMPONENT(Renderer)
 public:
  /// Content key "materials": the shared materials, one per slot.
  std::vector<std::shared_ptr<Material>> sharedMaterials;
  int sortingOrder = 0;
  /// -1 = no lightmap; 255 and above = excluded from lightmaps.
  int lightmapIndex = -1;
  bool isVisible = true;

  static void Describe(ClassBuilder<Renderer>& c);

  /// The first shared material (null when there is none).
  std::shared_ptr<Material> sharedMaterial() const;
  /// Puts a shared material in the first slot.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  /// This renderer's own copies of every slot, made on first access (empty slots stay empty).
  const std::vector<std::shared_ptr<Material>>& materials();
  /// This renderer's own copy of the first slot (null when there is none).
  std::shared_ptr<Material> material();

 protected:
  Renderer() = default;
  /// A copy shares the original's materials and makes copies of its own when asked.
  Renderer(const Renderer& other);

 private:
  std::shared_ptr<Material>& OwnSlot(std::size_t index);
  /// The copies this renderer made; a slot holding one of them is not copied again.
  std::vector<std::weak_ptr<Material>> own_;
};

}  // namespace engine
