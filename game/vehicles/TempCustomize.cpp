#include "game/vehicles/TempCustomize.h"

namespace game {

TARMAC_REGISTER_COMPONENT(TempCustomize, engine::Component)

void TempCustomize::Describe(engine::ClassBuilder<TempCustomize>& c) {
  c.Field("priceMultiplier", &TempCustomize::priceMultiplier)
      .Field("modified", &TempCustomize::modified)
      .Field("fetchBodyMods", &TempCustomize::fetchBodyMods)
      .Field("totalPrice", &TempCustomize::totalPrice)
      .Field("backToStock", &TempCustomize::backToStock)
      .Field("windowTint", &TempCustomize::windowTint)
      .Field("bodyMods", &TempCustomize::bodyMods)
      .Field("bodyModColors", &TempCustomize::bodyModColors)
      .Field("bodyColor", &TempCustomize::bodyColor)
      .Field("bodyColorMetallic", &TempCustomize::bodyColorMetallic)
      .Field("lightsColor", &TempCustomize::lightsColor)
      .Field("frontRims", &TempCustomize::frontRims)
      .Field("rearRims", &TempCustomize::rearRims)
      .Field("frontRimsColor", &TempCustomize::frontRimsColor)
      .Field("rearRimsColor", &TempCustomize::rearRimsColor)
      .Field("frontTires", &TempCustomize::frontTires)
      .Field("rearTires", &TempCustomize::rearTires)
      .Field("wrap", &TempCustomize::wrap)
      .Field("wrapColor", &TempCustomize::wrapColor)
      .Field("wrapTileX", &TempCustomize::wrapTileX)
      .Field("wrapTileY", &TempCustomize::wrapTileY)
      .Field("wrapOffsetX", &TempCustomize::wrapOffsetX)
      .Field("wrapOffsetY", &TempCustomize::wrapOffsetY)
      .Field("smokeColor", &TempCustomize::smokeColor)
      .Method("RemoveCustomized", &TempCustomize::RemoveCustomized);
}

void TempCustomize::OnCreate() {
  if (instance && instance.get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
}

void TempCustomize::RemoveCustomized() { modified = false; }

}  // namespace game
