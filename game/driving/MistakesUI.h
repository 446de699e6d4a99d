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
/// a career lesson. It writes the count each physics step and whenever the feed counts a
/// message ("RefreshCoins"), so the count stands also while a dialog holds the game.
class MistakesUI : public engine::Component {
  TARMAC_COMPONENT(MistakesUI)
 public:
  /// The counter's text.
  engine::Ref<engine::Text> text;

  static void Describe(engine::ClassBuilder<MistakesUI>& c);
  void OnEnable() override;
  void OnDisable() override;
  /// Hides the counter's object outside a career lesson.
  void OnStart() override;
  void OnPhysicsStep() override;
  /// Writes the count.
  void Refresh();
};

}  // namespace game
