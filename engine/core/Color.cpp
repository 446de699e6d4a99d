/*
 * Turns a hue into one of six sectors and blends the channels between its borders.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

Color Color::HSVToRGB(float h, float s, float v) {
  // Hue 1.25 wraps to 0.25 and gives sector 1.5; negative hues count as 0, they do not wrap.
  const float sector = std::fmod(std::max(h, 0.0f), 1.0f) * 6.0f;
  const int i = Mathf::ToInt(sector);  // NaN or infinite hues give 0
  const float f = sector - static_cast<float>(i);
  const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
  switch (i) {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
  }
}

}  // namespace engine
