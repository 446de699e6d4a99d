#pragma once
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"

namespace engine {

class Dropdown;
class InputField;
class Slider;

/// Operates the user interface as a player would, for tests and the runner. Every action aims
/// the pointer at the centre of an object's rectangle and queues it with UiInput, then runs the
/// frames it takes (the queued events are handled in step 3 of the frame), so whatever covers
/// the object, and inactive or non-interactable targets, behave as for a player. Each action
/// answers whether the press landed on the object (the topmost hit is the object or inside it,
/// or the press went to it); the log says why when it did not.
class UiDriver {
 public:
  explicit UiDriver(double frameSeconds = Engine::kDefaultFrame) : frameSeconds_(frameSeconds) {}

  /// Press and release in one frame.
  bool Click(SceneObject& object);
  /// Pointer down on the object; one frame.
  bool Press(SceneObject& object);
  /// Pointer up where it is; one frame.
  void Release();
  /// Press, hold so that `frames` frames run with the pointer down (the press frame included),
  /// then release in the frame after.
  bool Hold(SceneObject& object, int frames);
  /// Down at `from`, moves in equal steps over `frames` frames to `to`, then up in the frame
  /// after; both points are pixel offsets from the object's centre.
  bool Drag(SceneObject& object, const Vector2& from, const Vector2& to, int frames);
  /// Clicks the field and, when that focused it, types `text` and ends the edit (one more frame).
  bool Type(InputField& field, const std::string& text);
  /// Clicks the slider at the point that stands for `value`; the slider takes exactly `value`.
  bool SetSlider(Slider& slider, float value);
  /// Clicks the dropdown and, when its list opened, picks `option` (one more frame).
  bool Choose(Dropdown& dropdown, int option);

  /// The centre of an object's rectangle on the screen; false (and logged) without one.
  static bool CentreOf(const SceneObject& object, Vector2& out);
  /// Whether a press at the object's centre would go to it now (nothing covers it there).
  static bool Reaches(SceneObject& object);

 private:
  /// Queues the press at the object's centre plus `offset`, aimed at it; false without a rectangle.
  bool Down(SceneObject& object, const Vector2& offset, std::optional<float> value, std::string& name);
  bool Landed(const std::string& name) const;
  void Frame();

  double frameSeconds_;
};

}  // namespace engine
