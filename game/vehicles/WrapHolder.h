#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace game {

/// The wraps and the dirt decal of a scene that dresses vehicles: wrap number n is the texture
/// at "Wraps/" followed by entry n of `wraps`.
class WrapHolder : public engine::Component {
  TARMAC_COMPONENT(WrapHolder)
 public:
  /// The scene's registry; a later copy destroys its own object.
  static inline engine::Ref<WrapHolder> instance;

  /// Texture names of the wraps, by wrap number.
  std::vector<std::string> wraps;
  /// The dirt decal laid over a dirty vehicle.
  std::shared_ptr<engine::Texture> dirtTexture;

  static void Describe(engine::ClassBuilder<WrapHolder>& c);
  void OnCreate() override;
};

}  // namespace game
