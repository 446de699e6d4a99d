#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// The HUD counter of the lesson's mistakes against the limit ("MISTAKES: 2/4"); hidden outside
/// a career lesson.
class MistakesUI : public engine::Component {
  TARMAC_COMPONENT(MistakesUI)
 public:
  /// The counter's text.
  engine::Ref<engine::Text> text;

  static void Describe(engine::ClassBuilder<MistakesUI>& c);
  /// Hides the counter's object outside a career lesson.
  void OnStart() override;
  /// Writes the count.
  void OnPhysicsStep() override;
};

}  // namespace game
