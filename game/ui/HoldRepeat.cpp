#include "game/ui/HoldRepeat.h"

#include "engine/core/Time.h"

namespace game {

void HoldRepeat::Press(bool plus) {
  pressed_ = true;
  plus_ = plus;
  frames_ = 0;
  lastFrame_ = engine::Time::frameCount();
}

void HoldRepeat::Release() {
  pressed_ = false;
  frames_ = 0;
}

int HoldRepeat::Tick() {
  const std::uint64_t now = engine::Time::frameCount();
  // A frame went by without a tick: the control was hidden while held.
  if (pressed_ && now > lastFrame_ + 1) Release();
  lastFrame_ = now;
  if (!pressed_) {
    frames_ = 0;
    return 0;
  }
  ++frames_;
  if (frames_ < kThreshold || frames_ % kRepeatFrames != 0) return 0;
  return plus_ ? 1 : -1;
}

}  // namespace game
