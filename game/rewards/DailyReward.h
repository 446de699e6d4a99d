#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/packages/DailyRewardCalendar.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// Pays the prizes the player claims in the daily-reward calendar: every prize as money, and a
/// prize of 1001 or more also the wheel tickets its unit text names after " + " ("5000 coins +
/// 3 tickets" pays 5000 money and 3 tickets). The calendar keeps its own days, timing and screen.
class DailyReward : public engine::Component {
  TARMAC_COMPONENT(DailyReward)
 public:
  /// Prizes from this amount on carry tickets in their unit text.
  static constexpr int kTicketPrize = 1001;
  static constexpr const char* kMoneyTicketSeparator = " + ";

  static void Describe(engine::ClassBuilder<DailyReward>& c);
  /// Listens to the calendar's claims.
  void OnEnable() override;
  void OnDisable() override;

  /// Pays the prize of the claimed day and tells it in dialog 17.
  void OnClaimPrizeDailyRewards(int day);
  /// The garage's daily reward button: claims today's prize, or says in dialog 18 that it was
  /// claimed already.
  void ClickDailyReward();

  /// "Daily reward claimed: {0}!", the prize as "<amount> <unit>".
  static constexpr int kClaimedDialog = 17;
  /// Today's prize was claimed before.
  static constexpr int kAlreadyClaimedDialog = 18;

 private:
  engine::Ref<engine::DailyRewardCalendar> calendar_;
  engine::Signal<int>::Handle listener_ = 0;
};

}  // namespace game
