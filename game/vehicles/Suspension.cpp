/*
 * Fills a vehicle's axle, spring, wheel, tyre and rim values from its record in the save store,
 * and dresses the spare wheel with the rear ones. OnStart, Refresh and RefreshMultiplayer all go
 * through Load, which picks one of three sources by two flags. SavedLoad is the base: it finds the
 * slot, reads the values and limits the wheel sizes through WheelOptionRange; WorkingCopyLoad lays
 * the unsaved rim and tyre choice over it. The range and axle helpers rely on `index`, which a
 * load sets.
 */
#include "game/vehicles/Suspension.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/EventManager.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/vehicles/TempCustomize.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Suspension, engine::Component)

void Suspension::Describe(engine::ClassBuilder<Suspension>& c) {
  using S = Suspension;
  // The strings are the content keys. Members for current values, such as travelFront or
  // rimSizeRear, are bound beside their limits: SavedLoad leaves the content value in them when
  // the object has no slot and overwrites it for an owned one.
  c.Field("isATV", &S::isATV)
      .Field("isCrawler", &S::isCrawler)
      .Field("isSxs", &S::isSxs)
      .Field("isSemiTruck", &S::isSemiTruck)
      .Field("isCar", &S::isCar)
      .Field("hasTwoRearAxles", &S::hasTwoRearAxles)
      .Field("multipleSuspensions", &S::multipleSuspensions)
      .Field("frontSuspensions", &S::frontSuspensions)
      .Field("rearSuspensions", &S::rearSuspensions)
      .Field("suspensionFront", &S::suspensionFront)
      .Field("suspensionRear", &S::suspensionRear)
      .Field("shockSizeFrontDefault", &S::shockSizeFrontDefault)
      .Field("shockSizeFrontMin", &S::shockSizeFrontMin)
      .Field("shockSizeFrontMax", &S::shockSizeFrontMax)
      .Field("shockSizeRearDefault", &S::shockSizeRearDefault)
      .Field("shockSizeRearMin", &S::shockSizeRearMin)
      .Field("shockSizeRearMax", &S::shockSizeRearMax)
      .Field("solidAxleFront", &S::solidAxleFront)
      .Field("solidAxleRear", &S::solidAxleRear)
      .Field("axleFrontWidth", &S::axleFrontWidth)
      .Field("axleRearWidth", &S::axleRearWidth)
      .Field("axleFrontWidthMin", &S::axleFrontWidthMin)
      .Field("axleRearWidthMin", &S::axleRearWidthMin)
      .Field("axleFrontWidthMax", &S::axleFrontWidthMax)
      .Field("axleRearWidthMax", &S::axleRearWidthMax)
      .Field("wheelWidthFront", &S::wheelWidthFront)
      .Field("wheelWidthFrontDefault", &S::wheelWidthFrontDefault)
      .Field("wheelRadiusFront", &S::wheelRadiusFront)
      .Field("wheelRadiusFrontDefault", &S::wheelRadiusFrontDefault)
      .Field("rimSizeFront", &S::rimSizeFront)
      .Field("rimSizeFrontDefault", &S::rimSizeFrontDefault)
      .Field("wheelWidthFrontMin", &S::wheelWidthFrontMin)
      .Field("wheelWidthFrontMax", &S::wheelWidthFrontMax)
      .Field("wheelRadiusFrontMin", &S::wheelRadiusFrontMin)
      .Field("wheelRadiusFrontMax", &S::wheelRadiusFrontMax)
      .Field("rimSizeFrontMin", &S::rimSizeFrontMin)
      .Field("rimSizeFrontMax", &S::rimSizeFrontMax)
      .Field("wheelWidthRear", &S::wheelWidthRear)
      .Field("wheelWidthRearDefault", &S::wheelWidthRearDefault)
      .Field("wheelRadiusRear", &S::wheelRadiusRear)
      .Field("wheelRadiusRearDefault", &S::wheelRadiusRearDefault)
      .Field("rimSizeRear", &S::rimSizeRear)
      .Field("rimSizeRearDefault", &S::rimSizeRearDefault)
      .Field("wheelWidthRearMin", &S::wheelWidthRearMin)
      .Field("wheelWidthRearMax", &S::wheelWidthRearMax)
      .Field("wheelRadiusRearMin", &S::wheelRadiusRearMin)
      .Field("wheelRadiusRearMax", &S::wheelRadiusRearMax)
      .Field("rimSizeRearMin", &S::rimSizeRearMin)
      .Field("rimSizeRearMax", &S::rimSizeRearMax)
      .Field("dampingFront", &S::dampingFront)
      .Field("dampingRear", &S::dampingRear)
      .Field("dampingFrontDefault", &S::dampingFrontDefault)
      .Field("dampingRearDefault", &S::dampingRearDefault)
      .Field("dampingUpgradePomak", &S::dampingUpgradePomak)
      .Field("springForceFront", &S::springForceFront)
      .Field("springForceRear", &S::springForceRear)
      .Field("springForceFrontDefault", &S::springForceFrontDefault)
      .Field("springForceRearDefault", &S::springForceRearDefault)
      .Field("springForceFrontMax", &S::springForceFrontMax)
      .Field("springForceRearMax", &S::springForceRearMax)
      .Field("travelFront", &S::travelFront)
      .Field("travelRear", &S::travelRear)
      .Field("travelFrontDefault", &S::travelFrontDefault)
      .Field("travelRearDefault", &S::travelRearDefault)
      .Field("travelFrontMin", &S::travelFrontMin)
      .Field("travelRearMin", &S::travelRearMin)
      .Field("travelFrontMax", &S::travelFrontMax)
      .Field("travelRearMax", &S::travelRearMax)
      .Field("camberFront", &S::camberFront)
      .Field("camberRear", &S::camberRear)
      .Field("camberFrontDefault", &S::camberFrontDefault)
      .Field("camberRearDefault", &S::camberRearDefault)
      .Field("camberFrontMin", &S::camberFrontMin)
      .Field("camberFrontMax", &S::camberFrontMax)
      .Field("camberRearMin", &S::camberRearMin)
      .Field("camberRearMax", &S::camberRearMax)
      .Field("startRimSize", &S::startRimSize)
      .Field("frontWheelTire", &S::frontWheelTire)
      .Field("frontWheelRim", &S::frontWheelRim)
      .Field("rearWheelTire", &S::rearWheelTire)
      .Field("rearWheelRim", &S::rearWheelRim)
      .Method("HideAllTiresRims", &S::HideAllTiresRims);
}

