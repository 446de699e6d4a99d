#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T>
class ClassBuilder;

/// A push button: a click (press and release on it) fires onClick when the button is usable.
/// Designer bindings from content run first, then the listeners code added.
class Button : public Selectable {
  TARMAC_COMPONENT(Button)
 public:
  Signal<> onClick;

  static void Describe(ClassBuilder<Button>& c);

  void OnPointerClick(PointerEventData& event) override;
};

}  // namespace engine
