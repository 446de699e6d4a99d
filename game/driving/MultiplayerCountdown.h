#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// The race's countdown panel: on "StartCountdown" it hides the ready panel and enables the
/// animator of its own object, whose state plays the countdown and writes each count into the
/// text of the same object through `ShowCount`.
class MultiplayerCountdown : public engine::Component {
  TARMAC_COMPONENT(MultiplayerCountdown)
 public:
  engine::Ref<engine::SceneObject> readyPanel;

  static void Describe(engine::ClassBuilder<MultiplayerCountdown>& c);
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Plays the countdown.
  void StartCountdown();
  /// Shows one count of the countdown ("" shows none).
  void ShowCount(const std::string& count);
};

}  // namespace game
