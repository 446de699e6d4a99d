/*
 * Finds a vehicle's body, rims, windows and body-part groups by name in its scene tree, then
 * dresses them from the saved slot or from the garage's working copy. Enabling runs the search,
 * and the start step sets the slot index and picks the look. Both whole-look methods go through
 * the body parts first, because that pass collects the lights, dirty parts and spare wheel that
 * later steps use. Painting records the body material that wrap, dirt and transparency then work
 * on, so paint comes before them. Tyre numbers are stored before dirt is applied, since dirt finds
 * the tyre materials by them.
 */
#include "game/vehicles/VehicleBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LensFlare.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/core/EventManager.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/vehicles/TempCustomize.h"
#include "game/vehicles/WrapHolder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(VehicleBuilder, engine::Component)

namespace {

// Case-sensitive, so callers either lower the text first, as the fender test does, or rely on the
// exact spelling, as the "bodycolor" material search does.
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Keeps the order of the input, which matters because a position in these lists serves as the rim
// or tyre number.
std::vector<engine::Ref<engine::SceneObject>> Refs(const std::vector<engine::SceneObject*>& objects) {
  return {objects.begin(), objects.end()};
}

/// The material that takes a body part's colour: material 0 with a "_Color" property, else
/// material 1 when there is one with that property.
engine::Material* ColorSlot(const std::vector<std::shared_ptr<engine::Material>>& mats) {
  if (!mats.empty() && mats[0] && mats[0]->HasProperty(engine::Material::kColor)) return mats[0].get();
  // Reached when material 0 is absent, null or without the property; materials from 2 onward are
  // not tried.
  if (mats.size() >= 2 && mats[1] && mats[1]->HasProperty(engine::Material::kColor)) return mats[1].get();
  return nullptr;
}

// Body-part groups whose shown variant takes dirt. Names are compared exactly, including case, so
// a group called "fenders" would not match.
constexpr std::array<std::string_view, 4> kDirtGroups = {"Front_Bumpers", "Rear_Bumpers", "Fenders", "Running_Boards"};

}  // namespace

// The names given here are plain text, separate from the members, so renaming a member in code
// leaves its registered name as it was.
void VehicleBuilder::Describe(engine::ClassBuilder<VehicleBuilder>& c) {
  c.Field("frontTiresL", &VehicleBuilder::frontTiresL)
      .Field("frontTiresR", &VehicleBuilder::frontTiresR)
      .Field("rearTiresL", &VehicleBuilder::rearTiresL)
      .Field("rearTiresR", &VehicleBuilder::rearTiresR)
      .Field("scale", &VehicleBuilder::scale)
      .Field("offset", &VehicleBuilder::offset)
      .Field("invertWraps", &VehicleBuilder::invertWraps)
      .Field("limitMaxWraps", &VehicleBuilder::limitMaxWraps)
      .Field("maxWraps", &VehicleBuilder::maxWraps)
      .Field("wheelSmokes", &VehicleBuilder::wheelSmokes)
      .Field("lowerFlare", &VehicleBuilder::lowerFlare)
      .Field("lightsOn", &VehicleBuilder::lightsOn)
      .Method("LoadCubemap", &VehicleBuilder::LoadCubemap)
      .Method("SetTransparentBody", &VehicleBuilder::SetTransparentBody)
      .Method("SetWindowsTint", &VehicleBuilder::SetWindowsTint)
      .Method("MakeCarDirty", &VehicleBuilder::MakeCarDirty)
      .Method("MakeCarClean", &VehicleBuilder::MakeCarClean)
      .Method("SetFrontRims", &VehicleBuilder::SetFrontRims)
      .Method("SetRearRims", &VehicleBuilder::SetRearRims)
      .Method("SetFrontTires", &VehicleBuilder::SetFrontTires)
      .Method("SetRearTires", &VehicleBuilder::SetRearTires)
      .Method("LightsOn", &VehicleBuilder::LightsOn)
      .Method("LightsOff", &VehicleBuilder::LightsOff)
      .Method("LightsToggle", &VehicleBuilder::LightsToggle)
      .Method("RefreshSpareRims", &VehicleBuilder::RefreshSpareRims)
      .Method("RefreshSpareTires", &VehicleBuilder::RefreshSpareTires)
      .Method("SetWheelSmokeColor", &VehicleBuilder::SetWheelSmokeColor)
      .Method("ShowWheelSmoke", &VehicleBuilder::ShowWheelSmoke)
      .Method("HideWheelSmoke", &VehicleBuilder::HideWheelSmoke)
      .Method("SetPowerSettings", &VehicleBuilder::SetPowerSettings)
      .Method("SetSavedModifications", &VehicleBuilder::SetSavedModifications)
      .Method("Refresh", &VehicleBuilder::Refresh)
      .Method("RefreshTempData", &VehicleBuilder::RefreshTempData)
      .Method("SetRandomMods", &VehicleBuilder::SetRandomMods)
      .Method("SetupTracks", &VehicleBuilder::SetupTracks)
      .Method("TogglePoliceLights", &VehicleBuilder::TogglePoliceLights)
      .Method("RefreshTrailer", &VehicleBuilder::RefreshTrailer)
      .Method("HideAllTrailers", &VehicleBuilder::HideAllTrailers)
      .Method("ShowAllTrailers", &VehicleBuilder::ShowAllTrailers);
}

