#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rewards/RewardType.h"

namespace game {

/// The spin-wheel screen: one wheel ticket per spin, the spin button held while the strip moves,
/// the slice under the pointer paid in money, tickets or a vehicle unlock, and the ticket
/// counter. Closing it shows the garage's main canvas again.
class WheelSpinManager : public engine::Component {
  TARMAC_COMPONENT(WheelSpinManager)
 public:
  /// The scene's wheel screen; a later copy destroys its own object.
  static inline engine::Ref<WheelSpinManager> instance;

  engine::Ref<engine::Button> spinButton;
  /// Root of the wheel's display, put on the layer "WheelSpin".
  engine::Ref<engine::SceneObject> wheelSpin;
  engine::Ref<engine::Text> ticketsText;
  engine::Ref<engine::SceneObject> mainCanvas;
  /// True from enabling until the first frame after it.
  bool canCheck = false;

  /// Dialog shown when a spin is asked for without a ticket.
  static constexpr int kNoTicketsDialog = 16;
  /// The owned slot a car slice unlocks, whatever its number.
  static constexpr int kCarRewardSlot = 2;
  static constexpr const char* kLayer = "WheelSpin";

  static void Describe(engine::ClassBuilder<WheelSpinManager>& c);
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  /// Spends a ticket and starts a spin; without one, dialog 16.
  void ClickSpin();
  /// Pays one reward of the wheel.
  void RewardPlayer(Whirlo::RewardType rewardType, int reward);
  /// Ends a spin: the particles hide and the spin button works again.
  void SpinCompleted();
  /// "TICKETS: " and the stored ticket count.
  void UpdateUI();
  /// A spin that won nothing: its ticket comes back and the spin ends.
  void RefundSpin();

  /// From the spin button's press until the spin ends.
  bool spinning() const { return spinning_; }

 private:
  /// The screen was closed before the spin ended: its routine stopped with it, and the spin is
  /// paid where the strip stands, so closing cannot draw again.
  void SettleSpin();

  bool spinning_ = false;
  bool paid_ = false;
};

}  // namespace game
