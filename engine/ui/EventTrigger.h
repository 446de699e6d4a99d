#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {

template <class T>
class ClassBuilder;

/// Designer-bound reactions to the raw pointer events of an element (a hold-to-repeat button's
/// press and release, a strip's drag): each event fires its signal.
class EventTrigger : public Component {
  TARMAC_COMPONENT(EventTrigger)
 public:
  Signal<> onPointerDown;
  Signal<> onPointerUp;
  Signal<> onPointerClick;
  Signal<> onBeginDrag;
  Signal<> onDrag;
  Signal<> onEndDrag;

  static void Describe(ClassBuilder<EventTrigger>& c);

  void OnPointerDown(PointerEventData& /*event*/) override { onPointerDown.Invoke(); }
  void OnPointerUp(PointerEventData& /*event*/) override { onPointerUp.Invoke(); }
  void OnPointerClick(PointerEventData& /*event*/) override { onPointerClick.Invoke(); }
  void OnBeginDrag(PointerEventData& /*event*/) override { onBeginDrag.Invoke(); }
  void OnDrag(PointerEventData& /*event*/) override { onDrag.Invoke(); }
  void OnEndDrag(PointerEventData& /*event*/) override { onEndDrag.Invoke(); }
};

}  // namespace engine
