#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

/// A currency counter: the text on its object shows the stored money, gold or experience points
/// with thousands grouping, redrawn on every "RefreshCoins".
class UI_Money : public engine::Component {
  TARMAC_COMPONENT(UI_Money)
 public:
  /// 0 money, 1 gold, 2 experience points; any other value leaves the text alone. Content key
  /// "counterType": "type" names the component class in content.
  int type = 0;
  /// The text control on the same object, taken before the first frame.
  engine::Ref<engine::Text> coinsValue;

  static void Describe(engine::ClassBuilder<UI_Money>& c);
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  /// Handler of "RefreshCoins".
  void RefreshCoins();
};

}  // namespace game
