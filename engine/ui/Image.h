#pragma once
#include <memory>

#include "engine/core/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

template <class T>
class ClassBuilder;

/// A picture on the user interface: its sprite (none shows a plain rectangle), its colour (from
/// Graphic) and how much of it is filled, for bars and radial timers.
class Image : public Graphic {
  TARMAC_COMPONENT(Image)
 public:
  std::shared_ptr<Sprite> sprite;

  static void Describe(ClassBuilder<Image>& c);

  /// 0..1; values outside are clamped.
  float fillAmount() const { return Mathf::Clamp01(fillAmount_); }
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