// ---------------------------------------------------------------- discovery and first dressing

void VehicleBuilder::OnEnable() {
  // The body must be found first: the window search and the painting below both start from it.
  FindBody();
  defaultData = gameObject().GetComponent<DefaultData>();
  carController = gameObject().GetComponent<engine::CarController>();
  multiplayerDataVB = MultiplayerDataVB{};
  FindRims();
  GetBodyMods();
  if (bodyColor) FindWindows();
  // Empty text with -1 means no colour is requested, so the paint comes from the slot, or from the
  // default data when the index is -1.
  SetBodyColor("", -1);
}

void VehicleBuilder::OnStart() {
  // Taken from the object's name before anything else here, because the paint, power, track and
  // look steps below all read their values by this index.
  index = Helper::GetIndex(gameObject().name());
  // Loaded before the paint, since painting hands the current cubemap to each paint material.
  LoadCubemap();
  SetBodyColor("", -1);
  SetWheelSmokeColor("");
  // Gives the wheels stock rims, or rim 0 without default data. The look chosen at the end of this
  // method then sets its own rim numbers over them.
  SetFrontRims(defaultData ? defaultData->frontRims : 0);
  SetRearRims(defaultData ? defaultData->rearRims : 0);
  SetPowerSettings();
  tracksEnabled = SaveSystem::OwnedVehicleSnowTracksInstalledGet(index) == 1;
  // An unfinished customisation wins over the slot, so a vehicle that starts while the garage
  // screens are open shows the unpaid changes.
  if (TempCustomize::instance && TempCustomize::instance->modified)
    RefreshTempData(false);
  else
    SetSavedModifications();
}

// Tries two places for the body, the second for vehicles whose chassis hangs under a joint object.
// The result may be null, and the methods that use it test for that.
void VehicleBuilder::FindBody() {
  engine::SceneObject& root = gameObject();
  engine::SceneObject* body = root.Find("Chassis/body");
  if (!body) {
    // Logged before the second lookup, so it also appears for vehicles whose body is then found
    // under the joint.
    engine::Log::Warning("Exception caught");
    body = root.Find("ChassisJoint(Clone)/Chassis/body");
  }
  bodyColor = body;
}

// Fills four lists, one per wheel corner, where position n is rim number n. A missing "Wheels"
// object or corner gives an empty list; with an empty left list, showing a rim on that axle does
// nothing.
void VehicleBuilder::FindRims() {
  engine::SceneObject* wheels = gameObject().Find("Wheels");
  auto variants = [wheels](std::string_view corner) {
    engine::SceneObject* c = wheels ? Helper::GetChild(wheels, corner) : nullptr;
    return c ? Refs(Helper::GetChildren(c, "wheel_", true)) : std::vector<engine::Ref<engine::SceneObject>>{};
  };
  frontRimsL = variants("FL");
  frontRimsR = variants("FR");
  rearRimsL = variants("RL");
  rearRimsR = variants("RR");
}

void VehicleBuilder::FindWindows() {
  auto lastWindows = [](engine::SceneObject* object) -> std::shared_ptr<engine::Material> {
    auto* renderer = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer) return nullptr;
    std::shared_ptr<engine::Material> found;
    // The loop has no early exit, so the last match is kept: with materials "windows_a", "paint"
    // and "windows_b" the result is the third.
    for (const auto& m : renderer->materials())
      if (m && Helper::NameHas(m->name(), "windows")) found = m;
    return found;
  };
  windowsMaterial = lastWindows(bodyColor.get());
  // The second glass material is optional; without this object the field keeps the value it had.
  if (engine::SceneObject* second = gameObject().Find("body/windows2")) windowsMaterial2 = lastWindows(second);
}

// The child order under "Chassis/BodyMods" becomes the group order by which the working copy
// stores its variants and colours, so reordering those children changes which entry belongs to
// which group.
void VehicleBuilder::GetBodyMods() {
  // Enabling can happen more than once; without clearing, three groups would become six at the
  // second enable.
  bodyMods.clear();
  if (engine::SceneObject* mods = gameObject().Find("Chassis/BodyMods"))
    for (const auto& group : mods->children()) bodyMods.emplace_back(group.get());
}

// ---------------------------------------------------------------- paint and glass

bool VehicleBuilder::ReadColor(std::string_view text, engine::Color& out) {
  if (text.empty()) {  // what the colour text helper gives for no text
    // Empty text counts as success, so callers paint white instead of leaving the old colour; just
    // text that fails to parse leaves it.
    out = engine::Color::white();
    return true;
  }
  if (Helper::TryStringToColor(text, out)) return true;
  engine::Log::Warning("VehicleBuilder: \"" + std::string(text) + "\" is not colour text; the colour stays");
  return false;
}

