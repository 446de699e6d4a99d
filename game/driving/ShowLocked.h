#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// One track card of the garage: a track scene "Track<terrainNumber + 1>" (or its "_Reverse"
/// variant, unlocked separately) in one of the four track modes. A locked card shows its money
/// and gold prices and unlocks for either; an unlocked one shows its play button, which hands
/// the card's settings to GamePlayData and loads the scene 2 s later behind the loading overlay.
/// The view is chosen before the card's first frame and switched at once by an unlock.
class ShowLocked : public engine::Component {
  TARMAC_COMPONENT(ShowLocked)
 public:
  /// Track number from 0.
  int terrainNumber = 0;
  /// The card is for the reverse variant.
  bool reverseTrack = false;
  int moneyPrice = 0;
  int goldPrice = 0;
  /// The locked view (prices and unlock buttons) and the unlocked one (play button).
  engine::Ref<engine::SceneObject> showLocked;
  engine::Ref<engine::SceneObject> showPlay;
  engine::Ref<engine::Text> moneyPriceText;
  engine::Ref<engine::Text> goldPriceText;
  /// The track's title.
  std::string mapTitle;
  /// Time limit of the track, in seconds.
  float timeLimit = 120.0f;
  int trackReward = 0;
  /// Points, times (seconds) and awards of the first three places.
  int firstPlacePoints = 0, secondPlacePoints = 0, thirdPlacePoints = 0;
  float firstPlaceTime = 0.0f, secondPlaceTime = 0.0f, thirdPlaceTime = 0.0f;
  int firstPlaceAward = 0, secondPlaceAward = 0, thirdPlaceAward = 0;
  /// The card's mode; one of them is set.
  bool isDriftMode = false, isTimeAttack = false, isPractice = false, isMultiplayer = false;
  /// The scene play loads, built by play.
  std::string sceneName;
  /// The text of the card's direct child "Title", found before the first frame.
  engine::Ref<engine::Text> titleText;

  /// Seconds of game time between play and the scene load.
  static constexpr float kLoadDelay = 2.0f;

  static void Describe(engine::ClassBuilder<ShowLocked>& c);
  /// Shows the prices and the title and chooses the view for the track's unlock state.
  void OnStart() override;

  /// Unlocks the track for its money price.
  void UnlockWorldMoney();
  /// Unlocks the track for its gold price.
  void UnlockWorldGold();
  /// Hands the card's settings over and, when the track is unlocked, loads it.
  void ClickPlay();
  /// Loads `sceneName`.
  void LoadScene();

 private:
  /// Pays the gold or the money price and unlocks the track; nothing for a track already open.
  void Unlock(bool gold);
  /// Shows the locked or the unlocked view.
  void ShowView(bool unlocked);
};

}  // namespace game