// Builds the store key of one axle's value: front, axle 2 and "_Travel" give "FrontAxle2_Travel".
// As the axle number is part of the key, each axle keeps its own settings when another is fitted.
std::string Suspension::AxleValueName(bool front, int axle, std::string_view suffix) {
  return std::string(front ? "FrontAxle" : "RearAxle") + std::to_string(axle) + std::string(suffix);
}

void Suspension::OnStart() { Load(); }

void Suspension::Refresh(bool temp, int, int) {
  // Stays set after the call, so a later Load uses the same source until the flag is changed.
  tempAxle = temp;
  Load();
  EventManager::Trigger("RefreshRear");
}

void Suspension::RefreshMultiplayer(const MultiplayerDataSuspension& given) {
  data = given;
  // Raised for this one load only. Load looks at tempAxle first, so the race source is used just
  // when that is false.
  refreshMultiplayer = true;
  Load();
  refreshMultiplayer = false;
}

void Suspension::Load() {
  if (tempAxle)
    WorkingCopyLoad();
  else if (refreshMultiplayer)
    RaceLoad();
  else
    SavedLoad();
  freshStart = false;
}

// Treats a stored 0 as not set yet: the fallback is written to the store and read back, so the
// result is what the store holds. With a fallback of 0.3, a key at 0 returns 0.3 and is 0.3 from
// then on. Loading can therefore write to the save, and `index` must name a real slot.
float Suspension::AxleFloatOrDefault(const std::string& name, float fallback) const {
  float value = SaveSystem::OwnedVehicleGetCustomization(index, name, true);
  if (value == 0.0f) {
    SaveSystem::OwnedVehicleSetCustomization(index, name, fallback);
    value = SaveSystem::OwnedVehicleGetCustomization(index, name, true);
  }
  return value;
}

