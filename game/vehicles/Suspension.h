#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldCodec.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "game/vehicles/MultiplayerDataSuspension.h"

namespace game {

/// A vehicle's axle, suspension and wheel values: the designers' defaults and ranges of its
/// template and the values of the owned slot shown, loaded per axle from the store before the
/// first frame and at each reload. It drives nothing; the upgrade screens read it, store the
/// player's choices and ask it to reload. Its only side effects are the spring-force and travel
/// defaults it stores on an axle's first load and the event it raises after a reload.
class Suspension : public engine::Component {
  TARMAC_COMPONENT(Suspension)
 public:
  /// Axle types offered by the axle screen; stored and written in content by name.
  enum class SuspensionType { Solid = 0, SolidPro = 1, Independent = 2, Trophy = 3, Ibeam = 4 };

  bool isATV = false, isCrawler = false, isSxs = false, isSemiTruck = false;
  bool isCar = true;
  bool hasTwoRearAxles = false;
  /// The axle screen offers a choice of axle types.
  bool multipleSuspensions = false;
  std::vector<SuspensionType> frontSuspensions, rearSuspensions;
  /// The axle type shown.
  SuspensionType suspensionFront = SuspensionType::Solid;
  SuspensionType suspensionRear = SuspensionType::Solid;
  float shockSizeFrontDefault = 0, shockSizeFrontMin = 0, shockSizeFrontMax = 0;
  float shockSizeRearDefault = 0, shockSizeRearMin = 0, shockSizeRearMax = 0;
  engine::Ref<engine::SceneObject> solidAxleFront, solidAxleRear;
  float axleFrontWidth = 0, axleRearWidth = 0;
  float axleFrontWidthMin = 0, axleRearWidthMin = 0;
  float axleFrontWidthMax = 0.8f, axleRearWidthMax = 0.8f;

  float wheelWidthFront = 0.35f, wheelWidthFrontDefault = 0.35f;
  float wheelRadiusFront = 0.47f, wheelRadiusFrontDefault = 0.47f;
  int rimSizeFront = 15, rimSizeFrontDefault = 15;
  float wheelWidthFrontMin = 0.35f, wheelWidthFrontMax = 0.7f;
  float wheelRadiusFrontMin = 0.47f, wheelRadiusFrontMax = 0.7f;
  int rimSizeFrontMin = 0, rimSizeFrontMax = 70;
  float wheelWidthRear = 0.35f, wheelWidthRearDefault = 0.35f;
  float wheelRadiusRear = 0.47f, wheelRadiusRearDefault = 0.47f;
  int rimSizeRear = 15, rimSizeRearDefault = 15;
  float wheelWidthRearMin = 0.35f, wheelWidthRearMax = 0.7f;
  float wheelRadiusRearMin = 0.47f, wheelRadiusRearMax = 0.7f;
  int rimSizeRearMin = 0, rimSizeRearMax = 70;

  int dampingFront = 0, dampingRear = 0;
  int dampingFrontDefault = 1500, dampingRearDefault = 1500;
  /// Damping step of one upgrade.
  int dampingUpgradePomak = 100;
  float springForceFront = 0, springForceRear = 0;
  float springForceFrontDefault = 25000, springForceRearDefault = 25000;
  float springForceFrontMax = 0, springForceRearMax = 0;
  float travelFront = 0, travelRear = 0;
  float travelFrontDefault = 0.2f, travelRearDefault = 0.2f;
  float travelFrontMin = 0.15f, travelRearMin = 0.15f;
  float travelFrontMax = 0.8f, travelRearMax = 0.8f;
  int camberFront = 0, camberRear = 0;
  int camberFrontDefault = 0, camberRearDefault = 0;
  int camberFrontMin = -9, camberFrontMax = 9, camberRearMin = -9, camberRearMax = 9;
  /// Base scale of a rim object.
  engine::Vector3 startRimSize{1.0f, 1.1f, 1.1f};
  /// Tyre and rim variants (loaded).
  int frontWheelTire = 0, frontWheelRim = 0, rearWheelTire = 0, rearWheelRim = 0;

  /// The slot read from the object's name; -1 until loaded or without a slot.
  int index = -1;
  /// True until the first load ends.
  bool freshStart = true;
  /// The next load takes rims and tyres from the working copy.
  bool tempAxle = false;
  bool refreshMultiplayer = false;
  /// The last race values given.
  MultiplayerDataSuspension data;

  static void Describe(engine::ClassBuilder<Suspension>& c);
  /// The first load.
  void OnStart() override;

  /// Reloads (from the working copy's rims and tyres when `tempAxle`) and raises "RefreshRear".
  /// The two axle numbers change nothing: the stored axle items choose the values.
  void Refresh(bool tempAxle, int tempIndexFront, int tempIndexRear);
  /// Reloads with the race values given.
  void RefreshMultiplayer(const MultiplayerDataSuspension& data);
  /// Sizes a spare wheel: shows rim "Tuba-<rim>" and tyre "Tire-<tyre>" under `wheel`, hides
  /// "UnutarGume", bends the tyre to the rear rim size and shrinks the rim to match. A negative
  /// tyre or rim keeps the one held.
  void SetSpareWheel(engine::Transform* wheel, int rearWheelTire, int rearWheelRim);

  // Offered operations that change nothing.
  void SetPower(int slot, float start, float max, int stages);
  void SetGrip(int slot, float start, float max, int stages);
  void SetBrakes(int slot, float start, float max, int stages);
  void SetupTracks(float radius, const std::vector<std::shared_ptr<engine::Material>>& materials,
                   const std::vector<engine::Ref<engine::SceneObject>>& objects);
  void SetRimSizeTemp(int frontTire, int rearTire, int frontRim, int rearRim);
  void HideAllTiresRims();

  /// The store name of a per-axle value: "FrontAxle" or "RearAxle", the axle number, `suffix`.
  static std::string AxleValueName(bool front, int axle, std::string_view suffix);

  /// The wheel geometry options of an axle, in the order of the wheels tab.
  static constexpr int kWheelWidth = 0, kWheelRadius = 1, kRimSize = 2;
  /// The last bought stage of an axle's wheels.
  static constexpr int kWheelStages = 4;
  /// What a wheel option of one axle may be set to at a bought stage of that axle's wheels: from
  /// `min` up to `reach`; `max` is the last stage's reach, rim sizes are whole numbers.
  struct WheelRange {
    float min = 0.0f, reach = 0.0f, max = 0.0f;
    bool wholeNumbers = false;
  };
  WheelRange WheelOptionRange(int option, bool front, int stage, int maxStages = kWheelStages) const;
  /// The bought stage of the front or rear wheels of owned slot `slot` ("FrontWheels", "RearWheels").
  static int WheelStage(int slot, bool front);

 private:
  /// The working-copy, race or saved load, by the flags.
  void Load();
  void SavedLoad();
  void WorkingCopyLoad();
  void RaceLoad();
  /// A stored per-axle float; 0 is replaced in the store by `fallback` and read back.
  float AxleFloatOrDefault(const std::string& name, float fallback) const;
};

}  // namespace game

template <>
struct engine::EnumText<game::Suspension::SuspensionType> {
  static constexpr bool defined = true;
  static constexpr std::array<std::string_view, 5> names = {"Solid", "SolidPro", "Independent", "Trophy", "Ibeam"};
};
