#pragma once
#include <memory>
#include <string>

namespace game {

class MultiplayerData;

/// The play-side state that the menus fill in and the driving scenes read, for the life of the
/// process (never stored).
class GamePlayData {
 public:
  /// A race is driven without an opponent's record.
  static inline bool singlePlayer = true;
  static inline bool masterClient = false;
  static inline int distance = 0;
  /// Money bet on a race.
  static inline int bet = 0;
  /// Money paid for a won race.
  static inline int moneyWin = 0;
  /// Career level, counted from 0.
  static inline int level = 0;
  static inline bool isPlayerWinner = false;
  static inline bool opponentFinished = false;
  static inline std::string mapTitle;
  static inline float timeLimit = 0.0f;
  static inline int trackReward = 0;
  static inline bool reverseTrack = false;
  static inline int firstPlacePoints = 0;
  static inline float firstPlaceTime = 0.0f;
  static inline int firstPlaceAward = 0;
  static inline int secondPlacePoints = 0;
  static inline float secondPlaceTime = 0.0f;
  static inline int secondPlaceAward = 0;
  static inline int thirdPlacePoints = 0;
  static inline float thirdPlaceTime = 0.0f;
  static inline int thirdPlaceAward = 0;
  /// The opponent's downloaded race record; empty when there is none.
  static inline std::shared_ptr<MultiplayerData> multiplayerData;
  /// City cards: 0 free drive, 1 career lesson; track cards: 0 drift, 1 time attack, 2 training, 3 battle.
  static inline int mode = 0;
  /// City terrain (0 or 1), race map index or track number, as the choosing card sets it.
  static inline int terrain = 0;
  static inline int dayNight = 0;
  /// Copy of the garage selection taken by a track card.
  static inline int vehicle = 0;
  static inline std::string privateRoomName;
  /// Index of the last career level of the terrain in play, taken from its level layouts when it
  /// loads (LevelsManager). Its first value is read by nothing: every reader runs in a terrain.
  static inline int maxLevels = 19;
  /// Mistakes counted in the current lesson.
  static inline int infractions = 0;
  /// Mistake count at which a lesson fails.
  static inline int maxInfractions = 4;
  /// The time scale at which a modal dialog of a driving scene (pause, pass, fail) holds the game.
  static constexpr float kHeldTimeScale = 0.001f;
};

}  // namespace game
