#pragma once
#include <array>

#include "engine/core/Vector3.h"
#include "game/effects/visEffectComponent.h"

namespace game {

/// One effect of the catalogue: up to 128 parts in a fixed array (so building and emitting
/// never allocate), in the order they were added, which is the order they are emitted in.
class visEffect {
 public:
  /// Slots for parts (`visEffects::maxComponentsNumber`).
  static constexpr int slots = 128;

  std::array<visEffectComponent, slots> veComponents;
  /// Meant to start on the ground: the viewer places it at height 0 instead of 0.5.
  bool ground = false;
  /// Size factor of this effect's emitters (1.0: not scaled).
  float scaleFactor = 1.0f;
  /// Parts in use: slots 0 to nComponents - 1.
  int nComponents = 0;

  /// Every slot free, not a ground effect, factor 1.0.
  void init();
  /// Appends a part with emitter `n`, amount `a`, delay `d` and offset `v`; ignored when `n` is
  /// not an emitter number or all 128 slots are in use.
  void addComponent(int n, int a, float d, engine::Vector3 v);
  /// Emits the parts without delay at `pos` plus their offsets and hands the others to the
  /// catalogue's timer pool under effect number `veNumber`.
  void createEffect(int veNumber, engine::Vector3 pos) const;
};

}  // namespace game
