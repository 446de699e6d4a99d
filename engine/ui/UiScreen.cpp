/*
 * Flattens the scene graph into a list of what is on screen. Shown walks the active scene's roots
 * and then the persistent scene's, and Walk goes depth first, parent before children, passing down
 * whether a canvas and a control have been met. FindControl searches a freshly built list, so its
 * answer fits the scene at the time of the call. Nothing is kept between calls.
 */
#include "engine/ui/UiScreen.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

using Item = UiScreen::Item;

// A disabled canvas, or an enabled group with alpha 0 or less, makes Walk skip the whole subtree.
// An alpha of 0.01 still counts as shown.
bool Hidden(const SceneObject& o) {
  if (const Canvas* c = o.GetComponent<Canvas>(); c && !c->enabled()) return true;
  for (const CanvasGroup* g : o.GetComponents<CanvasGroup>())
    if (g->enabled() && g->alpha <= 0.0f) return true;
  return false;
}

void CollectTexts(const SceneObject& object, std::vector<std::string>& out) {
  if (!object.activeSelf()) return;
  if (const Text* t = object.GetComponent<Text>(); t && t->enabled() && !t->text.empty()) out.push_back(t->text);
  for (const auto& child : object.children()) CollectTexts(*child, out);
}

/// Visits shown objects in drawing order; `insideControl` tells texts that are labels.
void Walk(SceneObject& o, bool inCanvas, bool insideControl, std::vector<Item>& out) {
  if (!o.activeSelf() || Hidden(o)) return;
  // Stays true for the whole subtree, so a control needs no canvas of its own; objects above the
  // first canvas are walked but not listed.
  inCanvas = inCanvas || o.GetComponent<Canvas>() != nullptr;
  if (inCanvas) {
    Item item;
    item.object = &o;
    bool control = true;
    if (auto* b = o.GetComponent<Button>(); b && b->enabled()) {
      item.kind = Item::Kind::Button;
      item.text = UiScreen::LabelOf(o);
      item.usable = b->IsUsable();
    } else if (auto* t = o.GetComponent<Toggle>(); t && t->enabled()) {
      item.kind = Item::Kind::Toggle;
      item.text = UiScreen::LabelOf(o);
      item.value = t->isOn() ? 1.0f : 0.0f;
      item.usable = t->IsUsable();
    } else if (auto* s = o.GetComponent<Slider>(); s && s->enabled()) {
      item.kind = Item::Kind::Slider;
      item.text = UiScreen::LabelOf(o);
      item.value = s->value();
      item.usable = s->IsUsable();
    } else if (auto* d = o.GetComponent<Dropdown>(); d && d->enabled()) {
      item.kind = Item::Kind::Dropdown;
      // With no options, index 0 fails the test (0 < 0) and the text is empty.
      item.text = d->value() < static_cast<int>(d->options.size()) ? d->options[static_cast<std::size_t>(d->value())] : "";
      item.value = static_cast<float>(d->value());
      item.usable = d->IsUsable();
    } else if (auto* f = o.GetComponent<InputField>(); f && f->enabled()) {
      item.kind = Item::Kind::InputField;
      item.text = f->text();
      item.usable = f->IsUsable();
    } else if (auto* text = o.GetComponent<Text>(); text && text->enabled() && !insideControl && !text->text.empty()) {
      control = false;
      item.kind = Item::Kind::Text;
      item.text = text->text;
    } else {
      // A null object means nothing to list here; the children are still walked below.
      item.object = nullptr;
      control = false;
    }
    if (item.object) {
      if (control) {
        // The label (a dropdown's option, a field's text) is the item's own text; the rest is told with it.
        std::vector<std::string> texts = UiScreen::TextsOf(o);
        // Erases one match only: with texts "5" and "5" and the label "5", the second stays. An
        // empty field text matches nothing, as CollectTexts leaves empty texts out.
        if (auto own = std::find(texts.begin(), texts.end(), item.text); own != texts.end()) texts.erase(own);
        item.texts = std::move(texts);
      }
      item.path = UiScreen::PathOf(o);
      out.push_back(std::move(item));
    }
    // Keeps texts below a control from being listed again on their own; a control nested in a
    // control is still listed.
    insideControl = insideControl || control;
  }
  for (std::size_t i = 0; i < o.children().size(); ++i) Walk(*o.children()[i], inCanvas, insideControl, out);
}

}  // namespace

std::vector<Item> UiScreen::Shown() {
  std::vector<Item> out;
  Engine& engine = Engine::Current();
  if (Scene* scene = engine.activeScene())
    for (std::size_t i = 0; i < scene->roots().size(); ++i) Walk(*scene->roots()[i], false, false, out);
  // Persistent roots come last, so for a label found in both scenes FindControl returns the active
  // scene's control.
  const Scene& persistent = engine.persistentScene();
  for (std::size_t i = 0; i < persistent.roots().size(); ++i) Walk(*persistent.roots()[i], false, false, out);
  return out;
}

SceneObject* UiScreen::FindControl(std::string_view pathOrLabel) {
  for (const Item& item : Shown())
    if (item.kind != Item::Kind::Text && (item.path == pathOrLabel || item.text == pathOrLabel)) return item.object;
  return nullptr;
}

std::string UiScreen::PathOf(const SceneObject& object) {
  std::string path = object.name();
  // Climbs to the root, putting each parent in front: "Play" becomes "Menu/Play", then
  // "Canvas/Menu/Play".
  for (const SceneObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

// Searches in the same order as CollectTexts, the object's own text before its children's, so the
// label equals the first entry of TextsOf.
std::string UiScreen::LabelOf(const SceneObject& object) {
  if (!object.activeSelf()) return "";
  if (const Text* t = object.GetComponent<Text>(); t && t->enabled() && !t->text.empty()) return t->text;
  for (const auto& child : object.children())
    if (std::string label = LabelOf(*child); !label.empty()) return label;
  return "";
}

std::vector<std::string> UiScreen::TextsOf(const SceneObject& object) {
  std::vector<std::string> texts;
  CollectTexts(object, texts);
  return texts;
}

}  // namespace engine
