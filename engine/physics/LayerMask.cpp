/*
 * Turns layer names into numbers and bit masks through the project's layer list.
 */
#include "engine/physics/LayerMask.h"

#include "engine/content/Project.h"
#include "engine/core/Log.h"

namespace engine {

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  unsigned mask = 0;
  for (std::string_view name : layerNames) {
    const int layer = NameToLayer(name);
    if (layer < 0) Log::Warning("LayerMask: there is no layer \"" + std::string(name) + "\"; it is left out of the mask");
    else mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

int LayerMask::NameToLayer(std::string_view name) {
  const int layer = Project::LayerIndex(name);
  // Numbers from 32 up count as not found, since GetMask shifts a 32-bit one by the result and a
  // larger shift is undefined.
  return layer >= 0 && layer < 32 ? layer : -1;
}

std::string LayerMask::LayerToName(int layer) { return Project::LayerName(layer); }

}  // namespace engine