// Reads the body's materials afresh at each call and skips null entries. Without a body or a mesh
// renderer the list is empty, so painting changes nothing.
std::vector<std::shared_ptr<engine::Material>> VehicleBuilder::PaintMaterials() const {
  std::vector<std::shared_ptr<engine::Material>> out;
  auto* renderer = bodyColor ? bodyColor->GetComponent<engine::MeshRenderer>() : nullptr;
  if (!renderer) return out;
  for (const auto& m : renderer->materials())
    if (m && Contains(m->name(), "bodycolor")) out.push_back(m);
  return out;
}

// Passes on whatever cubemap is held at this moment, so a cubemap loaded later reaches the
// materials at the next painting.
void VehicleBuilder::ApplyFinish(engine::Material& m) const {
  m.SetTexture("_CubeTex", cubemap);
  m.SetFloat("_BlendFactor", 0.65f);
  m.SetFloat("_FresnelPower", 2.0f);
  m.SetFloat("_EmissionFactor", 0.4f);
}

void VehicleBuilder::PaintWith(std::string_view color) {
  engine::Color c;
  const bool parsed = ReadColor(color, c);
  for (const auto& m : PaintMaterials()) {
    // Each pass overwrites this, so the last matching material remains. With two "bodycolor"
    // materials both are tinted, but wrap, dirt and transparency go to the second alone.
    bodyColorMaterial = m;
    if (parsed) m->SetColor(c);
    // The finish is set even when the colour text could not be read; in that case just the tint
    // stays as it was.
    ApplyFinish(*m);
  }
}

// Paints with the given text, or with a fallback when it is empty: the default data's colour for
// index -1, the saved colour for other indexes. The slot is read but not written here.
void VehicleBuilder::SetBodyColor(std::string color, [[maybe_unused]] int setMetallic) {
  const std::string saved = SaveSystem::OwnedVehicleGetBodyColor(index);
  engine::Log::Debug("Index: " + std::to_string(index) + " - Color: " + saved + " - Set color: " + color);
  if (color.empty()) {
    color = index == -1 ? (defaultData ? defaultData->defaultBodyColor : std::string()) : saved;
    // Runs even if the fallback is empty as well, as for index -1 without default data; the paint
    // is then white, because empty colour text reads as white.
    if (bodyColor) PaintWith(color);
  }
  // The metallic finish (setMetallic 1, or negative with the slot's flag on) sets the same four
  // values as the plain one, so the choice does not change the material.
  if (!color.empty() && bodyColor) PaintWith(color);
}

// Replaces the held cubemap but touches no material. After a failed load the map is null and
// painting goes on without a reflection texture.
void VehicleBuilder::LoadCubemap() {
  std::string error;
  cubemap = engine::Resources::Load<engine::Cubemap>("Cubemaps/bodyColorCubeMap", &error);
  if (!cubemap) engine::Log::Warning("VehicleBuilder: no paint reflection map: " + error);
}

// Reads the colour back from the material, so it reports what is on show and not what the slot
// holds; it is empty until a paint material has been found.
std::string VehicleBuilder::GetCurrentBodyColor() const {
  return bodyColorMaterial ? Helper::ColorToString(bodyColorMaterial->color()) : std::string();
}

// Changes the recorded paint material from its paint shader to the glass one, so it has no effect
// before the first painting.
void VehicleBuilder::SetTransparentBody(float t) {
  if (!bodyColorMaterial) return;
  bodyColorMaterial->SetShader("VIS/Glass");
  bodyColorMaterial->SetFloat("_Transparency", t);
}

// Each glass material is tested on its own, so a vehicle with one of them, or none, is handled as
// well.
void VehicleBuilder::SetWindowsTint(float transparency) {
  for (const auto& m : {windowsMaterial, windowsMaterial2})
    if (m) m->SetFloat("_Transparency", transparency);
}

// ---------------------------------------------------------------- wrap and dirt

