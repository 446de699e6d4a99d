#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/packages/DailyPrize.h"

namespace engine {

template <class T>
class ClassBuilder;

/// The daily-reward calendar: a list of prizes, one per day (day 1 is the first), of which the
/// player may claim one per local calendar day, in order, starting again at day 1 after the
/// last. Its progress (the next day and the date of the last claim) lives in the preferences
/// under "DailyRewardsDay" and "DailyRewardsLastClaim". A claim is announced on the main thread
/// in a later pass of posted callbacks, with the claimed day.
///
/// The first calendar created is the instance; a second one while it lives is logged and stays
/// out of the way.
class DailyRewardCalendar : public Component {
  TARMAC_COMPONENT(DailyRewardCalendar)
 public:
  /// The prizes by day: prizes[0] is day 1.
  std::vector<DailyPrize> prizes;
  /// A prize was claimed: the day's number.
  Signal<int> onClaimPrize;

  static void Describe(ClassBuilder<DailyRewardCalendar>& c);

  /// The calendar of the running scenes, or nullptr.
  static DailyRewardCalendar* instance() { return instance_.get(); }

  /// The prize of a day (1-based); a day outside the calendar is logged and gives an empty prize.
  DailyPrize GetPrize(int day) const;
  /// The day the next claim gets.
  int availableDay() const;
  /// True when nothing was claimed yet on today's local date.
  bool CanClaim() const;
  /// Claims the available day's prize (once a day); the claim event follows later.
  void ClaimPrize();

  void OnCreate() override;

  static constexpr const char* kDayKey = "DailyRewardsDay";
  static constexpr const char* kLastClaimKey = "DailyRewardsLastClaim";

 private:
  /// Today's local date as a count of days.
  static int Today();

  static inline Ref<DailyRewardCalendar> instance_;
};

}  // namespace engine
