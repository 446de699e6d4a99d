#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Touch.h"

namespace engine {

class Engine;

/// The user interface's input: one pointer whose actions are queued and handled in step 3 of
/// the next frame, in order.
///
/// Routing. A hit test finds the topmost raycast-target graphic under the pointer: enabled,
/// on an active object under an enabled canvas, not under a canvas group that stops blocking,
/// its rectangle containing the point. Higher canvas sortingOrder is on top; within one order,
/// what comes later in the hierarchy (later sibling, deeper child, later root) is on top. The
/// press goes from the hit object up to the first object with a control (Selectable),
/// EventTrigger or ScrollRect, or stays on the hit object when there is none; the drag goes up
/// to the first ScrollRect, Slider or EventTrigger, else to the press object. Every enabled
/// component of that object gets the hook (OnPointerDown, ...).
///
/// A press selects the pressed control when it is usable (EventSystem), and clears the
/// selection otherwise, before any hook runs. A release gets OnPointerUp on the pressed object
/// and, when the pointer is still over it and no drag took the press away, OnPointerClick.
/// Moving more than kDragThreshold pixels while pressed starts a drag (OnBeginDrag, OnDrag on
/// each move, OnEndDrag at the release); a drag that goes to another object than the press
/// releases the press without a click.
///
/// Touches. The pointer is finger 0 of the touches that Input reports; other fingers (a
/// pinch) are raw touches that the user interface does not route. A touch that goes down and
/// up within one frame reads Began in that frame and Ended in the next.
class UiInput : public EngineSystem {
 public:
  /// The input of the running engine (joined to its frame loop on first use).
  static UiInput& Current();

  static constexpr float kDragThreshold = 10.0f;

  int order() const override { return 0; }
  void OnInput() override;

  /// Queues the pointer going down at a screen position; `value` is a control value the press
  /// stands for exactly (see PointerEventData::value). With an `aim`, the press reports whether
  /// it landed on that object (see lastPressLanded).
  void PointerDown(const Vector2& position, std::optional<float> value = std::nullopt, Ref<SceneObject> aim = {});
  void PointerMove(const Vector2& position);
  void PointerUp();
  /// Queues a finger going down, moving and going up; finger 0 is the pointer (routed as above).
  void FingerDown(int finger, const Vector2& position);
  void FingerMove(int finger, const Vector2& position);
  void FingerUp(int finger);
  /// The fingers on the screen this frame, in the order they went down.
  const std::vector<Touch>& touches() const { return touches_; }
  /// Queues the end of an edit in the focused input field with this text.
  void EnterText(std::string text);
  /// Queues the pick of an option in the open dropdown that is selected.
  void PickOption(int option);

  /// Every raycast target under a screen position, topmost first.
  std::vector<SceneObject*> RaycastAll(const Vector2& position) const;
  /// The topmost one, or nullptr.
  SceneObject* Raycast(const Vector2& position) const;
  /// The object a press on `hit` goes to.
  static SceneObject* PressTargetOf(SceneObject* hit);

  bool isPointerDown() const { return down_; }
  /// Whether the last aimed press hit its object (or something inside it) or went to it.
  bool lastPressLanded() const { return lastLanded_; }
  /// The name of the object the last press hit ("" for none).
  const std::string& lastPressHitName() const { return lastHitName_; }
  /// The state of the current (or last) press.
  const PointerEventData& pointer() const { return data_; }

 private:
  enum class Kind { Down, Move, Up, Text, Pick, FingerDown, FingerMove, FingerUp };
  struct Action {
    Kind kind;
    Vector2 position;
    std::optional<float> value;
    std::string text;
    int number = 0;  // the option picked, or the finger
    Ref<SceneObject> aim;
  };

  void HandleDown(const Action& a);
  void HandleMove(const Vector2& position);
  void HandleUp();
  void HandleText(const std::string& text);
  void HandlePick(int option);
  /// Begins a frame of touches: ended ones go, the rest stand still until moved.
  void AgeTouches();
  void TouchBegan(int finger, const Vector2& position);
  void TouchMoved(int finger, const Vector2& position);
  void TouchEnded(int finger);
  /// Forgets the pointer and the touches (a new engine, or frames it did not take part in).
  void ForgetPointer();

  std::vector<Action> queue_;
  std::vector<Touch> touches_;
  std::vector<int> endNextFrame_;
  PointerEventData data_;
  Vector2 position_{0.0f, 0.0f};
  bool down_ = false;
  bool eligibleForClick_ = false;
  bool lastLanded_ = false;
  std::string lastHitName_;
  const Engine* engine_ = nullptr;
  std::uint64_t lastFrame_ = 0;
};

}  // namespace engine
