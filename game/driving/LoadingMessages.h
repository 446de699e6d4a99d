#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// A loading overlay's tip: one index drawn at random before the first frame picks the
/// picture and the text shown (picture k goes with text k); without a picture there the
/// picture's object is hidden. The tips are lesson tips: each showing of the overlay hides them
/// unless the one who shows it says that a career lesson follows (ShowOverlay).
class LoadingMessages : public engine::Component {
  TARMAC_COMPONENT(LoadingMessages)
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> message;
  std::vector<std::shared_ptr<engine::Sprite>> images;
  std::vector<std::string> messages;
  /// The index drawn.
  int m = 0;

  static void Describe(engine::ClassBuilder<LoadingMessages>& c);
  /// Hides the tip until the overlay's caller asks for it.
  void OnEnable() override;
  void OnStart() override;
  /// Shows the loading overlay `overlay`, with its tip when `lessonFollows`.
  static void ShowOverlay(engine::SceneObject* overlay, bool lessonFollows);

 private:
  /// Shows the drawn tip when a lesson follows, else hides it.
  void ShowTip();
  bool lessonFollows_ = false;
  bool started_ = false;
};

}  // namespace game
