#include "game/garage/CustomizeController.h"

namespace game {

TARMAC_REGISTER_COMPONENT(CustomizeController, engine::Component)

void CustomizeController::Describe(engine::ClassBuilder<CustomizeController>& c) {
  c.Field("priceBodyColor", &CustomizeController::priceBodyColor)
      .Field("priceMetallicColor", &CustomizeController::priceMetallicColor)
      .Field("rimsPrice", &CustomizeController::rimsPrice)
      .Field("bodyPrice", &CustomizeController::bodyPrice)
      .Field("wrapPrice", &CustomizeController::wrapPrice)
      .Field("windowsPrice", &CustomizeController::windowsPrice)
      .Field("smokeColorPrice", &CustomizeController::smokeColorPrice);
}

void CustomizeController::OnCreate() {
  if (instance && instance.get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
}

}  // namespace game
