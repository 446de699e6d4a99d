#pragma once
#include <string>

#include "engine/content/Resource.h"

namespace engine {

/// A sound asset: a name and how long it plays, in seconds at pitch 1.
/// Content: { "kind": "AudioClip", "name": "click", "length": 0.25 }.
class AudioClip : public Resource {
 public:
  static constexpr const char* kKind = "AudioClip";
  float length() const { return length_; }
  bool Parse(const nlohmann::json& data, std::string& error) override;

 private:
  float length_ = 0.0f;
};

}  // namespace engine
