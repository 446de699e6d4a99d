#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// The one answer to a purchase the player cannot pay: the same dialog (number 0) whether money
/// or gold is missing; its OK only closes it.
class ShowGoldScene : public engine::Component {
  TARMAC_COMPONENT(ShowGoldScene)
 public:
  /// The scene's ShowGoldScene; a later copy destroys its own object.
  static inline engine::Ref<ShowGoldScene> instance;

  /// Dialog number of the not-enough-funds message.
  static constexpr int kNotEnoughFundsDialog = 0;

  static void Describe(engine::ClassBuilder<ShowGoldScene>& c);
  void OnCreate() override;
  void NotEnoughMoney();
  void NotEnoughGold();

  /// Pays `price` in gold or money when the player has that much (true), else shows the
  /// not-enough-funds dialog and takes nothing (false).
  static bool Pay(int price, bool gold);
};

}  // namespace game
