#pragma once
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace game {

/// The stock look and the performance ranges of one vehicle template. A new owned record takes
/// its look from here, a vehicle without a slot shows it, and the upgrade screens read the
/// ranges. Colours are "#RRGGBB" texts; an empty text is no colour. The values below are the
/// component's own; each template sets its real ones.
class DefaultData : public engine::Component {
  TARMAC_COMPONENT(DefaultData)
 public:
  std::string defaultBodyColor;
  std::string defaultLightsColor = "#FFFFFF";
  int frontRims = 0;
  int rearRims = 0;
  std::string frontRimsColor = "#FFFFFF";
  std::string rearRimsColor = "#FFFFFF";
  int frontTires = 0;
  int rearTires = 0;
  /// The stock wrap, used by back-to-stock only (a new record starts with wrap 0).
  int wrap = 0;
  std::string defaultWrapColor = "#FFFFFF";
  float defaultRearSteering = 0.0f;
  int upgradePriceFactor = 1;

  int defaultMaxSpeed = 180;
  int maxSpeed = 210;
  int defaultTorque = 1500;
  int maxTorque = 2500;
  float defaultHandling = 3.5f;
  float maxHandling = 4.5f;
  float defaultBrakes = 4.0f;
  float maxBrakes = 5.0f;
  int defaultPower = 100;
  int maxPower = 200;
  float defaultGrip = 0.8f;
  float maxGrip = 1.3f;
  /// Upgrades make a vehicle lighter: the maximum lies below the default.
  int defaultWeight = 1400;
  int maxWeight = 1200;
  int defaultDurability = 50;
  int maxDurability = 100;

  static void Describe(engine::ClassBuilder<DefaultData>& c);
};

}  // namespace game