void Suspension::SavedLoad() {
  index = Helper::GetIndex(gameObject().name());
  if (index < 0) {
    // A negative index means the object's name gives no slot, so the store is not touched. Damping
    // and camber take their defaults, and the other values stay as they are.
    dampingFront = dampingFrontDefault;
    dampingRear = dampingRearDefault;
    camberFront = camberFrontDefault;
    camberRear = camberRearDefault;
    return;
  }
  const int a = SaveSystem::OwnedVehicleGetCustomization(index, "FrontAxle");
  const int b = SaveSystem::OwnedVehicleGetCustomization(index, "RearAxle");
  auto getFloat = [this](bool front, int axle, std::string_view suffix) {
    return SaveSystem::OwnedVehicleGetCustomization(index, AxleValueName(front, axle, suffix), true);
  };
  auto getInt = [this](bool front, int axle, std::string_view suffix) {
    return SaveSystem::OwnedVehicleGetCustomization(index, AxleValueName(front, axle, suffix));
  };
  axleFrontWidth = getFloat(true, a, "_AxisWidth");
  axleRearWidth = getFloat(false, b, "_AxisWidth");
  // Spring force and travel are stored as full values, so a key at 0 takes the default here,
  // unlike the widths above, which are taken as stored.
  springForceFront = AxleFloatOrDefault(AxleValueName(true, a, "_SpringForce"), springForceFrontDefault);
  springForceRear = AxleFloatOrDefault(AxleValueName(false, b, "_SpringForce"), springForceRearDefault);
  travelFront = AxleFloatOrDefault(AxleValueName(true, a, "_Travel"), travelFrontDefault);
  travelRear = AxleFloatOrDefault(AxleValueName(false, b, "_Travel"), travelRearDefault);
  // Damping and camber are stored as whole steps away from the default, so 0 means stock and needs
  // no fallback: a default of 2 with -3 stored gives -1.
  dampingFront = dampingFrontDefault + getInt(true, a, "_Damping");
  dampingRear = dampingRearDefault + getInt(false, b, "_Damping");
  camberFront = camberFrontDefault + getInt(true, a, "_Camber");
  camberRear = camberRearDefault + getInt(false, b, "_Camber");
  rimSizeFront = SaveSystem::OwnedVehicleGetCustomization(index, "FrontRimsSize");
  rimSizeRear = SaveSystem::OwnedVehicleGetCustomization(index, "RearRimsSize");
  wheelWidthFront = SaveSystem::OwnedVehicleGetCustomization(index, "FrontWheelsWidth", true);
  wheelWidthRear = SaveSystem::OwnedVehicleGetCustomization(index, "RearWheelsWidth", true);
  wheelRadiusFront = SaveSystem::OwnedVehicleGetCustomization(index, "FrontWheelsRadius", true);
  wheelRadiusRear = SaveSystem::OwnedVehicleGetCustomization(index, "RearWheelsRadius", true);
  // A value stored past the reach of the bought stage is read as that reach.
  for (const bool front : {true, false}) {
    // The stage is read for each end, as front and rear wheels have separate stages. The
    // references below name the front or rear members, so the limits are written straight into
    // them.
    const int stage = WheelStage(index, front);
    float& width = front ? wheelWidthFront : wheelWidthRear;
    float& radius = front ? wheelRadiusFront : wheelRadiusRear;
    int& rims = front ? rimSizeFront : rimSizeRear;
    // Only the members are lowered, the stored numbers stay: with a reach of 0.4, a width of 0.5
    // becomes 0.4 and one of 0.3 is kept.
    width = std::min(width, WheelOptionRange(kWheelWidth, front, stage).reach);
    radius = std::min(radius, WheelOptionRange(kWheelRadius, front, stage).reach);
    rims = std::min(rims, Helper::TruncToInt(WheelOptionRange(kRimSize, front, stage).reach));
  }
  frontWheelTire = SaveSystem::OwnedVehicleGetCustomization(index, "FrontTires");
  rearWheelTire = SaveSystem::OwnedVehicleGetCustomization(index, "RearTires");
  frontWheelRim = SaveSystem::OwnedVehicleGetCustomization(index, "FrontRims");
  rearWheelRim = SaveSystem::OwnedVehicleGetCustomization(index, "RearRims");
}

