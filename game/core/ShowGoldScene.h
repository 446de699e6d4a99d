#pragma once
#include <string_view>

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

  /// The one way the garage and the menus charge: takes `price` in gold or money for `what`
  /// (logged as "Paid 1,750 money for ...") when the player has that much and says true; else
  /// as CanPay, nothing taken, false. A price of 0 or less is free and needs no funds.
  static bool Pay(int price, bool gold, std::string_view what);
  /// Whether the player holds `price` for `what`; when not, the shortage is logged and the
  /// not-enough-funds dialog opens.
  static bool CanPay(int price, bool gold, std::string_view what);
};

}  // namespace game
