/*
 * Describes the current interface and a car's look as plain text. Lines walks what UiScreen
 * reports as shown and marks controls that a tap would not operate, using UiDriver for reach and
 * the save for locked levels. CoverOf names the object in the way of a control, Strips reads the
 * customise screen and Wears reads a vehicle's active parts. Nothing is cached, so each call reads
 * the scene as it is at that moment.
 */
#include "app/RunnerScreen.h"

#include <sstream>

#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiScreen.h"
#include "game/core/GamePlayData.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/driving/LevelUIController.h"
#include "game/garage/CustomizeController.h"
#include "game/vehicles/VehicleBuilder.h"

namespace app {
namespace {

using Item = engine::UiScreen::Item;

// The switch has no default, so compilers that check enum switches can point out a new kind. The
// return after it covers values outside the list.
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

/// The number of the first shown object of a variant list, -1 when none is shown.
int ShownVariant(const std::vector<engine::Ref<engine::SceneObject>>& variants) {
  // Empty references are skipped but still counted, so the result is the position in the list.
  for (std::size_t n = 0; n < variants.size(); ++n)
    if (variants[n] && variants[n]->activeSelf()) return static_cast<int>(n);
  return -1;
}

/// A level button of a level-select page whose level is locked in the city chosen: a tap on it
/// does nothing.
bool LockedLevel(const engine::SceneObject& control) {
  const engine::SceneObject* page = control.parent();
  if (!page || !page->GetComponent<game::LevelUIController>()) return false;
  // The button shows levels from 1 while the save counts from 0: label "3" asks about level 2.
  const int shown = game::Helper::StringToInt(engine::UiScreen::LabelOf(control));
  return !game::SaveSystem::IsLevelUnlocked(shown - 1, game::GamePlayData::terrain);
}

}  // namespace

std::vector<std::string> RunnerScreen::Lines() {
  std::vector<std::string> lines;
  for (const Item& item : engine::UiScreen::Shown()) {
    std::ostringstream line;
    line << KindName(item.kind) << " \"" << item.text << "\"";
    for (std::size_t i = 0; i < item.texts.size(); ++i) line << (i == 0 ? " [" : ", ") << item.texts[i];
    if (!item.texts.empty()) line << "]";
    if (item.kind == Item::Kind::Slider || item.kind == Item::Kind::Toggle) line << " " << item.value;
    line << " " << item.path;
    // Plain texts get no mark. For controls the first match wins, so a disabled button that is
    // also covered reads "(disabled)", and the lock is looked up only for a button that a tap
    // reaches.
    if (item.kind != Item::Kind::Text) {
      if (!item.usable) line << " (disabled)";
      else if (!engine::UiDriver::Reaches(*item.object)) line << " (covered)";
      else if (item.kind == Item::Kind::Button && LockedLevel(*item.object)) line << " (locked)";
    }
    lines.push_back(line.str());
  }
  return lines;
}

// An empty result has several meanings: the control is hidden, has no centre, is reached by the
// tap, or nothing is hit. It is therefore no proof that a tap works.
std::string RunnerScreen::CoverOf(engine::SceneObject& control) {
  engine::Vector2 centre;
  if (!control.activeInHierarchy() || !engine::UiDriver::CentreOf(control, centre)) return "";
  engine::SceneObject* hit = engine::UiInput::Current().Raycast(centre);
  // A hit on a child, such as the label drawn on a button, counts as reaching the control.
  if (!hit || hit == &control || hit->IsChildOf(control)) return "";
  return engine::UiScreen::PathOf(*engine::UiInput::PressTargetOf(hit));
}

std::vector<std::string> RunnerScreen::Strips() {
  std::vector<std::string> lines;
  const game::CustomizeController* screen = game::CustomizeController::instance.get();
  if (!screen || !screen->gameObject().activeInHierarchy()) return lines;
  const bool groups = screen->selectedMenu == game::CustomizeController::kBodyMenu ||
                      screen->selectedMenu == game::CustomizeController::kInteriorMenu;
  // A missing, hidden or empty parent adds no line, so the result may hold fewer strips than
  // calls.
  const auto strip = [&lines](const engine::Ref<engine::SceneObject>& parent, const engine::Color& highlight) {
    if (!parent || !parent->activeInHierarchy() || parent->childCount() == 0) return;
    std::ostringstream line;
    line << "strip " << engine::UiScreen::PathOf(*parent) << ":";
    for (int i = 0; i < parent->childCount(); ++i) {
      const engine::SceneObject& item = *parent->GetChild(i);
      const std::string label = engine::UiScreen::LabelOf(item);
      // When the label equals the object's name it is printed once; otherwise both appear, as in
      // "Steel $1500".
      const std::string shown = label == item.name() ? label : item.name() + " " + label;
      const auto* image = item.GetComponent<engine::Image>();
      // The highlight is recognised by exact colour equality, so the colour passed in must be the
      // very one the screen paints with.
      const bool lit = image && image->color == highlight;
      line << (i == 0 ? " " : " | ") << (lit ? "[" + shown + "]" : shown);
    }
    lines.push_back(line.str());
  };
  strip(screen->optionParent, groups ? screen->activeOptionColor : screen->activePartColor);
  strip(screen->partParent, screen->activePartColor);
  return lines;
}

// Wheels are judged by the left-hand lists alone. A number of -1 means that no variant is active.
std::string RunnerScreen::Wears(const game::VehicleBuilder& car) {
  std::string look = "wears rims " + std::to_string(ShownVariant(car.frontRimsL)) + "/" +
                     std::to_string(ShownVariant(car.rearRimsL)) + " tyres " +
                     std::to_string(ShownVariant(car.frontTiresL)) + "/" + std::to_string(ShownVariant(car.rearTiresL));
  for (const auto& group : car.bodyMods) {
    if (!group) continue;
    std::string shown = "none";
    for (int n = 0; n < group->childCount(); ++n)
      if (group->GetChild(n)->activeSelf()) {
        // The first active child names the group; "none" stays if there is none.
        shown = group->GetChild(n)->name();
        break;
      }
    look += ", " + group->name() + " " + shown;
  }
  return look;
}

}  // namespace app
