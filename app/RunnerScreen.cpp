#include "app/RunnerScreen.h"

#include <sstream>

#include "engine/ui/UiDriver.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiScreen.h"

namespace app {
namespace {

using Item = engine::UiScreen::Item;

const char* KindName(Item::Kind kind) {
  switch (kind) {
    case Item::Kind::Button: return "button";
    case Item::Kind::Toggle: return "toggle";
    case Item::Kind::Slider: return "slider";
    case Item::Kind::Dropdown: return "dropdown";
    case Item::Kind::InputField: return "field";
    case Item::Kind::Text: return "text";
  }
  return "text";
}

/// A press at the control's centre goes to the control.
bool Reachable(engine::SceneObject& control) {
  engine::Vector2 centre;
  if (!engine::UiDriver::CentreOf(control, centre)) return false;
  engine::SceneObject* hit = engine::UiInput::Current().Raycast(centre);
  return hit && engine::UiInput::PressTargetOf(hit) == &control;
}

}  // namespace

std::vector<std::string> RunnerScreen::Lines() {
  std::vector<std::string> lines;
  for (const Item& item : engine::UiScreen::Shown()) {
    std::ostringstream line;
    line << KindName(item.kind) << " \"" << item.text << "\"";
    if (item.kind == Item::Kind::Slider || item.kind == Item::Kind::Toggle) line << " " << item.value;
    line << " " << item.path;
    if (item.kind != Item::Kind::Text) {
      if (!item.usable) line << " (disabled)";
      else if (!Reachable(*item.object)) line << " (covered)";
    }
    lines.push_back(line.str());
  }
  return lines;
}

}  // namespace app
