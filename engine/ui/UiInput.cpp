/*
 * Turns queued actions into hook calls on scene objects and into a list of touches. The queueing
 * methods only append; OnInput takes the whole queue once a frame, ages the touches and hands each
 * action in order to its handler. Press, move and release share data_, position_ and down_, which
 * carry the press and drag targets from one to the next. Targets come from a raycast sorted
 * topmost first, and pointer hooks go out through Send. Text and picks go to the EventSystem's
 * selection, so the press that makes it must be handled before them.
 */
#include "engine/ui/UiInput.h"

#include <algorithm>
#include <exception>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

struct Hit {
  SceneObject* object;
  int sortingOrder;
  int sequence;
};

/// Walks a hierarchy in drawing order and collects the raycast targets under the point.
void Collect(SceneObject& o, const Vector2& point, bool inCanvas, int sortingOrder, bool blocks, std::vector<Hit>& out,
             int& sequence) {
  // An inactive object, or a disabled canvas below, cuts off its whole subtree, because the walk
  // returns before reaching the children.
  if (!o.activeSelf()) return;
  if (Canvas* canvas = o.GetComponent<Canvas>()) {
    if (!canvas->enabled()) return;
    // The outermost canvas sets the order; a nested one keeps the inherited order unless it
    // overrides sorting.
    if (!inCanvas || canvas->overrideSorting) sortingOrder = canvas->sortingOrder;
    inCanvas = true;
  }
  // The flag is passed by value, so a group affects this object and its descendants but not its
  // siblings. A group that ignores its parents starts afresh: under a parent that stops blocking,
  // it blocks again if its own flag is set.
  for (CanvasGroup* g : o.GetComponents<CanvasGroup>())
    if (g->enabled()) blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
  if (inCanvas && blocks) {
    for (Graphic* g : o.GetComponents<Graphic>()) {
      if (!g->isActiveAndEnabled() || !g->raycastTarget) continue;
      const RectTransform* rt = o.GetComponent<RectTransform>();
      if (rt && rt->worldRect().Contains(point)) {
        out.push_back({&o, sortingOrder, sequence++});
        // One graphic is enough, so an object with several under the point is listed once.
        break;
      }
    }
  }
  for (std::size_t i = 0; i < o.children().size(); ++i)
    Collect(*o.children()[i], point, inCanvas, sortingOrder, blocks, out, sequence);
}

// Passes over controls that do not drag: for a button inside a scroll list, the press goes to the
// button and the drag to the ScrollRect around it.
SceneObject* DragTargetOf(SceneObject* hit) {
  for (SceneObject* o = hit; o; o = o->parent())
    if (o->GetComponent<ScrollRect>() || o->GetComponent<Slider>() || o->GetComponent<EventTrigger>()) return o;
  return UiInput::PressTargetOf(hit);
}

/// Calls a pointer hook on every enabled component of the target (which may change the
/// hierarchy while it runs).
template <class F>
void Send(const Ref<SceneObject>& target, const char* hook, F&& call) {
  SceneObject* o = target.get();
  if (!o || !o->activeInHierarchy()) return;
  // The list is copied into Refs first, since a hook may add or destroy components while the loop
  // runs; each entry is tested again right before its call.
  std::vector<Ref<Component>> components;
  for (auto& c : o->components()) components.emplace_back(c.get());
  for (auto& ref : components) {
    Component* c = ref.get();
    if (c && c->isActiveAndEnabled()) HookGuard::Run(*c, hook, [&] { call(*c); });
  }
}

}  // namespace

UiInput& UiInput::Current() {
  static UiInput input;
  Engine& engine = Engine::Current();
  // A new engine (even one at the old one's address, which shows as a younger frame count)
  // starts with no pointer and nothing queued.
  if (input.engine_ != &engine || Time::frameCount() < input.lastFrame_) {
    input.queue_.clear();
    input.ForgetPointer();
    input.engine_ = &engine;
  }
  engine.AddSystem(&input);
  return input;
}