void VehicleBuilder::SetWrap(int wrap, std::string_view color, float, float, float, float) {
  // Set by painting, so a wrap asked for before the body was painted is dropped without a message.
  if (!bodyColorMaterial) return;
  if (!WrapHolder::instance) {
    engine::Log::Info("VehicleBuilder: no wrap registry in the scene; the wrap stays");
    return;
  }
  const auto& wraps = WrapHolder::instance->wraps;
  // The negative test comes before the cast, because -1 turned into an unsigned size would be a
  // huge number.
  if (wrap < 0 || static_cast<std::size_t>(wrap) >= wraps.size()) {
    engine::Log::Warning("VehicleBuilder: wrap " + std::to_string(wrap) + " is not in the wrap registry; the wrap stays");
    return;
  }
  const auto n = static_cast<std::size_t>(wrap);
  std::string path = "Wraps/" + wraps[n];
  // Wraps from number 11 on have a second texture for vehicles with inverted wraps. With
  // `invertWraps` set and both entries named "Flames", wrap 12 loads "Wraps/Flames-2" and wrap 10
  // loads "Wraps/Flames".
  if (wrap >= 11 && invertWraps) path += "-2";
  std::string error;
  auto texture = engine::Resources::Load<engine::Texture>(path, &error);
  // Checked before the material is touched, so a failed load keeps the earlier wrap complete, with
  // its tint and tiling.
  if (!texture) {
    engine::Log::Warning("VehicleBuilder: wrap " + std::to_string(wrap) + " has no texture: " + error);
    return;
  }
  bodyColorMaterial->SetTexture("_DecalTex", std::move(texture));
  // The tint starts from the material's current one. Empty text turns it white, and unreadable
  // text leaves the material's tint alone.
  engine::Color tint = bodyColorMaterial->GetColor("_ColorDecal");
  if (ReadColor(color, tint)) bodyColorMaterial->SetColor("_ColorDecal", tint);
  // Tiling comes from the vehicle's own lists, indexed by wrap number and tested separately. With
  // five scales and three offsets, wrap 4 gets its scale while the offset on the material stays.
  if (n < scale.size()) bodyColorMaterial->SetTextureScale("_DecalTex", scale[n]);
  if (n < offset.size()) bodyColorMaterial->SetTextureOffset("_DecalTex", offset[n]);
}

// Gathers the recorded paint, the collected body parts and the tyres currently numbered for each
// axle. The list is built at each call, so those three sources must be up to date before dirt is
// put on or taken off.
std::vector<std::shared_ptr<engine::Material>> VehicleBuilder::DirtMaterials() {
  std::vector<std::shared_ptr<engine::Material>> out;
  if (bodyColorMaterial) out.push_back(bodyColorMaterial);
  for (const auto& part : dirtyParts) {
    auto* renderer = part ? part->GetComponent<engine::Renderer>() : nullptr;
    if (renderer && renderer->material()) out.push_back(renderer->material());
  }
  auto tyre = [&out](const std::vector<engine::Ref<engine::SceneObject>>& list, int n) {
    // A tyre number outside the list, or an empty entry, adds nothing, so vehicles without tyre
    // lists still get dirt on their body.
    if (n < 0 || static_cast<std::size_t>(n) >= list.size() || !list[static_cast<std::size_t>(n)]) return;
    auto* skinned = list[static_cast<std::size_t>(n)]->GetComponent<engine::SkinnedMeshRenderer>();
    if (skinned && skinned->material()) out.push_back(skinned->material());
  };
  tyre(frontTiresL, currentTiresFront);
  tyre(frontTiresR, currentTiresFront);
  tyre(rearTiresL, currentTiresRear);
  tyre(rearTiresR, currentTiresRear);
  return out;  // track materials would follow with tracks fitted; the vehicle holds none
}

void VehicleBuilder::MakeCarDirty() {
  isDirty = true;
  // Without a wrap registry this is null, and the loop below then sets an empty dirt layer while
  // the flag and the event still go out.
  auto dirt = WrapHolder::instance ? WrapHolder::instance->dirtTexture : nullptr;
  for (const auto& m : DirtMaterials()) {
    m->SetTexture("_DecalTex2", dirt);
    m->SetTextureScale("_DecalTex2", {1.4f, 1.0f});
    m->SetTextureOffset("_DecalTex2", {-0.27f, 0.0f});
  }
  EventManager::Trigger("MakeCarDirty");
}

void VehicleBuilder::MakeCarClean() {
  isDirty = false;
  // Removing the texture is enough: its scale and offset can stay, because they are written again
  // whenever dirt is applied.
  for (const auto& m : DirtMaterials()) m->SetTexture("_DecalTex2", nullptr);
  EventManager::Trigger("MakeCarClean");
}

// ---------------------------------------------------------------- rims and tyres

