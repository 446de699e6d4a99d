#pragma once
#include <string>

#include "engine/content/Resource.h"

namespace engine {

/// An image asset: a descriptor with a name and a size in pixels (nothing is drawn headless).
/// Content: { "kind": "Texture", "name": "...", "width": 512, "height": 512 }.
class Texture : public Resource {
 public:
  static constexpr const char* kKind = "Texture";
  int width() const { return width_; }
  int height() const { return height_; }
  bool Parse(const nlohmann::json& data, std::string& error) override;

 private:
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
