/*
 * Checks how a vehicle gets its look: paint, wrap, rims, tyres, body parts, lights, dirt and
 * engine power. A test stores values in a save slot or a working copy, spawns a vehicle and lets
 * one frame run, in which the builder takes the slot from the object's name and dresses the
 * vehicle. Helpers then read materials and active flags back from the scene tree. Values and name
 * must therefore be in place before that frame; later changes show only after another call on the
 * builder. Content and settings are static state, which the fixture loads and resets.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Project.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/Template.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/packages/CarController.h"
#include "engine/platform/Settings.h"
#include "engine/render/Cubemap.h"
#include "engine/render/LensFlare.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/vehicles/HR_InGarage.h"
#include "game/vehicles/Price.h"
#include "game/vehicles/Suspension.h"
#include "game/vehicles/TempCustomize.h"
#include "game/vehicles/VehicleBuilder.h"
#include "game/vehicles/WrapHolder.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Color;
using engine::Material;
using engine::SceneObject;
using engine::Vector2;
using game::SaveSystem;
using game::TempCustomize;
using game::VehicleBuilder;

// The number must agree with the ending of kSlotName: tests store under kSlot and the vehicle
// finds its slot through the name.
constexpr int kSlot = 3;
const char* const kSlotName = "Car1_savedindex-3";

// Joins the captured lines into one text for failure messages, one log line per row.
std::string Logged(const engine::LogCapture& log) {
  std::string text;
  for (const auto& line : log.lines()) text += "\n  " + line.text;
  return text;
}

// Looks for a part of a line, so the expected text need not repeat the whole message.
bool LoggedContaining(const engine::LogCapture& log, const std::string& part) {
  for (const auto& line : log.lines())
    if (line.text.find(part) != std::string::npos) return true;
  return false;
}

// Expected colours pass through the game's own parser, so they can be compared for exact equality
// with colours parsed from the same text.
Color Hex(const char* text) { return game::Helper::StringToColor(text); }

// Material 0 of the body is the paint and material 1 the windows. The shared pointer is returned,
// not a copy, so tests can also compare which material object a vehicle uses.
std::shared_ptr<Material> Paint(SceneObject& car) {
  return car.Find("Chassis/body")->GetComponent<engine::MeshRenderer>()->materials().at(0);
}
std::shared_ptr<Material> Windows(SceneObject& car) {
  return car.Find("Chassis/body")->GetComponent<engine::MeshRenderer>()->materials().at(1);
}
std::string DecalName(SceneObject& car) {
  // A material without a decal gives an empty name, which stays distinct from wrap 0, whose
  // texture is really called "None".
  auto tex = Paint(car)->GetTexture("_DecalTex");
  return tex ? tex->name() : std::string();
}
// Builds the path to one rim variant: "FL" and 2 give "Wheels/FrontLeftWheel/FL/Rims/wheel_2". A
// corner other than the four in the map makes at() throw.
SceneObject* Rim(SceneObject& car, const char* corner, int n) {
  static const std::map<std::string, std::string> wheel = {
      {"FL", "FrontLeftWheel"}, {"FR", "FrontRightWheel"}, {"RL", "RearLeftWheel"}, {"RR", "RearRightWheel"}};
  return car.Find("Wheels/" + wheel.at(corner) + "/" + corner + "/Rims/wheel_" + std::to_string(n));
}
// Collects every shown variant among the first three, so comparing with a list of one number also
// proves that the other two are hidden. The vehicle must have wheel_0 to wheel_2 at this corner,
// since each result is dereferenced.
std::vector<int> ShownRims(SceneObject& car, const char* corner) {
  std::vector<int> shown;
  for (int n = 0; n < 3; ++n)
    if (Rim(car, corner, n)->activeSelf()) shown.push_back(n);
  return shown;
}
SceneObject* Part(SceneObject& car, const std::string& groupAndVariant) {
  return car.Find("Chassis/BodyMods/" + groupAndVariant);
}
// slot picks the material, as some parts take their colour on material 1. The part must exist and
// carry a MeshRenderer.
Color PartColor(SceneObject& car, const std::string& groupAndVariant, std::size_t slot = 0) {
  return Part(car, groupAndVariant)->GetComponent<engine::MeshRenderer>()->materials().at(slot)->color();
}

/// The shipped content in a scene with the wrap registry; vehicles are spawned from the real
/// templates and dressed before their first frame.
class VehicleBuilderTest : public ::testing::Test {
 protected:
  // The content has to be loaded first, because the registry is a template within it.
  // Instantiating the registry sets WrapHolder::instance, through which the tests reach wrap names
  // and the dirt texture. The scene name matters as well: one containing "garage" would switch the
  // engines off.
  void SetUp() override {
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
    t.engine().LoadEmptyScene("Terrain1");
    ASSERT_NE(engine::Instantiate(Load("Catalogue/WrapRegistry")), nullptr);
    ASSERT_TRUE(game::WrapHolder::instance);
  }
  void TearDown() override {
    engine::Project::Reset();
    engine::Settings::Reset();
  }
  // Uses EXPECT because a fatal ASSERT is allowed only in functions that return void; callers
  // therefore still get a null pointer after a failure.
  static std::shared_ptr<engine::Template> Load(const std::string& path) {
    std::string error;
    auto tpl = engine::Resources::Load<engine::Template>(path, &error);
    EXPECT_NE(tpl, nullptr) << error;
    return tpl;
  }
  /// A vehicle named as the spawners name it, after its first frame.
  SceneObject* Spawn(const std::string& name, const std::string& tpl = "PlayerVehicles/Car1") {
    SceneObject* car = engine::Instantiate(Load(tpl));
    EXPECT_NE(car, nullptr);
    if (!car) return nullptr;
    // Renaming comes before the frame because the first dressing reads the slot from the name.
    // With the template's own name in place the saved look would not be found.
    car->SetName(name);
    t.Frames(1);
    return car;
  }
  /// A fixture vehicle from object text, live in the scene and past its first frame.
  SceneObject* SpawnText(const std::string& json, const std::string& name,
                         const std::function<void(SceneObject&)>& prepare = {}) {
    // Instantiate makes the live vehicle from the built object, which is freed when this function
    // returns. prepare therefore has to edit the built object beforehand, so that its changes are
    // part of the vehicle before the first dressing.
    std::unique_ptr<SceneObject> built = engine::SceneLoader::BuildObject(json);
    EXPECT_NE(built, nullptr);
    if (!built) return nullptr;
    if (prepare) prepare(*built);
    SceneObject* car = engine::Instantiate(*built);
    car->SetName(name);
    t.Frames(1);
    return car;
  }
  // Publishes the new component as the static instance, where the builder looks for it. A test
  // calls this and fills in the fields before it spawns the vehicle; the reference belongs to the
  // scene object, not to the caller.
  TempCustomize& WorkingCopy() {
    auto& temp = t.engine().CreateObject("TempCustomize").AddComponent<TempCustomize>();
    TempCustomize::instance = &temp;
    return temp;
  }

  tarmac::test::TestEngine t;
};

// ---------------------------------------------------------------- where the first look comes from

struct SourceCase {
  const char* name;
  // The name decides whether there is a slot: "Car1(Clone)" has none, while the ending "-3"
  // selects slot 3.
  const char* objectName;
  bool workingCopy;
  // Copied into modified, and has a meaning only when workingCopy is true.
  bool inProgress;
  const char* paint;
  int frontRim;
  const char* wrap;
};

class DressingSource : public VehicleBuilderTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(DressingSource, TheFirstDressingShowsTheDefaultsTheSlotOrTheWorkingCopy) {
  const SourceCase& c = GetParam();
  // The slot is filled in every case, also where it must be ignored. Defaults, slot and working
  // copy differ in paint, rim and wrap alike, so a look mixed from two sources cannot pass.
  SaveSystem::OwnedVehicleSetBodyColor(kSlot, "#112233");
  SaveSystem::OwnedVehicleSetCustomization(kSlot, "FrontRims", 1);
  SaveSystem::OwnedVehicleSetCustomization(kSlot, "Wrap", 2);
  if (c.workingCopy) {
    TempCustomize& temp = WorkingCopy();
    // This flag alone separates the last two cases: the same working copy wins when it is set and
    // is passed over in favour of the slot when it is not.
    temp.modified = c.inProgress;
    temp.bodyColor = "#445566";
    temp.frontRims = 2;
    temp.rearRims = 2;
    temp.wrap = 5;
    temp.wrapColor = "#FFFFFF";
  }
  SceneObject* car = Spawn(c.objectName);
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->GetComponent<VehicleBuilder>()->index, game::Helper::GetIndex(c.objectName));
  EXPECT_EQ(Paint(*car)->color(), Hex(c.paint));
  EXPECT_EQ(ShownRims(*car, "FL"), std::vector<int>{c.frontRim});
  EXPECT_EQ(ShownRims(*car, "FR"), std::vector<int>{c.frontRim});
  EXPECT_EQ(DecalName(*car), c.wrap);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, DressingSource,
    ::testing::Values(SourceCase{"NoSlotTakesTheTemplatesDefaults", "Car1(Clone)", false, false, "#B22222", 0, "None"},
                      SourceCase{"SlotTakesItsSavedLook", kSlotName, false, false, "#112233", 1, "Camo"},
                      SourceCase{"WorkingCopyInProgressWins", kSlotName, true, true, "#445566", 2, "Racing"},
                      SourceCase{"WorkingCopyNotInProgressIsIgnored", kSlotName, true, false, "#112233", 1, "Camo"}),
    tarmac::test::CaseName());

// ---------------------------------------------------------------- one aspect at a time

struct AspectCase {
  const char* name;
  /// Writes the slot's saved values before the vehicle is spawned.
  std::function<void()> store;
  /// Checks the dressed vehicle (may call single-aspect operations first).
  std::function<void(SceneObject& car, VehicleBuilder& builder)> check;
};

class DressingAspect : public VehicleBuilderTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(DressingAspect, TheSavedSlotIsShown) {
  // The order is the point: store fills the slot, Spawn runs the first dressing from it, and only
  // then does check look at the result.
  GetParam().store();
  SceneObject* car = Spawn(kSlotName);
  ASSERT_NE(car, nullptr);
  GetParam().check(*car, *car->GetComponent<VehicleBuilder>());
}

// The cube map is compared by pointer, so the material must hold the very object that the resource
// loader hands out. The ASSERT leaves only this helper when the texture is missing.
void ExpectFinish(const Material& m) {
  auto cubemap = engine::Resources::Load<engine::Cubemap>("Cubemaps/bodyColorCubeMap");
  ASSERT_NE(cubemap, nullptr);
  EXPECT_EQ(m.GetTexture("_CubeTex"), cubemap);
  EXPECT_FLOAT_EQ(m.GetFloat("_BlendFactor"), 0.65f);
  EXPECT_FLOAT_EQ(m.GetFloat("_FresnelPower"), 2.0f);
  EXPECT_FLOAT_EQ(m.GetFloat("_EmissionFactor"), 0.4f);
}

// Each row runs as its own test with a fresh fixture, so values stored by one row do not reach
// another. The lambdas capture nothing and work through kSlot and the objects passed in.
const AspectCase kAspects[] = {
    {"PlainPaint", [] { SaveSystem::OwnedVehicleSetBodyColor(kSlot, "#10203040"); },
     [](SceneObject& car, VehicleBuilder& b) {
       // The last two digits are alpha: 40 is 64 of 255, about a quarter. The colour text read
       // back further down has only the six colour digits.
       EXPECT_EQ(Paint(car)->color(), Hex("#10203040")) << "alpha comes from the text";
       EXPECT_EQ(b.bodyColorMaterial, Paint(car));
       ExpectFinish(*Paint(car));
       EXPECT_EQ(b.GetCurrentBodyColor(), "#102030");
     }},
    {"MetallicPaintHasThePlainValues",
     [] {
       SaveSystem::OwnedVehicleSetBodyColor(kSlot, "#AA0000");
       SaveSystem::OwnedVehicleMetallicActiveSet(kSlot, 1);
     },
     [](SceneObject& car, VehicleBuilder& b) {
       EXPECT_EQ(Paint(car)->color(), Hex("#AA0000"));
       ExpectFinish(*Paint(car));
       // The second argument turns metallic on. Paint set directly must end with the same finish
       // values as paint that came from the slot.
       b.SetBodyColor("#00BB00", 1);
       EXPECT_EQ(Paint(car)->color(), Hex("#00BB00"));
       ExpectFinish(*Paint(car));
     }},
    {"WindowTint", [] { SaveSystem::OwnedVehicleSetWindowsTint(kSlot, 0.7f); },
     [](SceneObject& car, VehicleBuilder&) { EXPECT_FLOAT_EQ(Windows(car)->GetFloat("_Transparency"), 0.7f); }},
    {"WindowTintDefault", [] {},
     [](SceneObject& car, VehicleBuilder&) { EXPECT_FLOAT_EQ(Windows(car)->GetFloat("_Transparency"), 0.2f); }},
    {"WrapWithColourScaleAndOffset",
     [] {
       SaveSystem::OwnedVehicleSetCustomization(kSlot, "Wrap", 4);
       SaveSystem::OwnedVehicleSetWrapColor(kSlot, "#FF8000");
       SaveSystem::OwnedVehicleSetWrapSettings(kSlot, "TileX", 3.0f);
     },
     [](SceneObject& car, VehicleBuilder& b) {
       EXPECT_EQ(DecalName(car), "Checker");
       EXPECT_EQ(Paint(car)->GetColor("_ColorDecal"), Hex("#FF8000"));
       // The stored TileX of 3 has no effect here. The decal takes its placement from the
       // builder's own scale and offset lists, indexed by wrap number, so entry 4 is changed below
       // and shows once the slot is applied again.
       EXPECT_EQ(Paint(car)->GetTextureScale("_DecalTex"), (Vector2{1, 1})) << "placement does not reach the decal";
       b.scale[4] = {2.0f, 0.5f};
       b.offset[4] = {0.25f, -0.1f};
       b.SetSavedModifications();
       EXPECT_EQ(Paint(car)->GetTextureScale("_DecalTex"), (Vector2{2.0f, 0.5f}));
       EXPECT_EQ(Paint(car)->GetTextureOffset("_DecalTex"), (Vector2{0.25f, -0.1f}));
     }},
    {"WrapsFromElevenTakeTheirSecondTexture", [] { SaveSystem::OwnedVehicleSetCustomization(kSlot, "Wrap", 12); },
     [](SceneObject& car, VehicleBuilder& b) {
       EXPECT_EQ(DecalName(car), "Waves-2");
       // 10 is the last number that keeps its plain texture and 11 the first to take the "-2" one,
       // provided invertWraps is on; with it off, 11 shows "Geometric".
       b.SetWrap(10, "#FFFFFF", 0, 0, 0, 0);
       EXPECT_EQ(DecalName(car), "Skulls");
       b.SetWrap(11, "#FFFFFF", 0, 0, 0, 0);
       EXPECT_EQ(DecalName(car), "Geometric-2");
       b.invertWraps = false;
       b.SetWrap(11, "#FFFFFF", 0, 0, 0, 0);
       EXPECT_EQ(DecalName(car), "Geometric");
     }},
    {"DirtAndClean", [] {
       SaveSystem::SetVehicleDirty(kSlot, 1);
       // Tyre 1 is chosen so that tire_1 is on show and tire_0 hidden, which lets the check tell a
       // dirtied tyre from one left alone.
       SaveSystem::OwnedVehicleSetCustomization(kSlot, "FrontTires", 1);
     },
     [](SceneObject& car, VehicleBuilder& b) {
       auto dirt = game::WrapHolder::instance->dirtTexture;
       ASSERT_NE(dirt, nullptr);
       EXPECT_TRUE(b.isDirty);
       auto front = car.Find("Chassis/BodyMods/Front_Bumpers/Stock")->GetComponent<engine::MeshRenderer>()->material();
       auto tyre = car.Find("Wheels/FrontLeftWheel/FL/Tires/tire_1")->GetComponent<engine::SkinnedMeshRenderer>()->material();
       auto unusedTyre =
           car.Find("Wheels/FrontLeftWheel/FL/Tires/tire_0")->GetComponent<engine::SkinnedMeshRenderer>()->material();
       // Paint, a shown body part and the shown tyre must all take the dirt as a second decal,
       // with the same scale and offset.
       for (const auto& m : {Paint(car), front, tyre}) {
         EXPECT_EQ(m->GetTexture("_DecalTex2"), dirt) << m->name();
         EXPECT_EQ(m->GetTextureScale("_DecalTex2"), (Vector2{1.4f, 1.0f}));
         EXPECT_EQ(m->GetTextureOffset("_DecalTex2"), (Vector2{-0.27f, 0.0f}));
       }
       EXPECT_EQ(unusedTyre->GetTexture("_DecalTex2"), nullptr);
       b.MakeCarClean();
       EXPECT_FALSE(b.isDirty);
       // Reads the same material pointers as before the cleaning, so the dirt must have been taken
       // off these materials and not hidden by swapping in others.
       for (const auto& m : {Paint(car), front, tyre}) EXPECT_EQ(m->GetTexture("_DecalTex2"), nullptr);
     }},
    {"RimsBoundToThePhysicsWheels",
     [] {
       // Front and rear get different numbers so that a mix-up of the axles would show.
       SaveSystem::OwnedVehicleSetCustomization(kSlot, "FrontRims", 2);
       SaveSystem::OwnedVehicleSetCustomization(kSlot, "RearRims", 1);
     },
     [](SceneObject& car, VehicleBuilder& b) {
       EXPECT_EQ(ShownRims(car, "FL"), std::vector<int>{2});
       EXPECT_EQ(ShownRims(car, "FR"), std::vector<int>{2});
       EXPECT_EQ(ShownRims(car, "RL"), std::vector<int>{1});
       EXPECT_EQ(ShownRims(car, "RR"), std::vector<int>{1});
       const int rims = engine::Project::LayerIndex("Rims");
       ASSERT_GE(rims, 0);
       auto* cc = car.GetComponent<engine::CarController>();
       // Pairs the controller's model reference with the wheel collider of the same corner. Both
       // must point to the "wheel" child of the rim on show; a reference left on another variant
       // would tie the physics to a hidden rim.
       const std::pair<engine::Ref<engine::Transform>*, engine::WheelCollider*> bound[] = {
           {&cc->frontLeftWheelModel, cc->frontLeftWheel.get()}, {&cc->frontRightWheelModel, cc->frontRightWheel.get()},
           {&cc->rearLeftWheelModel, cc->rearLeftWheel.get()}, {&cc->rearRightWheelModel, cc->rearRightWheel.get()}};
       const SceneObject* expected[] = {Rim(car, "FL", 2), Rim(car, "FR", 2), Rim(car, "RL", 1), Rim(car, "RR", 1)};
       for (int i = 0; i < 4; ++i) {
         SceneObject* visual = expected[i]->FindChild("wheel");
         EXPECT_EQ(bound[i].first->get(), &visual->transform()) << i;
         EXPECT_EQ(bound[i].second->wheelModel.get(), &visual->transform()) << i;
         EXPECT_EQ(visual->layer(), rims) << i;
       }
       b.SetFrontRims(7);
       EXPECT_TRUE(ShownRims(car, "FL").empty()) << "a number outside the list hides every variant";
     }},
    {"LightsOffAfterDressingThenOnWithTheSlotsColour",
     [] { SaveSystem::OwnedVehicleCustomLightsColorSet(kSlot, "#FFCC00"); },
     [](SceneObject& car, VehicleBuilder& b) {
       SceneObject* stock = Part(car, "Lights/Stock");
       EXPECT_FALSE(stock->activeSelf());
       EXPECT_FALSE(b.isLightsOn);
       // The argument is not the wanted state: this call switches the lights on, and the same call
       // further down switches them off again.
       b.LightsToggle(false);
       EXPECT_TRUE(b.lightsOn);
       EXPECT_TRUE(stock->activeSelf());
       auto* lens = stock->FindChild("HeadlightL")->GetComponent<engine::LensFlare>();
       EXPECT_EQ(lens->color, Hex("#FFCC00"));
       EXPECT_FLOAT_EQ(lens->brightness, 1.0f) << "without lowerFlare the brightness stays";
       b.lowerFlare = true;
       // lowerFlare is read when the lights are switched on, so setting it needs another LightsOn
       // call before the brightness drops from 1.0 to 0.2.
       b.LightsOn();
       EXPECT_FLOAT_EQ(lens->brightness, 0.2f);
       b.LightsToggle(false);
       EXPECT_FALSE(stock->activeSelf());
     }},
    {"SpareWheelShowsTheSavedRearRimAndTyre",
     [] {
       SaveSystem::OwnedVehicleSetCustomization(kSlot, "Spare_Wheel", 1);
       SaveSystem::OwnedVehicleSetCustomization(kSlot, "RearRims", 2);
       SaveSystem::OwnedVehicleSetCustomization(kSlot, "RearTires", 1);
     },
     [](SceneObject& car, VehicleBuilder& b) {
       SceneObject* spare = Part(car, "Spare_Wheel/Spare");
       EXPECT_TRUE(spare->activeSelf());
       EXPECT_EQ(b.spareWheel.get(), spare);
       // Rear rim 2 and rear tyre 1 select the children whose names end in those numbers; the
       // others must be hidden, or several wheels would overlap.
       const char* shown[] = {"Tuba-2", "Tire-1"};
       const char* hidden[] = {"Tuba-0", "Tuba-1", "Tire-0"};
       for (const char* n : shown) EXPECT_TRUE(spare->FindChild(n)->activeSelf()) << n;
       for (const char* n : hidden) EXPECT_FALSE(spare->FindChild(n)->activeSelf()) << n;
     }},
    {"BodyPartsAndTheirColours",
     [] {
       SaveSystem::OwnedVehicleSetCustomization(kSlot, "Front_Bumpers", 1);
       // Part colours are stored per group and variant, so the variant number here must match the
       // one chosen for the group, or the colour would belong to a part that is not shown.
       SaveSystem::OwnedVehicleSetModPartColor(kSlot, "Front_Bumpers", 1, "#00FF00");
       SaveSystem::OwnedVehicleSetCustomization(kSlot, "Rear_Bumpers", 2);
       SaveSystem::OwnedVehicleSetModPartColor(kSlot, "Rear_Bumpers", 2, "#0000FF");
       SaveSystem::OwnedVehicleSetCustomization(kSlot, "Fenders", 1);
       SaveSystem::OwnedVehicleSetModPartColor(kSlot, "Fenders", 1, "#FF00FF");
       SaveSystem::OwnedVehicleSetCustomization(kSlot, "Winch", 1);
       SaveSystem::OwnedVehicleSetModPartColor(kSlot, "Winch", 1, "#FF0000");
       SaveSystem::OwnedVehicleSetCustomization(kSlot, "Exhausts", 1);
     },
     [](SceneObject& car, VehicleBuilder& b) {
       EXPECT_FALSE(Part(car, "Front_Bumpers/Stock")->activeSelf());
       EXPECT_TRUE(Part(car, "Front_Bumpers/Steel")->activeSelf());
       EXPECT_FALSE(Part(car, "Front_Bumpers/Offroad")->activeSelf());
       EXPECT_EQ(PartColor(car, "Front_Bumpers/Steel"), Hex("#00FF00"));
       // Material 0 of the hitch has no "_Color": material 1 takes the colour.
       EXPECT_EQ(PartColor(car, "Rear_Bumpers/Hitch", 1), Hex("#0000FF"));
       // A fender's "random" material keeps its colour; the next one takes it.
       EXPECT_EQ(PartColor(car, "Fenders/Flares", 0), Hex("#303030"));
       EXPECT_EQ(PartColor(car, "Fenders/Flares", 1), Hex("#FF00FF"));
       EXPECT_EQ(PartColor(car, "Winch/Winch"), Hex("#8A8A8A")) << "a winch is never coloured";
       std::set<std::string> dirt, smoke;
       // The group name is put in front because variant names such as "Stock" and "Steel" occur in
       // more than one group. Sets make the comparison independent of order; the winch and the
       // exhaust must not appear among the dirty parts.
       for (const auto& p : b.dirtyParts) dirt.insert(p->parent()->name() + "/" + p->name());
       for (const auto& s : b.smokes) smoke.insert(s->name());
       EXPECT_EQ(dirt, (std::set<std::string>{"Front_Bumpers/Steel", "Rear_Bumpers/Hitch", "Fenders/Flares"}));
       EXPECT_EQ(smoke, (std::set<std::string>{"SmokeL", "SmokeR"}));
     }},
    {"PowerFromTheBoughtStages",
     [] {
       // Each call adds one bought stage. The last argument picks what is raised: two calls with 0
       // lift the top speed by 2 * 30 / 4 = 15, one call with 1 lifts the torque by 1000 / 4 =
       // 250.
       SaveSystem::OwnedVehiclePowerStageSet(kSlot, 0);
       SaveSystem::OwnedVehiclePowerStageSet(kSlot, 0);
       SaveSystem::OwnedVehiclePowerStageSet(kSlot, 1);
     },
     [](SceneObject& car, VehicleBuilder&) {
       auto* cc = car.GetComponent<engine::CarController>();
       EXPECT_FLOAT_EQ(cc->maxSpeed, 195.0f);      // 180 + 2 quarters of 30
       EXPECT_FLOAT_EQ(cc->engineTorque, 1750.0f);  // 1500 + 1 quarter of 1000
     }},
};

INSTANTIATE_TEST_SUITE_P(Aspects, DressingAspect, ::testing::ValuesIn(kAspects),
                         tarmac::test::CaseName());

// ---------------------------------------------------------------- instances, body-part rules, faults

TEST_F(VehicleBuilderTest, TwoVehiclesOfOneTemplateDressedDifferentlyStayDifferent) {
  SaveSystem::OwnedVehicleSetBodyColor(0, "#FF0000");
  SaveSystem::OwnedVehicleSetCustomization(0, "Wrap", 1);
  SaveSystem::OwnedVehicleSetBodyColor(1, "#0000FF");
  SaveSystem::OwnedVehicleSetCustomization(1, "Wrap", 3);
  SceneObject* a = Spawn("Car1_savedindex-0");
  SceneObject* b = Spawn("Car1_savedindex-1");
  EXPECT_EQ(Paint(*a)->color(), Hex("#FF0000"));
  EXPECT_EQ(Paint(*b)->color(), Hex("#0000FF"));
  EXPECT_EQ(DecalName(*a), "Stripes");
  EXPECT_EQ(DecalName(*b), "Tribal");
  EXPECT_NE(Paint(*a), Paint(*b));
  // Loads the material that the template refers to. White here shows that both vehicles were
  // painted on copies of their own.
  auto shared = engine::Resources::Load<Material>("Materials/BodyColor");
  EXPECT_EQ(shared->color(), Color::white()) << "the template's material is left alone";
}

// No bumper colour is stored beforehand, so the first dressing copies the paint to the bumper's
// entry and sets its flag. From then on the bumper has a stored colour and no longer follows the
// paint.
TEST_F(VehicleBuilderTest, ABumperShownForTheFirstTimeTakesTheBodyColourOnceAndADisplayStoresNothing) {
  SaveSystem::OwnedVehicleSetBodyColor(2, "#123456");
  SceneObject* car = Spawn("Car1_savedindex-2");
  EXPECT_EQ(SaveSystem::OwnedVehicleGetModPartColor(2, "Front_Bumpers", 0), "#123456");
  EXPECT_TRUE(SaveSystem::OwnedVehicleModPartColorFlagIsSet(2, "Front_Bumpers", 0));
  EXPECT_EQ(PartColor(*car, "Front_Bumpers/Stock"), Hex("#123456"));
  EXPECT_EQ(PartColor(*car, "Fenders/Stock"), Hex("#FFFFFF")) << "only bumpers follow the paint";

  SaveSystem::OwnedVehicleSetBodyColor(2, "#654321");
  car->GetComponent<VehicleBuilder>()->SetSavedModifications();
  EXPECT_EQ(Paint(*car)->color(), Hex("#654321"));
  EXPECT_EQ(PartColor(*car, "Front_Bumpers/Stock"), Hex("#123456")) << "a later paint change leaves the bumper";

  // Without a slot the bumper still wears the default paint, but nothing may be written, not even
  // under index -1.
  SceneObject* display = Spawn("Car1(Clone)");
  EXPECT_EQ(PartColor(*display, "Front_Bumpers/Stock"), Hex("#B22222"));
  EXPECT_FALSE(SaveSystem::OwnedVehicleModPartColorFlagIsSet(-1, "Front_Bumpers", 0));
}

TEST_F(VehicleBuilderTest, AVehicleSpawnedDuringACustomisationShowsTheWorkingCopyWithLightsOff) {
  TempCustomize& temp = WorkingCopy();
  temp.modified = true;
  temp.bodyColor = "#00FFFF";
  // The entries follow the order of the vehicle's groups: index 0 is the front bumper, 1 the rear
  // bumper and 4 the lights. Five entries are fewer than the vehicle has groups, so the missing
  // ones have to be added during the dressing.
  temp.bodyMods = {2, 0, 0, 0, 1};  // offroad bumper, light bar
  temp.bodyModColors = {"#FF0000", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF"};
  temp.frontRims = 1;
  temp.rearRims = 2;
  temp.rearTires = 1;
  SceneObject* car = Spawn(kSlotName);
  auto& b = *car->GetComponent<VehicleBuilder>();
  EXPECT_EQ(Paint(*car)->color(), Hex("#00FFFF"));
  EXPECT_TRUE(Part(*car, "Front_Bumpers/Offroad")->activeSelf());
  // The offroad bumper takes its colour on material 1.
  EXPECT_EQ(PartColor(*car, "Front_Bumpers/Offroad", 1), Hex("#FF0000"));
  EXPECT_EQ(ShownRims(*car, "RL"), std::vector<int>{2});
  // The light bar was switched on while the parts were shown, then the order ended with lights off.
  EXPECT_FALSE(Part(*car, "Lights/LightBar")->activeSelf());
  EXPECT_FALSE(b.isLightsOn);
  EXPECT_EQ(b.lights.size(), 2u) << "the offroad bumper's lamps and the light bar";

  // A working copy shorter than the vehicle's groups is sized to them from the slot.
  ASSERT_EQ(temp.bodyMods.size(), b.bodyMods.size());
  ASSERT_EQ(temp.bodyModColors.size(), b.bodyMods.size());
  EXPECT_EQ(temp.bodyMods[5], 0);
  EXPECT_EQ(temp.bodyModColors[5], "#FFFFFF");
}

TEST_F(VehicleBuilderTest, AnEmptyWorkingCopyIsSizedToTheGroupsFromTheSlotBeforeUse) {
  SaveSystem::OwnedVehicleSetCustomization(kSlot, "Rear_Bumpers", 1);
  SaveSystem::OwnedVehicleSetModPartColor(kSlot, "Rear_Bumpers", 1, "#ABCDEF");
  TempCustomize& temp = WorkingCopy();
  // The working copy counts as in progress but has no part entries, so its lists must be filled
  // from the slot before they are indexed by group. Index 1, the rear bumper, then carries the
  // stored variant and colour.
  temp.modified = true;
  SceneObject* car = Spawn(kSlotName);
  auto& b = *car->GetComponent<VehicleBuilder>();
  ASSERT_EQ(temp.bodyMods.size(), b.bodyMods.size());
  EXPECT_EQ(temp.bodyMods[1], 1);
  EXPECT_EQ(temp.bodyModColors[1], "#ABCDEF");
  EXPECT_TRUE(Part(*car, "Rear_Bumpers/Steel")->activeSelf());
}

struct BadWrapCase {
  const char* name;
  int wrap;
};

class WrapOutsideTheRegistry : public VehicleBuilderTest, public ::testing::WithParamInterface<BadWrapCase> {};

TEST_P(WrapOutsideTheRegistry, ChangesNothingAndIsLogged) {
  // Starting from wrap 3 makes "nothing changed" visible: a fallback to wrap 0 would turn "Tribal"
  // into "None".
  SaveSystem::OwnedVehicleSetCustomization(kSlot, "Wrap", 3);
  SceneObject* car = Spawn(kSlotName);
  auto& b = *car->GetComponent<VehicleBuilder>();
  const Color tint = Paint(*car)->GetColor("_ColorDecal");
  // Capturing starts after the spawn, so only messages from SetWrap are counted.
  engine::LogCapture log;
  b.SetWrap(GetParam().wrap, "#00FF00", 0, 0, 0, 0);
  EXPECT_EQ(DecalName(*car), "Tribal");
  EXPECT_EQ(Paint(*car)->GetColor("_ColorDecal"), tint);
  EXPECT_TRUE(LoggedContaining(log, "wrap " + std::to_string(GetParam().wrap))) << Logged(log);
}

// The shipped registry ends at number 14, which makes 15 the first one outside it. This case has
// to move when wraps are added.
INSTANTIATE_TEST_SUITE_P(Numbers, WrapOutsideTheRegistry,
                         ::testing::Values(BadWrapCase{"Negative", -1}, BadWrapCase{"JustPastTheEnd", 15},
                                           BadWrapCase{"FarPastTheEnd", 99}),
                         tarmac::test::CaseName());

// A registry name without its texture would only show as a warning in a player's log.
TEST_F(VehicleBuilderTest, EveryWrapOfTheShippedRegistryShowsItsOwnTextures) {
  const std::vector<std::string>& wraps = game::WrapHolder::instance->wraps;
  // At least twelve names are needed for the loop to reach number 11, where the second textures
  // begin.
  ASSERT_GE(wraps.size(), 12u);
  SceneObject* car = Spawn(kSlotName);
  auto& b = *car->GetComponent<VehicleBuilder>();
  for (bool invert : {false, true}) {
    b.invertWraps = invert;
    for (int n = 0; n < static_cast<int>(wraps.size()); ++n) {
      const std::string& name = wraps[static_cast<std::size_t>(n)];
      SCOPED_TRACE(name + (invert ? " inverted" : ""));
      // A new capture for each wrap keeps the failure message to the lines logged for that wrap.
      engine::LogCapture log;
      b.SetWrap(n, "#FFFFFF", 1, 1, 0, 0);
      EXPECT_EQ(DecalName(*car), invert && n >= 11 ? name + "-2" : name) << Logged(log);
    }
  }
}

TEST_F(VehicleBuilderTest, ColourTextThatDoesNotParseLeavesEachColourAsItWas) {
  SaveSystem::OwnedVehicleSetBodyColor(kSlot, "#112233");
  SaveSystem::OwnedVehicleSetWrapColor(kSlot, "#445566");
  SaveSystem::OwnedVehicleSetCustomization(kSlot, "Front_Bumpers", 1);
  SaveSystem::OwnedVehicleSetModPartColor(kSlot, "Front_Bumpers", 1, "#778899");
  SceneObject* car = Spawn(kSlotName);
  auto& b = *car->GetComponent<VehicleBuilder>();

  engine::LogCapture log;
  b.SetBodyColor("red", 0);
  b.SetWrap(0, "#GG0000", 0, 0, 0, 0);
  // The faulty colour is put into the slot, and SetBodyMods reads it from there again. The part
  // must keep the colour of the first dressing instead of turning white or black.
  SaveSystem::OwnedVehicleSetModPartColor(kSlot, "Front_Bumpers", 1, "#12");
  b.SetBodyMods();
  EXPECT_EQ(Paint(*car)->color(), Hex("#112233"));
  EXPECT_EQ(Paint(*car)->GetColor("_ColorDecal"), Hex("#445566"));
  EXPECT_EQ(DecalName(*car), "None") << "the wrap itself still changes";
  EXPECT_EQ(PartColor(*car, "Front_Bumpers/Steel"), Hex("#778899"));
  EXPECT_TRUE(LoggedContaining(log, "\"red\" is not colour text")) << Logged(log);
}

/// A small vehicle with groups of one, two and five variants and a single rim variant.
const char* const kSmallVehicle = R"({
  "name": "Small",
  "components": [ { "type": "DefaultData", "defaultBodyColor": "#0000FF" }, { "type": "VehicleBuilder" } ],
  "children": [
    { "name": "Chassis", "children": [
      { "name": "body", "components": [ { "type": "MeshRenderer", "materials": ["res:Materials/BodyColor"] } ] },
      { "name": "BodyMods", "children": [
        { "name": "One", "children": [ { "name": "A" } ] },
        { "name": "Two", "children": [ { "name": "A" }, { "name": "B" } ] },
        { "name": "Five", "children": [ { "name": "A" }, { "name": "B" }, { "name": "C" }, { "name": "D" }, { "name": "E" } ] }
      ] }
    ] },
    { "name": "Wheels", "children": [
      { "name": "FL", "children": [ { "name": "wheel_0", "children": [ { "name": "wheel" } ] } ] },
      { "name": "FR", "children": [ { "name": "wheel_0", "children": [ { "name": "wheel" } ] } ] }
    ] }
  ]
})";

// Returns the number of the shown variant, or -1 when none is shown. Each further shown variant is
// recorded as a failure, so callers need only compare the number.
int ShownVariant(const SceneObject& group) {
  int shown = -1;
  for (int i = 0; i < group.childCount(); ++i)
    if (group.GetChild(i)->activeSelf()) {
      EXPECT_EQ(shown, -1) << "exactly one variant of " << group.name();
      shown = i;
    }
  return shown;
}

TEST_F(VehicleBuilderTest, RandomLooksOnlyPickVariantsThatExist) {
  SceneObject* car = SpawnText(kSmallVehicle, "Small(Clone)");
  ASSERT_NE(car, nullptr);
  auto& b = *car->GetComponent<VehicleBuilder>();
  std::set<int> fives;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    // Fixed seeds give the same draws in each run, and forty of them are enough for every allowed
    // variant to turn up.
    engine::Random::Seed(seed);
    b.SetRandomMods();
    EXPECT_EQ(ShownVariant(*car->Find("Chassis/BodyMods/One")), 0);
    EXPECT_EQ(ShownVariant(*car->Find("Chassis/BodyMods/Two")), 1);
    fives.insert(ShownVariant(*car->Find("Chassis/BodyMods/Five")));
    EXPECT_TRUE(car->Find("Wheels/FL/wheel_0")->activeSelf()) << "a single rim variant stays shown";
    EXPECT_EQ(b.currentTiresFront, 0);
  }
  // Neither the stock variant 0 nor the last variant 4 is drawn. With two variants the draw is
  // always 1, and a group of one keeps its only entry.
  EXPECT_EQ(fives, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(b.bodyColorMaterial->color().a, 1.0f);
}

TEST_F(VehicleBuilderTest, TheBodyIsFoundUnderTheJointAndOnlyLowerCasePaintMaterialsArePainted) {
  const char* json = R"json({
    "name": "Jointed",
    "components": [ { "type": "DefaultData", "defaultBodyColor": "#00FF00" }, { "type": "VehicleBuilder" } ],
    "children": [ { "name": "ChassisJoint(Clone)", "children": [ { "name": "Chassis", "children": [
      { "name": "body", "components": [ { "type": "MeshRenderer" } ] } ] } ] } ]
  })json";
  engine::LogCapture log;
  SceneObject* car = SpawnText(json, "Jointed(Clone)", [](SceneObject& o) {
    // The materials are set before the vehicle is instantiated, so they are there for the first
    // dressing.
    auto* renderer = o.Find("ChassisJoint(Clone)/Chassis/body")->GetComponent<engine::MeshRenderer>();
    const engine::Shader body = engine::Shader::Find("VIS/Body");
    renderer->sharedMaterials = {std::make_shared<Material>("Paint_BodyColor", body),
                                 std::make_shared<Material>("trim_bodycolor_2", body)};
  });
  ASSERT_NE(car, nullptr);
  // This bare vehicle has no wheels and no part groups, and dressing it logs a caught exception.
  // The paint must be in place all the same.
  EXPECT_TRUE(LoggedContaining(log, "Exception caught")) << Logged(log);
  const auto& mats = car->Find("ChassisJoint(Clone)/Chassis/body")->GetComponent<engine::MeshRenderer>()->materials();
  EXPECT_EQ(mats[0]->color(), Color::white()) << "a capital B is not the paint";
  EXPECT_EQ(mats[1]->color(), Hex("#00FF00"));
}

TEST_F(VehicleBuilderTest, ADisplayWithAnEmptyDefaultPaintIsWhiteWithThePlainFinish) {
  SceneObject* car = SpawnText(kSmallVehicle, "Small(Clone)", [](SceneObject& o) {
    // Without this step the paint would be the fixture's blue "#0000FF", so white can only come
    // from handling the empty text.
    o.GetComponent<game::DefaultData>()->defaultBodyColor.clear();
  });
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->GetComponent<VehicleBuilder>()->bodyColorMaterial->color(), Color::white());
  ExpectFinish(*car->GetComponent<VehicleBuilder>()->bodyColorMaterial);
}

TEST_F(VehicleBuilderTest, EveryVehicleTemplateDressesWithoutFaults) {
  // Wrap 13 lies in the range with second textures, hence "Mud-2" below. Together with the dirt it
  // takes each template through both decals.
  SaveSystem::OwnedVehicleSetCustomization(kSlot, "Wrap", 13);
  SaveSystem::SetVehicleDirty(kSlot, 1);
  for (const std::string& path : engine::Resources::List("PlayerVehicles")) {
    SCOPED_TRACE(path);
    engine::LogCapture log;
    SceneObject* car = Spawn(kSlotName, path);
    ASSERT_NE(car, nullptr);
    // Information lines are allowed; a warning or anything above it fails the template that caused
    // it.
    for (const auto& line : log.lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
    auto& b = *car->GetComponent<VehicleBuilder>();
    EXPECT_NE(b.bodyColorMaterial, nullptr);
    EXPECT_NE(b.windowsMaterial, nullptr);
    EXPECT_EQ(DecalName(*car), "Mud-2");
    // Each list needs the stock entry and at least one more, otherwise there would be nothing to
    // choose in the garage.
    for (const auto* list : {&b.frontRimsL, &b.frontRimsR, &b.rearRimsL, &b.rearRimsR, &b.frontTiresL,
                             &b.frontTiresR, &b.rearTiresL, &b.rearTiresR})
      EXPECT_GE(list->size(), 2u);
    EXPECT_GE(b.bodyMods.size(), 1u);
    for (const auto& group : b.bodyMods) {
      // Child 0 is the stock variant. It must carry a Price of 0, so that stock parts cost
      // nothing.
      auto* price = group->GetChild(0)->GetComponent<game::Price>();
      ASSERT_NE(price, nullptr) << group->name();
      EXPECT_EQ(price->price, 0) << group->name();
    }
    EXPECT_NE(car->GetComponent<game::HR_InGarage>(), nullptr);
    EXPECT_NE(car->GetComponent<game::Suspension>(), nullptr);
    EXPECT_NE(car->GetComponentInChildren<engine::CarController>(true), nullptr);
    EXPECT_FALSE(b.lights.empty()) << "the stock variant carries lights";
    bool flares = false;
    // One light with a lens flare is enough; the search includes inactive children because
    // dressing ends with the lights off.
    for (const auto& light : b.lights) flares = flares || !light->GetComponentsInChildren<engine::LensFlare>(true).empty();
    EXPECT_TRUE(flares) << "lights with lens flares";
    EXPECT_FALSE(b.smokes.empty()) << "wheel smoke";
    EXPECT_NE(Part(*car, "Spare_Wheel"), nullptr) << "a spare-wheel group";
    // All templates are spawned under the same slot name, so each vehicle is removed before the
    // next one arrives.
    engine::Destroy(car);
  }
}

// ---------------------------------------------------------------- the garage's silent engine

TEST_F(VehicleBuilderTest, InAGarageSceneTheEngineIsOffAndSilentElsewhereUntouched) {
  // The scene name is matched as a part and without regard to case: "MyGARAGE2" counts as a
  // garage, "Terrain1" does not.
  const std::pair<const char*, bool> scenes[] = {{"Terrain1", false}, {"Garage", true}, {"MyGARAGE2", true}};
  for (const auto& [scene, silent] : scenes) {
    SCOPED_TRACE(scene);
    // The scene is loaded before the spawn so that its name already applies in the vehicle's first
    // frame.
    t.engine().LoadEmptyScene(scene);
    SceneObject* car = Spawn("Car1(Clone)");
    auto* cc = car->GetComponent<engine::CarController>();
    EXPECT_EQ(cc->engineRunning, !silent);
    EXPECT_FLOAT_EQ(cc->maxEngineSoundVolume, silent ? 0.0f : 1.0f);
  }
}

}  // namespace
