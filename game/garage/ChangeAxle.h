#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/vehicles/Suspension.h"

namespace game {

class FrontRearButtons;
class VehicleBuilder;

/// The axle choice of the drivetrain screen: browses the axle types that the shown vehicle's
/// Suspension offers for its front or rear axle, sets the browsed type on it, shows the type's
/// name and price and installs it for money or gold. An index shown for the first time gets its
/// default tuning values; browsing never changes the installed index or its values.
class ChangeAxle : public engine::Component {
  TARMAC_COMPONENT(ChangeAxle)
 public:
  /// Of the vehicle shown (child 0 of `vehicleParent`), taken when enabled.
  engine::Ref<VehicleBuilder> vehicleBuilder;
  engine::Ref<Suspension> suspension;
  /// The front/rear switch; its buttons are hidden for vehicles with a single suspension.
  engine::Ref<FrontRearButtons> frontRearButtons;
  engine::Ref<engine::Transform> vehicleParent;
  /// Money price per axle index.
  std::vector<int> frontAxlePrices, rearAxlePrices;
  /// The price texts sit in boxes, their parents.
  engine::Ref<engine::Text> textTitle, textPriceMoney, textPriceGold;
  engine::Ref<engine::SceneObject> leftArrow, rightArrow;
  /// Browsed index per axle.
  int activeFront = 0, activeRear = 0;
  bool activeFrontView = true;
  /// The first frame after enabling draws the screen.
  bool canRefresh = false;

  static void Describe(engine::ClassBuilder<ChangeAxle>& c);
  void OnEnable() override;
  void OnFrame() override;

  void ClickFront();
  void ClickRear();
  /// The shown axle's previous type, from the first to the last.
  void ClickPrevious();
  /// The shown axle's next type, from the last back to the first.
  void ClickNext();
  void ClickInstallMoney();
  void ClickInstallGold();

  /// Sets type `active` of that axle's list on the vehicle and shows its name and price.
  void ShowSuspension(int active, bool front);
  /// Stores the four default tuning values of the browsed index of the shown axle, once.
  void InstallSuspensionData();
  /// "OWNED" for an owned index, else the money and gold prices.
  void ShowPrice(bool front);
  /// Shows the price boxes, the front/rear buttons and the arrows.
  void ShowMultipleSuspensions();
  /// Titles a single-suspension vehicle by its kind and hides what a choice needs.
  void NoMultipleSuspensions();
  /// How the screen titles an axle type: SOLID, SOLID MASTER, INDEPENDENT, CHAMPION, IBEAM.
  static std::string TypeTitle(Suspension::SuspensionType type);

 private:
  /// The axle types the vehicle offers for that axle (none without a vehicle).
  int TypeCount(bool front) const;
  /// The browsed index of the shown axle.
  int& Browsed() { return activeFrontView ? activeFront : activeRear; }
  /// The money price of index `i` of that axle (0, with a log line, when none is set).
  int Price(bool front, int i) const;
  void Install(bool gold);
  /// The six objects a choice needs: price boxes, front/rear buttons, arrows.
  void ShowChoice(bool shown);
  /// Takes the builder and suspension of the panel's vehicle where they are not set (or went
  /// with a rebuilt vehicle); the ones it has stay.
  void TakeMissingVehicleParts();
};

}  // namespace game
