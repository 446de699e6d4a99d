#pragma once
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

/// A one-line toast: ShowMessage shows a text that fades in and then out, counted in frames like
/// the panel switcher's fade (0.01 a frame), and hides it after. Showing again while a fade runs
/// only starts a fade-in on the same running count.
class InfoMessage : public engine::Component {
  TARMAC_COMPONENT(InfoMessage)
 public:
  /// The scene's toast; a later copy destroys its own object.
  static inline engine::Ref<InfoMessage> instance;

  engine::Ref<engine::Text> message;
  /// The message's colour, and the same with alpha 0, taken before the first frame.
  engine::Color originalColor = engine::Color::white();
  engine::Color transparentColor = engine::Color::clear();
  bool canFadeIn = false;
  bool canFadeOut = false;
  /// Length of each fade in steps of 0.01.
  float fadeDuration = 0.3f;
  float timePassed = 0.0f;

  static void Describe(engine::ClassBuilder<InfoMessage>& c);
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void ShowMessage(const std::string& msg);
  /// Shows or hides the message's object.
  void Show();
  void Hide();
};

}  // namespace game