void VehicleBuilder::ShowRims(bool front, int rim) {
  const auto& left = front ? frontRimsL : rearRimsL;
  const auto& right = front ? frontRimsR : rearRimsR;
  // The left list drives the loop. A shorter right list gives null for the missing entries, and a
  // rim number outside the left list hides each variant listed there and leaves the controller's
  // wheel models as they were.
  for (std::size_t n = 0; n < left.size(); ++n) {
    engine::SceneObject* l = left[n].get();
    engine::SceneObject* r = n < right.size() ? right[n].get() : nullptr;
    const bool shown = static_cast<int>(n) == rim;
    if (l) l->SetActive(shown);
    if (r) r->SetActive(shown);
    if (!shown) continue;
    if (front && l) engine::Log::Debug("FRONT RIMS NAME: " + l->name());

    std::string failure;
    // A negative number means the project has no such layer; the visual then keeps its own, as
    // tested in `bind`.
    const int rimsLayer = engine::LayerMask::NameToLayer("Rims");
    // Points the controller and the physics wheel at the "wheel" object inside the shown variant,
    // so that they do not keep the model of a rim that is now hidden. Problems are added to
    // `failure` instead of ending the loop, so a broken left side does not stop the right one.
    auto bind = [&](engine::SceneObject* variant, engine::Ref<engine::Transform>& model,
                    const engine::Ref<engine::WheelCollider>& wheel, const char* corner) {
      engine::SceneObject* visual = variant ? Helper::GetChild(variant, "wheel") : nullptr;
      if (!visual) {
        failure += std::string(failure.empty() ? "" : "; ") + corner + " rim variant has no \"wheel\" object";
        return;
      }
      model = &visual->transform();
      if (wheel)
        wheel->wheelModel = &visual->transform();
      else
        failure += std::string(failure.empty() ? "" : "; ") + "no " + corner + " physics wheel";
      if (rimsLayer >= 0) visual->SetLayer(rimsLayer);
    };
    if (!carController) {
      // Variants are still switched without a controller; just the binding to the wheels is left
      // out.
      failure = "no car controller";
    } else if (front) {
      bind(l, carController->frontLeftWheelModel, carController->frontLeftWheel, "front-left");
      bind(r, carController->frontRightWheelModel, carController->frontRightWheel, "front-right");
    } else {
      bind(l, carController->rearLeftWheelModel, carController->rearLeftWheel, "rear-left");
      bind(r, carController->rearRightWheelModel, carController->rearRightWheel, "rear-right");
    }
    if (front && !failure.empty()) engine::Log::Error("EXCEPTION: " + failure);
  }
}

void VehicleBuilder::SetFrontRims(int rim) { ShowRims(true, rim); }
void VehicleBuilder::SetRearRims(int rim) { ShowRims(false, rim); }
void VehicleBuilder::SetFrontRimsColor(int, std::string_view) {}
void VehicleBuilder::SetRearRimsColor(int, std::string_view) {}
void VehicleBuilder::SetFrontTires(int) {}
void VehicleBuilder::SetRearTires(int) {}

// ---------------------------------------------------------------- lights, spare wheel, smoke

void VehicleBuilder::LightsOn() {
  // Separate from `lightsOn`: this flag records what was last applied, while `lightsOn` is the
  // choice that the toggle flips and reads.
  isLightsOn = true;
  engine::Color flare;
  // Read once for all lights, and from the saved slot rather than the working copy. Unreadable
  // text still lets the lights switch on, with their flares in the colour they had.
  const bool parsed = ReadColor(SaveSystem::OwnedVehicleCustomLightsColorGet(index), flare);
  for (const auto& light : lights) {
    if (!light) continue;
    light->SetActive(true);
    for (const auto& child : light->children()) {
      auto* lens = child->GetComponent<engine::LensFlare>();
      if (!lens) continue;
      if (parsed) lens->color = flare;
      if (lowerFlare) lens->brightness = 0.2f;
    }
  }
}

void VehicleBuilder::LightsOff() {
  isLightsOn = false;
  for (const auto& light : lights)
    if (light) light->SetActive(false);
}

// With `start` true the stored choice is applied without flipping it. From `lightsOn` false, a
// call with false turns the lights on, and a following call with true keeps them on.
void VehicleBuilder::LightsToggle(bool start) {
  if (!start) lightsOn = !lightsOn;
  if (lightsOn)
    LightsOn();
  else
    LightsOff();
}

void VehicleBuilder::SetSpareWheel(int rim, int tire, bool) {
  // The spare wheel is found while body parts are shown, so that pass has to run first; a vehicle
  // without one stops here.
  if (!spareWheel) return;
  // Searched again at each call, because another spare-wheel variant may have been chosen and it
  // has its own rims and tyres.
  GetSpareRims(&spareWheel->transform());
  RefreshSpareRims(rim);
  RefreshSpareTires(tire);
}

void VehicleBuilder::RefreshSpareWheel(engine::Transform* wheel) {
  // "Empty" is the variant without a spare wheel, so there is nothing to record or dress.
  if (!wheel || wheel->gameObject().name() == "Empty") return;
  spareWheel = &wheel->gameObject();
  if (!TempCustomize::instance) {
    engine::Log::Warning("VehicleBuilder: no working copy to show on the spare wheel");
    return;
  }
  // The spare wheel follows the rear axle's rim and tyre numbers.
  SetSpareWheel(TempCustomize::instance->rearRims, TempCustomize::instance->rearTires, true);
}

// Refills both lists from children picked by name; their positions are the numbers that the two
// refresh methods below compare with.
void VehicleBuilder::GetSpareRims(engine::Transform* wheel) {
  if (!wheel) return;
  spareRims = Refs(Helper::GetChildren(&wheel->gameObject(), "Tuba-", true));
  spareTires = Refs(Helper::GetChildren(&wheel->gameObject(), "Tire-", true));
}

