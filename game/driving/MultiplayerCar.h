#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

class MultiplayerData;
class VehicleBuilder;

/// The ghost car of a race: a see-through vehicle in the opponent's colour and wrap that waits
/// at the world origin until "StartRecording" and then follows the downloaded record, one sample
/// per `threshold` physics steps (the recorder's period), easing towards each in the frame. Past
/// the record's end it keeps driving along +z. Its `distance` is the path it has covered, which
/// the finish line compares with the race length.
class MultiplayerCar : public engine::Component {
  TARMAC_COMPONENT(MultiplayerCar)
 public:
  /// The scene's ghost car; a later copy destroys its own object.
  static inline engine::Ref<MultiplayerCar> instance;

  /// Share of the way to the target covered per second of frame time.
  static constexpr float kFollowRate = 3.0f;
  /// How far ahead along z the target moves at each step once the record has ended.
  static constexpr float kPastEndStep = 20.0f;
  /// Opacity of the ghost's body.
  static constexpr float kBodyOpacity = 0.3f;

  /// The builder of the same object, taken before the first frame.
  engine::Ref<VehicleBuilder> vehicleBuilder;
  /// The replay runs.
  bool canStart = false;
  /// The position the ghost moves towards.
  engine::Vector3 nextPosition;
  /// Physics steps since the last advance.
  int counter = 0;
  /// Physics steps per advance.
  int threshold = 5;
  /// Index of the record sample that is the current target.
  int positionCounter = 1;
  /// Waiting position before the start: the world origin.
  engine::Vector3 tempPosition;
  /// Path length covered.
  float distance = 0.0f;
  /// Position of the previous frame.
  engine::Vector3 previousPosition;
  /// The record's colour and wrap have been applied.
  bool called = false;

  static void Describe(engine::ClassBuilder<MultiplayerCar>& c);
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Takes the record; a solo drive or a record that cannot be raced leaves the ghost inactive.
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  /// Starts the replay ("StartRecording").
  void Started();

 private:
  /// Paints the body in the record's colour and lays its wrap, each failure logged.
  void ApplyLook();

  /// The record replayed, kept for the scene's life whatever happens to the downloaded one.
  std::shared_ptr<const MultiplayerData> record_;
};

}  // namespace game
