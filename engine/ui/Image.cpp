/*
 * Registers Image and guards changes to its fill amount.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/ClassBuilder.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(Image, Graphic)

void Image::Describe(ClassBuilder<Image>& c) {
  c.Field("sprite", &Image::sprite).Field("fillAmount", &Image::fillAmount_).Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetFillAmount(float amount) {
  // NaN and infinities leave the old amount in place, while 1.5 is stored as 1.
  if (std::isfinite(amount)) fillAmount_ = Mathf::Clamp01(amount);
}

}  // namespace engine
