#include "game/driving/Infractions.h"

#include "engine/core/ClassBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Infractions, engine::Component)

void Infractions::Describe(engine::ClassBuilder<Infractions>&) {}

void Infractions::OnCreate() {
  if (instance && instance.get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
}

}  // namespace game
