#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
class ClassBuilder;
class Collider;
}  // namespace engine

namespace game {

/// One free-drive challenge, on its start zone (a renderer and a box trigger); its direct
/// children are the checkpoints in driving order. Driving into the zone shows the challenge's
/// two target times and three reward tiers on the scene's LevelInterface; the run itself is
/// driven from there. The target times follow from the route: time1 is the straight length
/// through the checkpoints at speedToCoverLevel, time2 half as long again. The tier rewards are
/// the designers' values raised by Data::bonusMultiplier.
class LevelController : public engine::Component {
  TARMAC_COMPONENT(LevelController)
 public:
  /// The direct children, in child order, collected before the first frame and again at each
  /// countdown and run start.
  std::vector<engine::Ref<engine::SceneObject>> checkpoints;
  /// Target times of tiers 1 and 2, in seconds.
  float time1 = 0.0f;
  float time2 = 0.0f;
  /// Rewards of tiers 1 to 3.
  int money1 = 0, money2 = 0, money3 = 0;
  int gold1 = 0, gold2 = 0, gold3 = 0;
  int xp1 = 0, xp2 = 0, xp3 = 0;
  /// Index of the checkpoint to pass next.
  int nextCheckpoint = 0;
  /// A run of this challenge is under way (from the play button on).
  bool started = false;
  /// The player's vehicle is in the start zone.
  bool trigger = false;
  /// The information panel was opened from this zone.
  bool canClose = false;
  /// Sum of the straight distances between consecutive checkpoints.
  float totalDistance = 0.0f;
  /// Reference speed of tier 1, in world units per second.
  float speedToCoverLevel = 16.666666f;

  static void Describe(engine::ClassBuilder<LevelController>& c);
  /// Collects the checkpoints, computes the target times, hides the checkpoints and raises the
  /// rewards by the bonus multiplier.
  void OnStart() override;
  /// Shows the information while the vehicle waits in the zone; closes it once when it left
  /// or the run began.
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// Names the direct children "Checkpoint_<k>" and makes them the checkpoint list.
  void CollectCheckpoints();
  /// Shows the checkpoint to pass with the display's first material and the one after it with
  /// the second; hides the others. Once every checkpoint is passed the run is over.
  void ShowFirstCheckpoints();
  /// A checkpoint was passed in turn.
  void NextCheckpoint();
  /// The start zone's renderer and trigger on.
  void SetVisible();
  /// The start zone's renderer and trigger off; the vehicle no longer counts as inside.
  void SetInvisible();
  /// Restarts from checkpoint 0 and shows the first checkpoints.
  void StartLevel();
  /// Hides every checkpoint.
  void StopLevel();

 private:
  /// Shows every checkpoint.
  void ShowCheckpoints();
  /// Shows or hides the start zone.
  void SetZoneShown(bool shown);
};

}  // namespace game
