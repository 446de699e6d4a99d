#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

/// "Wait 2 s of real time, then load": how the mode and level panels and the driving scenes'
/// dialogs leave for another scene. The wait runs in real time, so a dialog that holds the game
/// does not stretch it, and it belongs to the component that starts it. Once a load is on its
/// way it stays pending, so a second click cannot start another one.
class DelayedLoad {
 public:
  /// Real seconds between the click and the load.
  static constexpr float kSeconds = 2.0f;

  /// A load is on its way.
  bool pending() const { return pending_; }
  /// True, after logging `refusal`, while a load is on its way: the caller ignores the click.
  bool Refuse(std::string_view refusal) const;
  /// Marks a load as on its way and runs `load` on `owner` after the wait.
  void Begin(engine::Component& owner, std::function<void()> load);
  /// Gives up the pending load (there was nothing to load), so a later click may try again.
  void Drop() { pending_ = false; }

 private:
  static engine::Routine After(std::function<void()> load);
  bool pending_ = false;
};

}  // namespace game
