/*
 * Moves the wheel's strip through one spin. `StartSpin` draws a curve and a distance, `SpinNow`
 * places the strip frame by frame, and at the end `SpinScroller::RewardPlayer` takes over. Each
 * position is worked out afresh from `startPosition`, so `OnStart` must run before the first spin,
 * and `tileSizeX` must be set or the strip stays at its start.
 */
#include "game/rewards/ListAnimator.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/NextFrame.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/rewards/Config.h"
#include "game/rewards/SpinScroller.h"

namespace game::Whirlo {

TARMAC_REGISTER_COMPONENT_AS(ListAnimator, engine::Component, "Whirlo.ListAnimator")

void ListAnimator::Describe(engine::ClassBuilder<ListAnimator>& c) {
  c.Field("animCurves", &ListAnimator::animCurves).Method("StartSpin", &ListAnimator::StartSpin);
}

void ListAnimator::OnStart() { startPosition = transform().position(); }

void ListAnimator::StartSpin() {
  if (!animCurves.empty()) {
    animCurve = animCurves[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(animCurves.size())))];
  } else {
    engine::Log::Warning("ListAnimator on " + name() + ": no speed curves; the strip moves evenly");
    animCurve = engine::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
  }
  const Config* config = Config::Instance();
  const SpinScroller* scroller = SpinScroller::Instance();
  const int slices = config ? static_cast<int>(config->rewarItem.size()) : 0;
  const int speed = config ? config->speed : 0;
  const float unit = scroller ? scroller->unitXSize : 0.0f;
  const int r = engine::Random::Range(0, slices);
  // For example, with 8 slices 100 wide, `tileSizeX` 800, `speed` 3 and `r` 2, the distance is
  // 2400 + 103 * 2 = 2606, which wraps to an offset of 206.
  const float val = tileSizeX * static_cast<float>(speed) + (unit + kStepExtra) * static_cast<float>(r);
  StartRoutine(SpinNow(val, kSpinSeconds, 0.0f));
}

float ListAnimator::Wrap(float offset) const {
  if (tileSizeX <= 0.0f) return 0.0f;
  float wrapped = std::fmod(offset, tileSizeX);
  // `fmod` keeps the sign of the offset: -50 on a strip of 800 stays -50 and becomes 750 here. A
  // curve that dips below zero therefore still gives an offset within the strip.
  if (wrapped < 0.0f) wrapped += tileSizeX;
  return wrapped;
}

engine::Routine ListAnimator::SpinNow(float val, float animDur, float /*delayBeforeAnim*/) {
  float t = 0.0f;
  while (t < animDur) {
    newPosition = Wrap(val * animCurve.Evaluate(t / animDur));
    transform().SetPosition(startPosition - engine::Vector3{newPosition, 0.0f, 0.0f});
    t += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  // Reached once the time is used up, so the reward is settled after the strip has stopped moving.
  if (SpinScroller* scroller = SpinScroller::Instance()) scroller->RewardPlayer();
}

}  // namespace game::Whirlo
