#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// The customise screen of the garage. It carries the price list the customisation bill reads:
/// what a changed paint, metallic finish, rim colour, body-part colour, wrap and window tint cost.
class CustomizeController : public engine::Component {
  TARMAC_COMPONENT(CustomizeController)
 public:
  /// The scene's customise screen; a later copy destroys its own object.
  static inline engine::Ref<CustomizeController> instance;

  int priceBodyColor = 0;
  int priceMetallicColor = 10000;
  /// For a changed rim colour, front and rear each.
  int rimsPrice = 2000;
  /// For a changed body-part colour, each group.
  int bodyPrice = 2000;
  int wrapPrice = 2000;
  int windowsPrice = 2000;
  /// Shown on the smoke menu; the bill does not charge for smoke.
  int smokeColorPrice = 2000;

  static void Describe(engine::ClassBuilder<CustomizeController>& c);
  void OnCreate() override;
};

}  // namespace game
