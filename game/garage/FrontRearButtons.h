#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// The front/rear switch of the wheel, axle and suspension screens: two buttons whose images
/// show which axle the screen works on. The screens call ClickFront and ClickRear themselves.
class FrontRearButtons : public engine::Component {
  TARMAC_COMPONENT(FrontRearButtons)
 public:
  engine::Ref<engine::Button> front, rear;
  /// Tint of the chosen button's image and of the other one.
  engine::Color activeBgColor = engine::Color::white();
  engine::Color inactiveBgColor = engine::Color::white();
  /// Designers' values the switch does not use.
  engine::Ref<engine::Image> activeBg, inactiveBg;
  engine::Color activeTextColor = engine::Color::white();
  engine::Color inactiveTextColor = engine::Color::white();
  /// The buttons' own images and first text children, looked up once.
  engine::Ref<engine::Image> frontImage, rearImage;
  engine::Ref<engine::Text> frontText, rearText;

  static void Describe(engine::ClassBuilder<FrontRearButtons>& c);
  /// Looks the images and texts up.
  void OnStart() override;

  /// The front button shows as chosen.
  void ClickFront();
  /// The rear button shows as chosen.
  void ClickRear();

 private:
  void LookUp();
  void Show(bool frontChosen);
};

}  // namespace game