// A number that matches no position, such as 5 in a list of three, hides all of the spare rims.
void VehicleBuilder::RefreshSpareRims(int rim) {
  for (std::size_t n = 0; n < spareRims.size(); ++n)
    if (spareRims[n]) spareRims[n]->SetActive(static_cast<int>(n) == rim);
}

void VehicleBuilder::RefreshSpareTires(int tire) {
  for (std::size_t n = 0; n < spareTires.size(); ++n)
    if (spareTires[n]) spareTires[n]->SetActive(static_cast<int>(n) == tire);
}

void VehicleBuilder::SetWheelSmokeColor(std::string color) {
  // The colour would tint a wheel-smoke material; the vehicle holds none, so it goes nowhere.
  if (color.empty()) color = SaveSystem::OwnedVehicleGetCustomizationString(index, "WheelSmokeColor");
}

void VehicleBuilder::ShowWheelSmoke() {
  if (wheelSmokes) wheelSmokes->SetActive(true);
}

void VehicleBuilder::HideWheelSmoke() {
  if (wheelSmokes) wheelSmokes->SetActive(false);
}

// ---------------------------------------------------------------- power

void VehicleBuilder::SetPowerSettings() {
  // Both are needed: the default data supplies the stock and top values, and the controller
  // receives the results.
  if (!carController || !defaultData) return;
  carController->maxSpeed = Helper::CalculateMaxSpeed(index, defaultData->defaultMaxSpeed, defaultData->maxSpeed, 4);
  carController->engineTorque =
      Helper::CalculateAcceleration(index, defaultData->defaultTorque, defaultData->maxTorque, 4);
}

// ---------------------------------------------------------------- whole looks

void VehicleBuilder::SetSavedModifications() {
  // First, because it rebuilds the lights and dirty parts and may set the spare wheel, all used
  // further down.
  SetBodyMods();
  // Must come before the wrap, which is placed on the material that this painting records.
  SetBodyColor(SaveSystem::OwnedVehicleGetBodyColor(index), -1);
  SetWindowsTint(SaveSystem::OwnedVehicleGetWindowsTint(index));
  // Index -1 has no owned slot, so its rims come from the default data, or are 0 without it.
  const int frontRims = index == -1 ? (defaultData ? defaultData->frontRims : 0)
                                    : SaveSystem::OwnedVehicleGetCustomization(index, "FrontRims");
  const int rearRims = index == -1 ? (defaultData ? defaultData->rearRims : 0)
                                   : SaveSystem::OwnedVehicleGetCustomization(index, "RearRims");
  SetFrontRims(frontRims);
  SetRearRims(rearRims);
  SetFrontRimsColor(frontRims, SaveSystem::OwnedVehicleGetCustomizationString(index, "FrontRimsColor"));
  SetRearRimsColor(rearRims, SaveSystem::OwnedVehicleGetCustomizationString(index, "RearRimsColor"));
  const int frontTires = SaveSystem::OwnedVehicleGetCustomization(index, "FrontTires");
  const int rearTires = SaveSystem::OwnedVehicleGetCustomization(index, "RearTires");
  SetFrontTires(frontTires);
  SetRearTires(rearTires);
  SetWheelSmokeColor(SaveSystem::OwnedVehicleGetCustomizationString(index, "WheelSmokeColor"));
  SetWrap(SaveSystem::OwnedVehicleGetCustomization(index, "Wrap"), SaveSystem::OwnedVehicleGetWrapColor(index),
          SaveSystem::OwnedVehicleGetWrapSettings(index, "TileX"), SaveSystem::OwnedVehicleGetWrapSettings(index, "TileY"),
          SaveSystem::OwnedVehicleGetWrapSettings(index, "OffsetX"),
          SaveSystem::OwnedVehicleGetWrapSettings(index, "OffsetY"));
  SetSpareWheel(SaveSystem::OwnedVehicleGetCustomization(index, "RearRims"), rearTires, false);
  // Stored before the dirt test, because the dirt step picks the tyre materials by these two
  // numbers.
  currentTiresFront = frontTires;
  currentTiresRear = rearTires;
  if (SaveSystem::IsVehicleDirty(index)) MakeCarDirty();
  // Left until the end so that it works on the light list rebuilt by this refresh.
  LightsOff();
}

void VehicleBuilder::Refresh() { SetSavedModifications(); }

// The working-copy counterpart of the saved look, with the same order of steps. Dirt still comes
// from the slot, as the working copy has no entry for it.
void VehicleBuilder::RefreshTempData(bool) {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) {
    engine::Log::Warning("VehicleBuilder: no working copy to show");
    return;
  }
  SetBodyModsTemp();
  SetBodyColor(temp->bodyColor, temp->bodyColorMetallic);
  SetWindowsTint(temp->windowTint);
  SetFrontRims(temp->frontRims);
  SetRearRims(temp->rearRims);
  SetFrontRimsColor(temp->frontRims, temp->frontRimsColor);
  SetRearRimsColor(temp->rearRims, temp->rearRimsColor);
  SetFrontTires(temp->frontTires);
  SetRearTires(temp->rearTires);
  SetWheelSmokeColor(temp->smokeColor);
  SetWrap(temp->wrap, temp->wrapColor, temp->wrapTileX, temp->wrapTileY, temp->wrapOffsetX, temp->wrapOffsetY);
  SetSpareWheel(temp->rearRims, temp->rearTires, true);
  currentTiresFront = temp->frontTires;
  currentTiresRear = temp->rearTires;
  if (SaveSystem::IsVehicleDirty(index)) MakeCarDirty();
  // Showing the working copy's parts switches the lights on when there is a "Lights" group, so
  // this brings them back to off.
  LightsOff();
  // Sent last, after the body, wheels and spare wheel have been given the new look.
  EventManager::Trigger("RefreshRear");
}

