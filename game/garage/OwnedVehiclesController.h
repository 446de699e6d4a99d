#pragma once
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Button.h"
#include "game/garage/MoveGarageCamera.h"
#include "game/garage/PivotViewRig.h"

namespace game {

class VehicleBuilder;

/// The showroom on the garage's main panel: every owned vehicle in a row (child i = slot i),
/// the shown one with a few neighbours, previous and next with a camera glide between them, the
/// scenery following along x, `Data.selectedVehicle` kept equal to the shown slot with
/// "RefreshVehiclesUI" after each change, and a paid wash for a dirty vehicle.
class OwnedVehiclesController : public engine::Component {
  TARMAC_COMPONENT(OwnedVehiclesController)
 public:
  /// The scene's showroom; a later copy destroys its own object.
  static inline engine::Ref<OwnedVehiclesController> instance;

  engine::Ref<PivotViewRig> uoc;
  engine::Ref<MoveGarageCamera> moveGarageCamera;
  /// Parent of the row.
  engine::Ref<engine::Transform> vehiclesParent;
  /// Position and rotation of slot 0; its marker mesh is hidden.
  engine::Ref<engine::Transform> spawningPosition;
  /// Spacing of the row along x.
  float spawnDistance = 10.0f;
  /// Slot of the shown vehicle.
  int active = 0;
  /// Vehicles shown at once; below 2 every vehicle stands at the spawn point.
  int visibleVehicles = 2;
  /// Scenery that follows the shown vehicle along x.
  engine::Ref<engine::SceneObject> environment;
  engine::Ref<engine::SceneObject> previousButton;
  engine::Ref<engine::SceneObject> nextButton;
  /// Wash offer; its child text shows the price.
  engine::Ref<engine::Button> washButton;
  int washPrice = 250;
  engine::Ref<engine::SceneObject> toggleLightsButton;
  bool restrictRigidbody = true;
  engine::Vector3 previousPosition;
  /// True after next, false after previous.
  bool directionLeft = false;
  /// Browsing allowed; false while a camera glide runs.
  bool canListVehicles = true;
  /// Set when first disabled; later enables refresh the view.
  bool started = false;

  static void Describe(engine::ClassBuilder<OwnedVehiclesController>& c);
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void PreviousVehicle();
  void NextVehicle();
  /// Washes the shown vehicle for `washPrice`; too little money opens the not-enough dialog.
  void ClickWashCar();
  void ClickToggleLights();
  void ShowUI();
  void HideUI();
  void ShowWashButton();
  void ShowToggleLightsButton();
  void ShowLightsWashButton();
  /// Shows slot `active` with its neighbours, glides the camera to it and tells the screens.
  void RefreshView();

 private:
  void GetPositions();
  /// Builds the row from the records; a record without a template keeps an inactive
  /// placeholder so child i stays slot i.
  void GetVehicles();
  /// The start sequence shared by the first frame and later enables.
  void Show();
  VehicleBuilder* ShownBuilder() const;
  int RowSize() const;

  /// Stand-ins for slots whose template is missing; never shown.
  std::vector<engine::Ref<engine::SceneObject>> placeholders_;
};

}  // namespace game
