#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/content/Resource.h"

namespace engine {

/// A clip for the Animation player: its length in seconds, whether it loops, and its events.
/// Content: { "kind": "AnimationClip", "name": "SlideIn", "length": 0.5, "loop": false,
/// "events": [ { "time": 0.5, "function": "OnSlidIn" } ] }.
class AnimationClip : public Resource {
 public:
  static constexpr const char* kKind = "AnimationClip";
  float length() const { return length_; }
  bool loop() const { return loop_; }
  const std::vector<AnimationEvent>& events() const { return events_; }
  bool Parse(const nlohmann::json& data, std::string& error) override;

 private:
  float length_ = 0.0f;
  bool loop_ = false;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