// Leaves queue_ alone: after a gap in frames the queued actions still run, while a change of
// engine clears them in Current.
void UiInput::ForgetPointer() {
  // Counting from the current frame lets OnInput in the next frame pass its gap check.
  lastFrame_ = Time::frameCount();
  touches_.clear();
  endNextFrame_.clear();
  data_ = PointerEventData{};
  position_ = Vector2::zero();
  down_ = false;
  eligibleForClick_ = false;
  lastLanded_ = false;
  lastHitName_.clear();
}

void UiInput::PointerDown(const Vector2& position, std::optional<float> value, Ref<SceneObject> aim) {
  queue_.push_back({Kind::Down, position, value, {}, 0, aim});
}

void UiInput::PointerMove(const Vector2& position) { queue_.push_back({Kind::Move, position, std::nullopt, {}, 0, {}}); }

void UiInput::PointerUp() { queue_.push_back({Kind::Up, {}, std::nullopt, {}, 0, {}}); }

void UiInput::FingerDown(int finger, const Vector2& position) {
  if (finger == 0) return PointerDown(position);
  queue_.push_back({Kind::FingerDown, position, std::nullopt, {}, finger, {}});
}

void UiInput::FingerMove(int finger, const Vector2& position) {
  if (finger == 0) return PointerMove(position);
  queue_.push_back({Kind::FingerMove, position, std::nullopt, {}, finger, {}});
}

void UiInput::FingerUp(int finger) {
  if (finger == 0) return PointerUp();
  queue_.push_back({Kind::FingerUp, {}, std::nullopt, {}, finger, {}});
}

void UiInput::EnterText(std::string text) { queue_.push_back({Kind::Text, {}, std::nullopt, std::move(text), 0, {}}); }

void UiInput::PickOption(int option) { queue_.push_back({Kind::Pick, {}, std::nullopt, {}, option, {}}); }

void UiInput::OnInput() {
  // Handlers may queue more (a driver inside a hook): those wait for the next frame.
  // Once joined, the input runs every frame; a gap means another engine ran meanwhile.
  if (Time::frameCount() != lastFrame_ + 1) ForgetPointer();
  lastFrame_ = Time::frameCount();
  std::vector<Action> actions;
  // The swap empties queue_ before any handler runs, so an append from a hook cannot disturb the
  // loop over actions.
  actions.swap(queue_);
  // Has to precede the handlers; after them it would turn a fresh Began into Stationary and wipe
  // this frame's movement.
  AgeTouches();
  for (const Action& a : actions) {
    switch (a.kind) {
      case Kind::Down: HandleDown(a); break;
      case Kind::Move: HandleMove(a.position); break;
      case Kind::Up: HandleUp(); break;
      case Kind::Text: HandleText(a.text); break;
      case Kind::Pick: HandlePick(a.number); break;
      case Kind::FingerDown: TouchBegan(a.number, a.position); break;
      case Kind::FingerMove: TouchMoved(a.number, a.position); break;
      case Kind::FingerUp: TouchEnded(a.number); break;
    }
  }
}

void UiInput::AgeTouches() {
  // A touch that ended last frame could be read during that frame and goes now. With down and up
  // both in frame 10, it reads Began in 10 and Ended in 11, and is gone in 12.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
  for (Touch& t : touches_) {
    const bool ends = std::find(endNextFrame_.begin(), endNextFrame_.end(), t.fingerId) != endNextFrame_.end();
    t.phase = ends ? Touch::Phase::Ended : Touch::Phase::Stationary;
    t.deltaPosition = Vector2::zero();
  }
  endNextFrame_.clear();
}

