/*
 * Binds every data member of the component to a content key, so that a template can replace the
 * values set in the header. There is no logic here; OwnedVehicles::BuyVehicle copies the body,
 * lights and rim colours and the rim and tyre numbers into a new record.
 */
#include "game/vehicles/DefaultData.h"

namespace game {

TARMAC_REGISTER_COMPONENT(DefaultData, engine::Component)

void DefaultData::Describe(engine::ClassBuilder<DefaultData>& c) {
  // Each key is spelled like its member, but the string is what content is matched by: a member
  // can be renamed without touching content as long as its string stays. A member added without a
  // line here keeps its header value.
  c.Field("defaultBodyColor", &DefaultData::defaultBodyColor)
      .Field("defaultLightsColor", &DefaultData::defaultLightsColor)
      .Field("frontRims", &DefaultData::frontRims)
      .Field("rearRims", &DefaultData::rearRims)
      .Field("frontRimsColor", &DefaultData::frontRimsColor)
      .Field("rearRimsColor", &DefaultData::rearRimsColor)
      .Field("frontTires", &DefaultData::frontTires)
      .Field("rearTires", &DefaultData::rearTires)
      .Field("wrap", &DefaultData::wrap)
      .Field("defaultWrapColor", &DefaultData::defaultWrapColor)
      .Field("defaultRearSteering", &DefaultData::defaultRearSteering)
      .Field("upgradePriceFactor", &DefaultData::upgradePriceFactor)
      .Field("defaultMaxSpeed", &DefaultData::defaultMaxSpeed)
      .Field("maxSpeed", &DefaultData::maxSpeed)
      .Field("defaultTorque", &DefaultData::defaultTorque)
      .Field("maxTorque", &DefaultData::maxTorque)
      .Field("defaultHandling", &DefaultData::defaultHandling)
      .Field("maxHandling", &DefaultData::maxHandling)
      .Field("defaultBrakes", &DefaultData::defaultBrakes)
      .Field("maxBrakes", &DefaultData::maxBrakes)
      .Field("defaultPower", &DefaultData::defaultPower)
      .Field("maxPower", &DefaultData::maxPower)
      .Field("defaultGrip", &DefaultData::defaultGrip)
      .Field("maxGrip", &DefaultData::maxGrip)
      .Field("defaultWeight", &DefaultData::defaultWeight)
      .Field("maxWeight", &DefaultData::maxWeight)
      .Field("defaultDurability", &DefaultData::defaultDurability)
      .Field("maxDurability", &DefaultData::maxDurability);
}

}  // namespace game
