#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// A marker a driving scene may carry; it holds nothing and nothing reads it.
class Infractions : public engine::Component {
  TARMAC_COMPONENT(Infractions)
 public:
  /// The scene's marker; a later copy destroys its own object.
  static inline engine::Ref<Infractions> instance;

  static void Describe(engine::ClassBuilder<Infractions>& c);
  void OnCreate() override;
};

}  // namespace game
