#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// The working copy of the selected owned vehicle's customisation in the garage. The customise
/// screens write it, vehicles show it instead of their saved look while `modified` holds, and
/// paying writes it to the slot. Colours are "#RRGGBB" texts (the smoke colour may carry an
/// alpha pair); an empty text is no colour.
class TempCustomize : public engine::Component {
  TARMAC_COMPONENT(TempCustomize)
 public:
  /// The garage's working copy; a later copy destroys its own object.
  static inline engine::Ref<TempCustomize> instance;

  /// Factor of the multiplied items of the bill.
  float priceMultiplier = 1.0f;
  /// A customisation is in progress: vehicles show the working copy.
  bool modified = false;
  /// Read the body-part lists from the slot at the next enable.
  bool fetchBodyMods = false;
  /// The bill in money.
  int totalPrice = 0;
  /// The next bill is free (set by back-to-stock).
  bool backToStock = false;
  /// Window transparency.
  float windowTint = 0.0f;
  /// Chosen variant per body-part group, in the builder's group order.
  std::vector<int> bodyMods;
  /// Colour per body-part group, same order.
  std::vector<std::string> bodyModColors;
  std::string bodyColor;
  /// 1 when the metallic finish is chosen.
  int bodyColorMetallic = 0;
  /// Colour of the lights' flares.
  std::string lightsColor;
  int frontRims = 0;
  int rearRims = 0;
  std::string frontRimsColor;
  std::string rearRimsColor;
  int frontTires = 0;
  int rearTires = 0;
  /// Wrap number in the scene's wrap registry.
  int wrap = 0;
  std::string wrapColor;
  float wrapTileX = 0.0f;
  float wrapTileY = 0.0f;
  float wrapOffsetX = 0.0f;
  float wrapOffsetY = 0.0f;
  /// Wheel-smoke colour.
  std::string smokeColor;

  static void Describe(engine::ClassBuilder<TempCustomize>& c);
  void OnCreate() override;
  /// Ends the customisation without paying: the values stay, no vehicle shows them any more.
  void RemoveCustomized();
};

}  // namespace game
