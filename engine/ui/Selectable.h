#pragma once

#include "engine/core/Component.h"

namespace engine {

template <class T>
class ClassBuilder;

/// Base of the controls a player operates (buttons, sliders, toggles, dropdowns, input fields).
/// A control reacts only while it is interactable, every canvas group above it allows
/// interaction, and it is enabled on an active object.
class Selectable : public Component {
  TARMAC_COMPONENT(Selectable)
 public:
  bool interactable = true;

  static void Describe(ClassBuilder<Selectable>& c);

  /// Its own flag and the canvas groups above it.
  bool IsInteractable() const;
  /// Enabled on an active object.
  bool IsActive() const { return isActiveAndEnabled(); }
  /// Both: the player can operate it now.
  bool IsUsable() const { return IsActive() && IsInteractable(); }

 protected:
  // Only its kinds are placed on objects.
  Selectable() = default;
  Selectable(const Selectable&) = default;
};

}  // namespace engine
