#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// A lesson's route: checkpoints in order (entry k is checkpoint number k + 1), of which the
/// next two are shown; passing the next one in turn advances the route, and after the last one
/// the parking box appears. In marker mode the checkpoints stay active and only their mesh
/// renderers are shown, with the first and second looks; in arrows mode they are shown and
/// hidden as whole objects.
class CheckpointManager : public engine::Component {
  TARMAC_COMPONENT(CheckpointManager)
 public:
  /// The checkpoints in order; empty entries are skipped when shown.
  std::vector<engine::Ref<engine::SceneObject>> _checkpoints;
  /// Look of the next checkpoint and of the one after it (marker mode).
  std::shared_ptr<engine::Material> _firstCheckpoint;
  std::shared_ptr<engine::Material> _secondCheckpoint;
  /// The parking box, hidden until the route is done.
  engine::Ref<engine::SceneObject> _finalCheckpoint;
  /// Arrows mode instead of marker mode.
  bool _checkpointArrows = false;
  /// Position in the list of the next checkpoint; the list's count once the route is done.
  int _index = 0;

  static void Describe(engine::ClassBuilder<CheckpointManager>& c);
  /// Sets the route up and hides the parking box.
  void OnCreate() override;

  /// Advances the route when `index` is the number of the next checkpoint (never past the end);
  /// tells whether it did.
  bool Next(int index);
  /// Shows the next checkpoint and the one after it.
  void ShowTwoCheckpoints();
  /// Activates the checkpoint at list position `index`.
  void ShowCheckpoint(int index);
  /// Deactivates the checkpoint at list position `index`.
  void HideCheckpoint(int index);
  /// Shows the parking box.
  void ActivateFinalCheckpoint();
  /// Hides every checkpoint, then shows the first two.
  void InitCheckpoints();
  /// Number of checkpoints on the route.
  int count() const { return static_cast<int>(_checkpoints.size()); }

  /// A checkpoint's number: the first run of decimal digits in its name (0 when there is none or
  /// it is too long for a number).
  static int CheckpointNumber(std::string_view name);

 private:
  /// The checkpoint at list position `index`, or nullptr.
  engine::SceneObject* At(int index) const;
  /// Shows one checkpoint with a look (marker mode) or as a whole object (arrows mode).
  void Show(int index, const std::shared_ptr<engine::Material>& look);
};

}  // namespace game