void UiInput::TouchBegan(int finger, const Vector2& position) {
  // A finger that goes down again replaces its old entry, so an id appears at most once.
  std::erase_if(touches_, [finger](const Touch& t) { return t.fingerId == finger; });
  // A postponed end belongs to the replaced touch; left here, it would end the new one in the next
  // frame.
  std::erase(endNextFrame_, finger);
  touches_.push_back({finger, position, Vector2::zero(), Touch::Phase::Began});
}

void UiInput::TouchMoved(int finger, const Vector2& position) {
  for (Touch& t : touches_) {
    if (t.fingerId != finger || t.phase == Touch::Phase::Ended) continue;
    // Added up, because several moves can arrive in one frame: from x 10 to 14 and then 20 gives
    // 10.
    t.deltaPosition += position - t.position;
    t.position = position;
    // Began is kept, so a touch that goes down and moves in one frame is still seen to begin.
    if (t.phase != Touch::Phase::Began) t.phase = Touch::Phase::Moved;
  }
}

void UiInput::TouchEnded(int finger) {
  for (Touch& t : touches_) {
    if (t.fingerId != finger) continue;
    if (t.phase == Touch::Phase::Began) endNextFrame_.push_back(finger);  // let the game see it begin
    else t.phase = Touch::Phase::Ended;
  }
}

std::vector<SceneObject*> UiInput::RaycastAll(const Vector2& position) const {
  std::vector<Hit> hits;
  int sequence = 0;
  if (!Engine::HasCurrent()) return {};
  Engine& engine = Engine::Current();
  if (Scene* scene = engine.activeScene())
    for (std::size_t i = 0; i < scene->roots().size(); ++i)
      Collect(*scene->roots()[i], position, false, 0, true, hits, sequence);
  // Walked after the active scene with the same counter, so at equal sorting order the persistent
  // objects are on top.
  const Scene& persistent = engine.persistentScene();
  for (std::size_t i = 0; i < persistent.roots().size(); ++i)
    Collect(*persistent.roots()[i], position, false, 0, true, hits, sequence);
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    // Both keys descend: order 0 sequence 5, order 1 sequence 2 and order 0 sequence 7 come out as
    // sequences 2, 7, 5.
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.sequence > b.sequence;
  });
  std::vector<SceneObject*> out;
  out.reserve(hits.size());
  for (const Hit& h : hits) out.push_back(h.object);
  return out;
}

SceneObject* UiInput::Raycast(const Vector2& position) const {
  auto all = RaycastAll(position);
  return all.empty() ? nullptr : all.front();
}

SceneObject* UiInput::PressTargetOf(SceneObject* hit) {
  // Tests only that the component is there, not that it is usable, so a non-interactable button
  // still takes the press instead of letting it through to a parent.
  for (SceneObject* o = hit; o; o = o->parent())
    if (o->GetComponent<Selectable>() || o->GetComponent<EventTrigger>() || o->GetComponent<ScrollRect>()) return o;
  return hit;
}

void UiInput::HandleDown(const Action& a) {
  if (down_) HandleUp();  // one pointer: a new press ends the one before
  down_ = true;
  position_ = a.position;
  TouchBegan(0, a.position);
  data_ = PointerEventData{};
  data_.position = data_.pressPosition = a.position;
  data_.value = a.value;
  SceneObject* hit = Raycast(a.position);
  data_.hitObject = hit;
  SceneObject* press = hit ? PressTargetOf(hit) : nullptr;
  data_.pointerPress = press;
  data_.pointerDrag = hit ? DragTargetOf(hit) : nullptr;
  eligibleForClick_ = press != nullptr;
  SceneObject* aim = a.aim.get();
  // Stored before any hook runs, because a hook may destroy the objects and callers read the
  // result after the frame.
  lastLanded_ = aim && (press == aim || (hit && hit->IsChildOf(*aim)));
  lastHitName_ = hit ? hit->name() : std::string();

  Selectable* control = press ? press->GetComponent<Selectable>() : nullptr;
  EventSystem::SetSelected(control && control->IsUsable() ? press : nullptr);
  Send(data_.pointerPress, "OnPointerDown", [this](Component& c) { c.OnPointerDown(data_); });
  // The exact value counts for the press alone. If it stayed, a slider dragged afterwards would
  // take it again instead of following the pointer.
  data_.value.reset();
}

