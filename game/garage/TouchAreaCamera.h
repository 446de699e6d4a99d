#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace game {

/// The invisible area behind the garage controls: only a drag that begins here may turn the
/// orbit camera, so drags on buttons, strips and sliders do not.
class TouchAreaCamera : public engine::Component {
  TARMAC_COMPONENT(TouchAreaCamera)
 public:
  static void Describe(engine::ClassBuilder<TouchAreaCamera>& c);
  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
};

}  // namespace game
