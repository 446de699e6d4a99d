#pragma once
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace tarmac::test {

/// A running engine with a full-screen root canvas (1920 x 1080) to build elements on.
class UiTestScene {
 public:
  UiTestScene() : canvas(MakeCanvas("Canvas", 0)) {}
  ~UiTestScene() {
    engine::EventSystem::SetSelected(nullptr);
    engine::Screen::Reset();
  }

  /// A root canvas with its sorting order.
  engine::SceneObject& MakeCanvas(const std::string& name, int sortingOrder) {
    engine::Screen::Reset();
    engine::SceneObject& o = t.engine().CreateObject(name);
    o.AddComponent<engine::RectTransform>();
    o.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return o;
  }

  /// A child element centred at `position` (from its parent's centre) with an Image on it.
  static engine::SceneObject& Element(engine::SceneObject& parent, const std::string& name,
                                      engine::Vector2 position = {0, 0}, engine::Vector2 size = {100, 100}) {
    engine::SceneObject& o = parent.AddChild(std::make_unique<engine::SceneObject>(name));
    auto& rt = o.AddComponent<engine::RectTransform>();
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    o.AddComponent<engine::Image>();
    return o;
  }

  TestEngine t;  // first: the canvas is built in it
  engine::SceneObject& canvas;
};

}  // namespace tarmac::test
