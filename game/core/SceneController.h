#pragma once
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

/// Switches the garage's panels, one shown at a time: the bars slide out, a short wait, a fade
/// image comes in over the screen, the panels swap under it and the image fades away. The fade
/// counts frames, not seconds (0.01 of progress per frame), so with a fadeDuration of 0.3 the
/// panels swap on the 31st frame after the wait and the switch ends on the 61st.
class SceneController : public engine::Component {
  TARMAC_COMPONENT(SceneController)
 public:
  /// The panels, by number; panel 0 is the main menu.
  std::vector<engine::Ref<engine::SceneObject>> scenes;
  /// Panel shown when the scene starts.
  int startScene = 0;
  /// Panel shown now; changes only at the end of a switch.
  int activeScene = 0;
  /// Target of the running switch.
  int nextScene = 0;
  /// Full-screen layer that carries the fade image.
  engine::Ref<engine::SceneObject> loadingCanvas;
  engine::Ref<engine::Image> loadingImage;
  /// The opaque and the clear end of the fade, taken from loadingImage at the start.
  engine::Color originalColor;
  engine::Color transparentColor;
  bool canFadeIn = false;
  bool canFadeOut = false;
  /// Length of one fade phase in progress units (0.01 a frame).
  float fadeDuration = 0.3f;
  float timePassed = 0.0f;
  /// A switch is running; further switches are ignored until it ends.
  bool loading = false;
  /// Panel that the back button opens.
  int backButtonScene = 0;

  /// Game seconds between "SlideOut" and the start of the fade.
  static constexpr float kSlideOutSeconds = 0.35f;
  /// Fade progress per frame.
  static constexpr float kFadeStep = 0.01f;

  static void Describe(engine::ClassBuilder<SceneController>& c);
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  /// Starts a switch to panel `scene` unless one is running; a number that is not a panel is
  /// logged and changes nothing.
  void SwitchScene(int scene);
  /// Back button: opens backButtonScene, which then returns to 0 (the main menu).
  void ClickBack();

 private:
  engine::Routine WaitThenFade(int scene);
  void SetPanel(int scene, bool shown);
  void SetFadeColor(const engine::Color& from, const engine::Color& to);
};

}  // namespace game
