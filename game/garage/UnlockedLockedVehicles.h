#pragma once
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

/// The bar under the showroom: an owned slot that is still locked shows its unlock price and a
/// buy button, an unlocked one the other bar. It redraws on "RefreshVehiclesUI" and, on the
/// first frame after each enable, dresses the shown vehicle in what is saved for it now.
class UnlockedLockedVehicles : public engine::Component {
  TARMAC_COMPONENT(UnlockedLockedVehicles)
 public:
  /// The scene's bar; a later copy destroys its own object.
  static inline engine::Ref<UnlockedLockedVehicles> instance;

  /// The showroom's row; child i is owned slot i.
  engine::Ref<engine::Transform> vehiclesParent;
  engine::Ref<engine::SceneObject> unlockedBar;
  engine::Ref<engine::SceneObject> lockedBar;
  /// Unlock button of the locked bar; its child text reads "BUY".
  engine::Ref<engine::Button> buyButton;
  /// Unlock price on the locked bar.
  engine::Ref<engine::Text> priceText;
  /// Unlock price in money per owned slot. A slot past the end (one bought in the shop) needs
  /// no unlocking.
  std::vector<int> prices;
  /// Slots that count as unlocked without a purchase.
  std::vector<int> includedVehicles;
  /// Set when enabled; the next frame re-dresses the shown vehicle and clears it.
  bool canUpdate = false;

  static void Describe(engine::ClassBuilder<UnlockedLockedVehicles>& c);
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;

  /// Shows the bar that fits the shown slot (`Data.selectedVehicle`).
  void RefreshUI();
  void ShowUnlocked();
  void ShowLocked();
  /// Pays the shown slot's unlock price and unlocks it; too little money opens the
  /// not-enough-funds dialog.
  void ClickBuy();

  /// Unlocked in the store, listed in `includedVehicles` or past the end of `prices`.
  bool CountsAsUnlocked(int slot) const;
  /// The unlock price of a slot: 0 for a slot past the end of `prices`.
  int PriceOf(int slot) const;

 private:
  /// With no owned vehicle there is nothing to unlock.
  bool NothingOwned() const;
};

}  // namespace game
