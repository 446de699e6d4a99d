#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

template <class T>
class ClassBuilder;

/// A line (or block) of text on the user interface: what it says, its colour (from Graphic) and
/// its font size.
class Text : public Graphic {
  TARMAC_COMPONENT(Text)
 public:
  std::string text;
  int fontSize = 14;

  static void Describe(ClassBuilder<Text>& c);
};

}  // namespace engine