// Works out how far one wheel setting may go at a stage: max is the configured limit, min comes
// from a helper, and reach is computed from both, so it has to come last. The helpers get this
// component's `index`, not a slot from the caller, so a load must have set it.
Suspension::WheelRange Suspension::WheelOptionRange(int option, bool front, int stage, int maxStages) const {
  WheelRange range;
  if (option == kRimSize) {
    const int byDefault = front ? rimSizeFrontDefault : rimSizeRearDefault;
    range.max = static_cast<float>(front ? rimSizeFrontMax : rimSizeRearMax);
    // The rim minimum is worked out from the default and the maximum, while width and radius below
    // pass their configured lower limit instead.
    range.min = static_cast<float>(Helper::CalculateRimSizeMin(index, static_cast<float>(byDefault), range.max, stage, maxStages));
    range.wholeNumbers = true;
  } else {
    const bool width = option == kWheelWidth;
    const float byDefault = width ? (front ? wheelWidthFrontDefault : wheelWidthRearDefault)
                                  : (front ? wheelRadiusFrontDefault : wheelRadiusRearDefault);
    const float lower = width ? (front ? wheelWidthFrontMin : wheelWidthRearMin) : (front ? wheelRadiusFrontMin : wheelRadiusRearMin);
    range.max = width ? (front ? wheelWidthFrontMax : wheelWidthRearMax) : (front ? wheelRadiusFrontMax : wheelRadiusRearMax);
    range.min = Helper::CalculateMinSize(index, byDefault, lower, stage, maxStages);
  }
  range.reach = Helper::CalculateMaxStageValue(index, range.min, range.max, stage, maxStages);
  return range;
}

int Suspension::WheelStage(int slot, bool front) {
  return SaveSystem::OwnedVehicleCustomStageGet(slot, front ? "FrontWheels" : "RearWheels");
}

void Suspension::WorkingCopyLoad() {
  // The saved values come first because the working copy replaces just the four rim and tyre
  // numbers; axles, springs and sizes are still the saved ones.
  SavedLoad();
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp || !temp->modified) return;
  frontWheelRim = temp->frontRims;
  rearWheelRim = temp->rearRims;
  frontWheelTire = temp->frontTires;
  rearWheelTire = temp->rearTires;
}

void Suspension::RaceLoad() {
  index = Helper::GetIndex(gameObject().name());
  // The race record carries no axle values yet: the slot's axle items are read and nothing moves.
  SaveSystem::OwnedVehicleGetCustomization(index, "FrontAxle");
  SaveSystem::OwnedVehicleGetCustomization(index, "RearAxle");
}

void Suspension::SetSpareWheel(engine::Transform* wheel, int tire, int rim) {
  // A negative number keeps the current rear choice. Both are recorded before the wheel is
  // checked, so they count even when there is no wheel to dress.
  if (tire >= 0) rearWheelTire = tire;
  if (rim >= 0) rearWheelRim = rim;
  if (!wheel) {
    engine::Log::Warning("Suspension: no spare wheel to size");
    return;
  }
  engine::SceneObject* root = &wheel->gameObject();
  // Parts are found by name: rim 3 is the child "Tuba-3", tyre 5 is "Tire-5". A part that is not
  // found is skipped, and the other is still set up.
  engine::SceneObject* rimObject = Helper::GetChild(root, "Tuba-" + std::to_string(rearWheelRim));
  engine::SceneObject* tireObject = Helper::GetChild(root, "Tire-" + std::to_string(rearWheelTire));
  if (engine::SceneObject* inner = Helper::GetChild(root, "UnutarGume")) inner->SetActive(false);
  if (rimObject) rimObject->SetActive(true);
  if (tireObject) {
    tireObject->SetActive(true);
    if (auto* skinned = tireObject->GetComponent<engine::SkinnedMeshRenderer>())
      skinned->SetBlendShapeWeight(0, static_cast<float>(rimSizeRear));
  }
  if (rimObject) {
    // The tyre's shape weight uses the size as it is, the rim a hundredth of it: size 20 on a
    // start scale of 1, 1, 1 gives 1, 0.8, 0.8, so a larger number makes a smaller rim. Starting
    // from startRimSize and not from the present scale keeps repeated calls from adding up.
    const float s = static_cast<float>(rimSizeRear) / 100.0f;
    rimObject->transform().SetLocalScale({startRimSize.x, startRimSize.y - s, startRimSize.z - s});
  }
}

void Suspension::SetPower(int, float, float, int) {}
void Suspension::SetGrip(int, float, float, int) {}
void Suspension::SetBrakes(int, float, float, int) {}
void Suspension::SetupTracks(float, const std::vector<std::shared_ptr<engine::Material>>&,
                             const std::vector<engine::Ref<engine::SceneObject>>&) {}
void Suspension::SetRimSizeTemp(int, int, int, int) {}
void Suspension::HideAllTiresRims() {}

}  // namespace game
