/*
 * Turns each listed transform once per frame.
 */
#include "game/ui/RotateObjects.h"

namespace game {

TARMAC_REGISTER_COMPONENT(RotateObjects, engine::Component)

void RotateObjects::Describe(engine::ClassBuilder<RotateObjects>& c) { c.Field("objects", &RotateObjects::objects); }

void RotateObjects::OnStart() { length = static_cast<int>(objects.size()); }

void RotateObjects::OnFrame() {
  // The live size is tested too, as the list may have shrunk since OnStart; entries added later
  // are not turned.
  for (int i = 0; i < length && i < static_cast<int>(objects.size()); ++i) {
    if (objects[static_cast<std::size_t>(i)]) objects[static_cast<std::size_t>(i)]->Rotate({0.0f, 0.0f, 1.0f}, speed);
  }
}

}  // namespace game
