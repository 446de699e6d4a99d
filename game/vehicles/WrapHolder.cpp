#include "game/vehicles/WrapHolder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(WrapHolder, engine::Component)

void WrapHolder::Describe(engine::ClassBuilder<WrapHolder>& c) {
  c.Field("wraps", &WrapHolder::wraps).Field("dirtTexture", &WrapHolder::dirtTexture);
}

void WrapHolder::OnCreate() {
  if (instance && instance.get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
}

}  // namespace game
