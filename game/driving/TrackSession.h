#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T>
class ClassBuilder;
class Collider;
}  // namespace engine

namespace game {

/// The goal of a track scene in the mode its card handed over (`GamePlayData.mode`), on the
/// track's finish line (a trigger volume). The player's vehicle is held while the loading card
/// covers the track; the run starts when the card is gone.
/// - Time attack (1): the HUD runs a timer; the run ends when the vehicle crosses the finish or
///   at the time limit. A finish within a place's time takes that place; a finish stores the
///   best time.
/// - Drift (0): the HUD counts drift points (turning at speed scores) and the time left; at the
///   time limit the points take the place whose points they reach; the best drift is stored.
/// - Battle (3): the place points are the rivals' scores, beaten with drift points; the run
///   ends at the time limit, or at once when the points beat the first rival (a win).
/// - Training (2): no targets, no HUD, no award; the pause dialog is the way out.
/// Every end shows the result screen, which holds the game as the lesson dialogs do, and pays
/// the place's award once; its button leads back to the garage.
class TrackSession : public engine::Component {
  TARMAC_COMPONENT(TrackSession)
 public:
  enum Mode { kDrift = 0, kTimeAttack = 1, kTraining = 2, kBattle = 3 };

  /// The loading card over the track; the run starts once it is hidden.
  engine::Ref<engine::SceneObject> loadingCard;
  /// The timer and points shown while a goal runs.
  engine::Ref<engine::SceneObject> hud;
  /// Time attack: the time run; drift and battle: the time left.
  engine::Ref<engine::Text> timerText;
  /// Drift and battle: the points scored.
  engine::Ref<engine::Text> pointsText;
  /// The result screen.
  engine::Ref<engine::SceneObject> result;
  /// The place taken ("1ST PLACE!", "NO PLACE", "TIME IS UP").
  engine::Ref<engine::Text> resultTitle;
  /// The time or the points of the run.
  engine::Ref<engine::Text> resultScore;
  /// The award paid.
  engine::Ref<engine::Text> resultAward;
  /// The best result stored for the track and direction (hidden in battle).
  engine::Ref<engine::Text> resultBest;
  /// Drift points score only at this speed (km/h) or more...
  float driftMinSpeed = 30.0f;
  /// ...and with the steering turned at least this far (0 to 1).
  float driftMinSteer = 0.2f;
  /// Points a second per km/h of speed at full steering.
  float driftPointsRate = 10.0f;
  /// Seconds a goal runs when the card gave no time limit.
  static constexpr float kDefaultTimeLimit = 120.0f;

  enum class State { Waiting, Running, Ended };
  State state = State::Waiting;
  /// Seconds of game time since the run started.
  float elapsed = 0.0f;
  /// Drift points scored.
  float points = 0.0f;
  /// The place taken at the end: 1 to 3, 0 for none.
  int place = 0;
  /// The award paid at the end.
  int award = 0;

  static void Describe(engine::ClassBuilder<TrackSession>& c);
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// The place a time attack finish in `seconds` takes (0 for none).
  static int PlaceOfTime(float seconds);
  /// The place `score` drift points take (0 for none).
  static int PlaceOfPoints(int score);

 private:
  /// Whether the mode has a goal that the HUD follows and that ends in a result.
  bool HasGoal() const;
  float TimeLimit() const;
  void Hold(bool held) const;
  void ShowHud() const;
  /// Ends the run: places it, pays the award, stores the best and shows the result.
  void End(bool crossedFinish);

  int mode_ = kTraining;
};

}  // namespace game