void VehicleBuilder::SetRandomMods() {
  const std::string paint = Helper::RandomPaintColor();
  // The same random paint is passed on to the body parts, so body and parts match.
  SetBodyColor(paint, 1);
  SetBodyModsRandom(paint);
  SetWindowsTint(engine::Random::Range(0.0f, 1.0f));
  // One number is drawn from the front-left list and used on both axles, so front and rear rims
  // match when their lists are in the same order.
  const int rim = Helper::RandomVariant(static_cast<int>(frontRimsL.size()));
  SetFrontRims(rim);
  SetRearRims(rim);
  const int tire = Helper::RandomVariant(static_cast<int>(frontTiresL.size()));
  currentTiresFront = tire;
  currentTiresRear = tire;
  SetWheelSmokeColor(Helper::ColorToString(
      {engine::Random::Range(0.0f, 1.0f), engine::Random::Range(0.0f, 1.0f), engine::Random::Range(0.0f, 1.0f), 1.0f}));
  SetWrap(0, "#FFFFFF", 0.0f, 0.0f, 0.0f, 0.0f);
}

// ---------------------------------------------------------------- body parts

engine::SceneObject* VehicleBuilder::ShowOnly(engine::SceneObject& group, int v) {
  // Stays null when `v` names no child. For example, variant 7 in a group of three hides all
  // three, and the callers then skip colouring and collecting for that group.
  engine::SceneObject* shown = nullptr;
  for (int i = 0; i < group.childCount(); ++i) {
    engine::SceneObject* variant = group.GetChild(i);
    if (i == v) {
      variant->SetActive(true);
      shown = variant;
    } else {
      variant->SetActive(false);
    }
  }
  return shown;
}

void VehicleBuilder::ColorVariant(engine::SceneObject& group, engine::SceneObject& variant, std::string_view color) {
  // Lowered so that "Winch" and "Fenders" match the tests below whatever their case.
  const std::string name = Helper::Lower(group.name());
  if (name == "winch") return;
  auto* renderer = variant.GetComponent<engine::MeshRenderer>();
  if (!renderer) return;
  engine::Color k;
  // Empty text gives white here, while unreadable text leaves the variant's own colour.
  if (!ReadColor(color, k)) return;
  const auto& mats = renderer->materials();
  if (Contains(name, "fender")) {
    // A fender whose first material is named "random" takes the colour on the second, unless that
    // one is "random" too. So "random_trim" with "paint" colours "paint", while "paint" with
    // "random_trim" also colours "paint", this time as material 0.
    if (!mats.empty() && mats[0] && Helper::NameHas(mats[0]->name(), "random")) {
      if (mats.size() >= 2 && mats[1] && !Helper::NameHas(mats[1]->name(), "random")) mats[1]->SetColor(k);
    } else if (!mats.empty() && mats[0]) {
      mats[0]->SetColor(k);
    }
    return;
  }
  if (engine::Material* slot = ColorSlot(mats)) slot->SetColor(k);
}

void VehicleBuilder::BumperFirstShow(engine::SceneObject& group, engine::SceneObject& variant, int v,
                                     std::string_view randomColor) {
  // Goes on just for a bumper variant whose colour flag is not set in the slot. It runs after the
  // normal colouring, so its colour replaces that one.
  if (!Helper::IsFrontOrRearBumper(group.name()) || SaveSystem::OwnedVehicleModPartColorFlagIsSet(index, group.name(), v)) return;
  // An index below 0 has no slot to write to. For an owned vehicle the saved body colour is stored
  // as this variant's colour, so merely showing a bumper can change the save.
  if (index >= 0)
    SaveSystem::OwnedVehicleSetModPartColor(index, group.name(), v, SaveSystem::OwnedVehicleGetBodyColor(index));
  std::string shown(randomColor);
  // A random colour takes priority. Otherwise an unowned vehicle uses its default paint, and an
  // owned one reads the slot entry that was written just above.
  if (shown.empty())
    shown = index < 0 ? (defaultData ? defaultData->defaultBodyColor : std::string())
                      : SaveSystem::OwnedVehicleGetModPartColor(index, group.name(), v);
  auto* renderer = variant.GetComponent<engine::MeshRenderer>();
  if (!renderer) return;
  engine::Color k;
  if (!ReadColor(shown, k)) return;
  if (engine::Material* slot = ColorSlot(renderer->materials())) slot->SetColor(k);
}

