#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/packages/ShowResult.h"
#include "game/ads/RewardedType.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// Voluntary videos for a reward. The garage's video pays 150 money and tells the outcome in
/// dialogs 11 (watched), 12 (failed) and 13 (skipped); the result screens' videos pay the money,
/// gold or experience just won once more, which doubles it, and only a watched one pays. With no
/// video ready dialog 14 shows and nothing is paid. A watched double-money video raises
/// "DoubleCoins" before the money is added, and every watched doubling video raises
/// "RewardDoubled" after its payment, so the screen's double button can go away and a reward is
/// doubled once. One video at a time: a click while one is on screen is ignored.
class RewardedVideoAds : public engine::Component {
  TARMAC_COMPONENT(RewardedVideoAds)
 public:
  /// The scene's service; a later copy destroys its own object.
  static inline engine::Ref<RewardedVideoAds> instance;

  static constexpr const char* kPlacement = "rewardedVideo";
  /// The setting that holds the ads service's identifier of the game.
  static constexpr const char* kGameIdSetting = "rewardedAdUnit";
  static constexpr const char* kDoubleCoinsEvent = "DoubleCoins";
  static constexpr const char* kRewardDoubledEvent = "RewardDoubled";
  static constexpr int kWatchedDialog = 11;
  static constexpr int kFailedDialog = 12;
  static constexpr int kSkippedDialog = 13;
  static constexpr int kNotReadyDialog = 14;

  /// The ads service's identifier of the game, from the setting.
  std::string gameId;
  /// Kind of the video in progress and what it pays when watched; kept until the next click.
  RewardedType adType = RewardedType::InGarage;
  /// Money paid for the garage video.
  int defaultMoneyToGive = 150;
  int moneyToGive = 0;
  int goldToGive = 0;
  int xpToGive = 0;

  static void Describe(engine::ClassBuilder<RewardedVideoAds>& c);
  void OnCreate() override;
  /// Starts the ads client for this game, test mode off.
  void OnStart() override;

  /// The garage video: 150 money.
  void ClickWatchVideo();
  /// Result screens: pays `money` once more when watched.
  void ClickDoubleCoins(int money);
  void ClickDoubleGold(int gold);
  void ClickDoubleXP(int xp);

  /// Whether a video was shown and its outcome has not come back yet.
  bool videoShowing() const { return showing_; }
  /// Pays and tells the outcome of the video in progress; an outcome with no video in progress
  /// (a second one for the same video) is ignored.
  void HandleShowResult(engine::ShowResult result);

 private:
  void Prepare(RewardedType type, int money, int gold, int xp);
  void ShowRewardedVideo();
  static void ShowDialog(int number);

  bool showing_ = false;
};

}  // namespace game
