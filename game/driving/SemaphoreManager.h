#pragma once
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// The four traffic lights of one crossing, on the group's parent object. Its direct children
/// are the lights (names with a lower-case "s"), the red-light colliders (names with a "c" but
/// no "cc", any case) and the pedestrian signals ("cc"), four of each, slot k of each kind
/// belonging to light k. Slots 0-1 and 2-3 are the two pairs: one pair is red while the other
/// is green; every 7 s all lamps turn yellow for 1 s and the pairs swap. Colliders and signals
/// keep their state through the yellow second.
class SemaphoreManager : public engine::Component {
  TARMAC_COMPONENT(SemaphoreManager)
 public:
  /// Lights, colliders and signals of a kind the group works with.
  static constexpr int kSlots = 4;
  /// Seconds of game time between light changes.
  static constexpr float waitTime = 7.0f;
  /// How long the lamps stay yellow before the new state.
  static constexpr float kYellowSeconds = 1.0f;

  /// Lamp pictures.
  std::shared_ptr<engine::Texture> green;
  std::shared_ptr<engine::Texture> yellow;
  std::shared_ptr<engine::Texture> red;
  /// The lights, their lamp materials, red-light colliders and pedestrian signals, found at start.
  std::array<engine::Ref<engine::SceneObject>, kSlots> semaphores;
  std::array<std::shared_ptr<engine::Material>, kSlots> semaphoreLights;
  std::array<engine::Ref<engine::SceneObject>, kSlots> colliders;
  std::array<engine::Ref<engine::SceneObject>, kSlots> characterSempahore;
  /// Which pair is red: true slots 0 and 1, false slots 2 and 3.
  bool directionActive = true;

  static void Describe(engine::ClassBuilder<SemaphoreManager>& c);
  /// Collects the lights and starts the cycle.
  void OnStart() override;
  void OnDestroy() override;

  /// The change: the other pair's turn, all lamps yellow, the new state after the yellow second.
  void CheckSemaphore();
  /// Shows the state of `directionActive` on lamps, colliders and signals.
  void SetSemaphore();
  /// Whether light `slot` is red in the state `directionActive` names (in the yellow second: the coming one).
  bool IsRed(int slot) const;

 private:
  /// Sets a lamp's picture, when the slot has a lamp material.
  void SetLamp(int slot, const std::shared_ptr<engine::Texture>& texture);
};

}  // namespace game