void VehicleBuilder::CollectDirtAndLights(engine::SceneObject& group, engine::SceneObject& variant,
                                          bool switchLightsOn) {
  // Remembered for the spare-wheel step that follows the body parts in both whole-look methods.
  if (group.name() == "Spare_Wheel" && variant.name() != "Empty") spareWheel = &variant;
  const bool dirtGroup = std::find(kDirtGroups.begin(), kDirtGroups.end(), group.name()) != kDirtGroups.end();
  // The group name must match exactly, but the "empty" variant is recognised in any case; it has
  // no part to make dirty.
  if (dirtGroup && Helper::Lower(variant.name()) != "empty") dirtyParts.emplace_back(&variant);
  if (group.name() == "Lights") {
    lights.emplace_back(&variant);
    // Switches on the lights collected so far, this variant included, since it has just been added
    // to the list.
    if (switchLightsOn) LightsOn();
    return;
  }
  // Other parts, such as a bumper with built-in lamps, can carry a direct child named "Lights"; it
  // joins the same list and is switched together with the rest.
  for (const auto& child : variant.children())
    if (child->name() == "Lights") lights.emplace_back(child.get());
}

void VehicleBuilder::SetBodyMods() {
  // The lists must start empty, or variants hidden by this pass would still get dirt and have
  // their lights switched.
  dirtyParts.clear();
  lights.clear();
  smokes.clear();
  for (const auto& ref : bodyMods) {
    engine::SceneObject* group = ref.get();
    if (!group) continue;
    // The slot stores the variant number under the group's name, so renaming a group in the scene
    // loses its saved choice.
    const int v = SaveSystem::OwnedVehicleGetCustomization(index, group->name());
    engine::SceneObject* shown = ShowOnly(*group, v);
    if (!shown) continue;
    ColorVariant(*group, *shown, SaveSystem::OwnedVehicleGetModPartColor(index, group->name(), v));
    BumperFirstShow(*group, *shown, v, "");
    CollectDirtAndLights(*group, *shown, false);
    for (const auto& child : shown->children())
      if (Helper::NameHas(child->name(), "smoke")) smokes.emplace_back(child.get());
  }
}

void VehicleBuilder::SetBodyModsTemp() {
  TempCustomize* temp = TempCustomize::instance.get();
  if (!temp) return;
  // A working copy started before the vehicle's groups were known may be short.
  temp->EnsureGroups(*this, index);
  dirtyParts.clear();
  lights.clear();
  // `g` indexes the groups and both working-copy lists. The call above makes those lists at least
  // this long, so the lookups stay in range, and a null group is skipped without shifting the
  // numbers of the later ones.
  for (std::size_t g = 0; g < bodyMods.size(); ++g) {
    engine::SceneObject* group = bodyMods[g].get();
    if (!group) continue;
    engine::SceneObject* shown = ShowOnly(*group, temp->bodyMods[g]);
    if (!shown) continue;
    ColorVariant(*group, *shown, temp->bodyModColors[g]);
    CollectDirtAndLights(*group, *shown, true);
  }
}

void VehicleBuilder::SetBodyModsRandom(std::string_view bColor) {
  for (const auto& ref : bodyMods) {
    engine::SceneObject* group = ref.get();
    // A group without children is skipped, because its highest variant number would be -1.
    if (!group || group->childCount() == 0) continue;
    // Variant 0 and the last one are not drawn; a group of one or two variants shows its last.
    const int v = std::min(engine::Random::Range(1, group->childCount() - 1), group->childCount() - 1);
    // The drawn number is not written back to the slot or the working copy, so the next refresh
    // replaces this choice.
    engine::SceneObject* shown = ShowOnly(*group, v);
    if (!shown) continue;
    ColorVariant(*group, *shown, bColor);
    BumperFirstShow(*group, *shown, v, bColor);
  }
}

// ---------------------------------------------------------------- operations that change nothing

void VehicleBuilder::SetupTracks() {}
// Can turn tracks on but not off: a call with false leaves the value read from the slot at start.
void VehicleBuilder::SetupTracksMultiplayer(bool enabled) {
  if (enabled) tracksEnabled = true;
}
void VehicleBuilder::TogglePoliceLights() {}
void VehicleBuilder::RefreshTrailer(int) {}
void VehicleBuilder::HideAllTrailers() {}
void VehicleBuilder::ShowAllTrailers() {}
void VehicleBuilder::SetMultiplayerBuild(const MultiplayerDataVB&) {}
void VehicleBuilder::SetBodyModsMultiplayer(const MultiplayerDataVB&) {}
// Asks the save at each call, so a change of trailer is seen without a refresh of the vehicle.
int VehicleBuilder::GetActiveTrailer() const { return SaveSystem::GetCurrentTrailer(index); }

}  // namespace game
