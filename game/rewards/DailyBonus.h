#pragma once
#include <chrono>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// Pays a daily bonus of money and wheel tickets. While enabled it checks every `ticks` + 2
/// frames whether a day and a minute have passed since the last bonus; if so it stamps the time
/// first and then pays. The money counters redraw through "RefreshCoins". The first time it runs
/// on a save without a stamp it stamps now, so the first bonus falls due a day and a minute later.
class DailyBonus : public engine::Component {
  TARMAC_COMPONENT(DailyBonus)
 public:
  /// The scene's bonus; a later copy destroys its own object.
  static inline engine::Ref<DailyBonus> instance;

  /// Minutes from the last bonus to the next one: a day and a minute.
  static constexpr double kMinutesBetween = 1441.0;

  /// Money paid per bonus.
  int dailyBonus = 50000;
  /// Wheel tickets paid per bonus.
  int dailyBonusTickets = 5;
  /// The check runs; set when enabled.
  bool canCheck = false;
  /// Frames since the last check.
  int counter = 0;
  /// Frame threshold of the check.
  int ticks = 200;
  /// Local time of the last check.
  std::chrono::system_clock::time_point currentDate{};

  static void Describe(engine::ClassBuilder<DailyBonus>& c);
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  /// Pays the bonus when it is due; otherwise nothing.
  void GiveDailyBonus();
};

}  // namespace game
