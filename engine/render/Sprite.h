#pragma once
#include <string>

#include "engine/content/Resource.h"

namespace engine {

/// A picture for sprite renderers and UI images: a name and a size in pixels.
/// Content: { "kind": "Sprite", "name": "...", "width": 128, "height": 128 }.
class Sprite : public Resource {
 public:
  static constexpr const char* kKind = "Sprite";
  int width() const { return width_; }
  int height() const { return height_; }
  bool Parse(const nlohmann::json& data, std::string& error) override;

 private:
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