void UiInput::HandleMove(const Vector2& position) {
  TouchMoved(0, position);
  // Computed before position_ is overwritten, since it is the step from the previous position.
  data_.delta = position - position_;
  position_ = position;
  data_.position = position;
  if (!down_) return;
  data_.hitObject = Raycast(position);
  // Measured from the press point, not from the last move: steps of 4 pixels in one direction
  // start the drag on the third, at 12. A distance of exactly 10 is enough.
  if (!data_.dragging && data_.pointerDrag && (position - data_.pressPosition).magnitude() >= kDragThreshold) {
    data_.dragging = true;
    // When another object takes the drag, the pressed one gets its OnPointerUp now and is dropped,
    // so the release sends it neither a second one nor a click.
    if (data_.pointerDrag.get() != data_.pointerPress.get()) {
      Send(data_.pointerPress, "OnPointerUp", [this](Component& c) { c.OnPointerUp(data_); });
      data_.pointerPress.reset();
      eligibleForClick_ = false;
    }
    Send(data_.pointerDrag, "OnBeginDrag", [this](Component& c) { c.OnBeginDrag(data_); });
  }
  // The move that starts a drag gets here too, so it sends OnBeginDrag and then OnDrag.
  if (data_.dragging && data_.delta != Vector2::zero())
    Send(data_.pointerDrag, "OnDrag", [this](Component& c) { c.OnDrag(data_); });
}

void UiInput::HandleUp() {
  if (!down_) return;
  down_ = false;
  TouchEnded(0);
  data_.delta = Vector2::zero();
  // A release has no position of its own and happens where the pointer was last. The raycast is
  // repeated because the scene may have changed since then.
  SceneObject* hit = Raycast(position_);
  data_.hitObject = hit;
  Send(data_.pointerPress, "OnPointerUp", [this](Component& c) { c.OnPointerUp(data_); });
  SceneObject* press = data_.pointerPress.get();
  // The release may hit a different child, as long as it routes to the same object. A drag that
  // stayed on the pressed object does not prevent the click.
  if (press && eligibleForClick_ && hit && PressTargetOf(hit) == press)
    Send(data_.pointerPress, "OnPointerClick", [this](Component& c) { c.OnPointerClick(data_); });
  eligibleForClick_ = false;
  if (data_.dragging) {
    // Comes after any click, and dragging is still true while the hook runs.
    Send(data_.pointerDrag, "OnEndDrag", [this](Component& c) { c.OnEndDrag(data_); });
    data_.dragging = false;
  }
}

void UiInput::HandleText(const std::string& text) {
  SceneObject* selected = EventSystem::currentSelectedGameObject();
  InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
  // Text is not kept for later: without a focused field it is logged and dropped.
  if (!field || !field->isFocused()) {
    Log::Warning("Typed text \"" + text + "\" has no focused input field to go to");
    return;
  }
  HookGuard::Run(*field, "EndEdit", [&] { field->EndEditByUser(text); });
}

void UiInput::HandlePick(int option) {
  SceneObject* selected = EventSystem::currentSelectedGameObject();
  Dropdown* dropdown = selected ? selected->GetComponent<Dropdown>() : nullptr;
  // Relies on the selection made when the dropdown was pressed. If another press has moved or
  // cleared it since, the pick is logged and dropped.
  if (!dropdown || !dropdown->expanded()) {
    Log::Warning("The pick of option " + std::to_string(option) + " has no open dropdown to go to");
    return;
  }
  HookGuard::Run(*dropdown, "PickOption", [&] { dropdown->PickOption(option); });
}

}  // namespace engine
