#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

template <class T>
class ClassBuilder;

/// A choice among option texts. A click opens the list when the dropdown is usable; the player
/// then picks an option (UiInput delivers the pick), which closes it. The value is an index
/// into the options, clamped to them (0 when there are none); onValueChanged fires only when
/// it really changes, from code too. The caption text, when set, shows the chosen option.
class Dropdown : public Selectable {
  TARMAC_COMPONENT(Dropdown)
 public:
  std::vector<std::string> options;
  Ref<Text> captionText;
  Signal<int> onValueChanged;

  static void Describe(ClassBuilder<Dropdown>& c);

  int value() const { return value_; }
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  /// Whether the option list is open.
  bool expanded() const { return expanded_; }
  void Show();
  void Hide() { expanded_ = false; }
  /// The player picks an option of the open list: it closes and the value follows the pick.
  void PickOption(int option);
  /// Writes the chosen option into the caption text.
  void RefreshShownValue();

  void OnCreate() override;
  void OnDisable() override { expanded_ = false; }
  void OnPointerClick(PointerEventData& event) override;

 private:
  int Clamped(int v) const;
  void Set(int value, bool notify);

  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace engine
