#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {

template <class T>
class ClassBuilder;

/// The colour-picker control: it shows a colour and tells its listeners when the player picks
/// another. Setting the colour from code only shows it. The event passes the colour to runtime
/// listeners; a designer binding from content gets no argument, since methods called by name
/// take no colour, so screens that need the picked colour listen from code.
class ColorPicker : public Component {
  TARMAC_COMPONENT(ColorPicker)
 public:
  /// The colour shown.
  Color color = Color::white();
  /// The player picked a colour different from the one shown.
  Signal<Color> onValueChanged;

  static void Describe(ClassBuilder<ColorPicker>& c);

  /// Shows a colour without telling anyone.
  void SetColor(const Color& shown) { color = shown; }
  /// The player's pick: shown, and announced when it differs from what was shown.
  void Pick(const Color& picked);
};

}  // namespace engine
