#include "engine/anim/ClipPlayback.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

/// Passes of a looping clip gone through in one frame, at most; a very short clip cannot
/// stall the frame.
constexpr int kMaxPassesPerAdvance = 1000;

}  // namespace

void ClipPlayback::Start(float length, bool loop, const std::vector<AnimationEvent>* events, float startTime) {
  ++run_;
  events_ = events;
  length_ = std::max(0.0f, length);
  // A looping clip of no length would pass its events endlessly.
  loop_ = loop && length_ > 0.0;
  time_ = std::max(0.0, static_cast<double>(startTime));
  if (!loop_) time_ = std::min(time_, length_);
  active_ = true;
  finished_ = false;
  startDue_ = time_ == 0.0;
}

void ClipPlayback::Stop() {
  ++run_;
  active_ = false;
  finished_ = false;
  time_ = 0.0;
}

float ClipPlayback::normalizedTime() const {
  if (length_ <= 0.0) return active_ ? (finished_ ? 1.0f : 0.0f) : 0.0f;
  return static_cast<float>(time_ / length_);
}

void ClipPlayback::AdvanceSending(double seconds, SceneObject& target) {
  if (!active_ || finished_ || !(seconds >= 0.0)) return;
  const std::uint64_t run = run_;
  double from = time_;
  double to = time_ + seconds;
  if (!loop_) {
    to = std::min(to, length_);
    time_ = to;
    if (to >= length_) finished_ = true;
    const double start = startDue_ ? -1.0 : from;
    startDue_ = false;
    SendPassed(0.0, start, to, target);
    return;
  }
  time_ = to;
  // A moment that ends one pass starts the next: the end events of the one and the start
  // events of the other fire together, each once.
  const double exclusiveFrom = startDue_ ? -1.0 : from;
  startDue_ = false;
  // Without events no pass has anything to send.
  if (!events_ || events_->empty()) return;
  const double startPass = std::floor(from / length_);
  const double endPass = std::floor(to / length_);
  for (double pass = startPass; pass <= endPass && pass - startPass < kMaxPassesPerAdvance; ++pass)
    if (!SendPassed(pass * length_, exclusiveFrom, to, target) || run != run_) return;
}

bool ClipPlayback::SendPassed(double passStart, double from, double to, SceneObject& target) {
  if (!events_ || events_->empty()) return true;
  const std::uint64_t run = run_;
  Ref<SceneObject> alive(target);
  // Copied: a handler may load or change what the playback points at.
  std::vector<AnimationEvent> due;
  for (const AnimationEvent& e : *events_) {
    const double at = passStart + std::clamp(static_cast<double>(e.time), 0.0, length_);
    if (at > from && at <= to) due.push_back(e);
  }
  std::stable_sort(due.begin(), due.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  for (const AnimationEvent& e : due) {
    Send(target, e);
    if (run != run_ || !alive) return false;
  }
  return true;
}

void ClipPlayback::Send(SceneObject& target, const AnimationEvent& event) {
  std::vector<Ref<Component>> receivers;
  for (const auto& c : target.components()) receivers.emplace_back(c.get());
  bool received = false;
  for (const Ref<Component>& ref : receivers) {
    Component* c = ref.get();
    if (!c) continue;
    const MethodInfo* m = c->classInfo().FindMethod(event.function);
    if (!m) continue;
    received = true;
    MethodArg arg;
    switch (m->arg) {
      case MethodInfo::Arg::Int: arg = event.intParameter; break;
      case MethodInfo::Arg::Bool: arg = event.intParameter != 0; break;
      case MethodInfo::Arg::Float: arg = event.floatParameter; break;
      case MethodInfo::Arg::Text: arg = event.stringParameter; break;
      default: break;
    }
    HookGuard::Run(*c, "animation event " + event.function, [&] { m->call(*c, arg); });
  }
  if (!received)
    Log::Warning("Animation event \"" + event.function + "\" on '" + target.name() + "' has no receiver");
}

}  // namespace engine
