#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// Sits on a result screen's "double the reward" button and hides it (deactivates its object)
/// when the offer cannot be made: no rewarded video ready or a track's practice drive (checked
/// at each enabling), or the remote settings switch the offer off (checked before the first
/// frame), or a doubling video was watched. Nothing here shows it again; its screen's next
/// enabling runs the checks again.
class HideDoubleMoneyButton : public engine::Component {
  TARMAC_COMPONENT(HideDoubleMoneyButton)
 public:
  /// `GamePlayData.mode` of a track's practice drive.
  static constexpr int kPracticeMode = 2;

  static void Describe(engine::ClassBuilder<HideDoubleMoneyButton>& c);
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  /// Hides the button (a handler for the designers).
  void Hide();
  /// Whether a result screen may offer to double its reward now: a video is ready, the remote
  /// settings offer doubling and the drive is no track practice.
  static bool Offered();
  /// "RewardDoubled": the reward was doubled, so the offer is gone.
  void RewardDoubled();
};

}  // namespace game
