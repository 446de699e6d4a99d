#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/packages/CarController.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"
#include "game/vehicles/DefaultData.h"
#include "game/vehicles/MultiplayerDataVB.h"

namespace game {

/// Dresses the vehicle it sits on: finds its parts by the names of its child objects and sets
/// one aspect at a time (paint and finish, window tint, wrap, dirt, rims with the physics wheel
/// binding, lights, spare wheel, wheel smoke, engine power), or a whole look from the owned
/// slot, from the garage's working copy or at random. Every material it paints is the
/// renderer's own copy, so two vehicles of one template stay apart.
///
/// The vehicle is found again each time the component is enabled; before its first frame it
/// reads its slot from its name ("..._savedindex-3") and dresses itself.
class VehicleBuilder : public engine::Component {
  TARMAC_COMPONENT(VehicleBuilder)
 public:
  /// The owned slot shown, read from the object's name before the first frame; -1 = no slot.
  int index = -1;
  /// The body (found).
  engine::Ref<engine::SceneObject> bodyColor;
  /// The template's defaults (the component on the same object; found).
  engine::Ref<DefaultData> defaultData;
  /// The vehicle-physics controller on the same object (found).
  engine::Ref<engine::CarController> carController;
  /// A new empty record each time the component is enabled.
  MultiplayerDataVB multiplayerDataVB;
  /// The last body paint material painted.
  std::shared_ptr<engine::Material> bodyColorMaterial;
  /// The window materials of the body and of "body/windows2" (found).
  std::shared_ptr<engine::Material> windowsMaterial;
  std::shared_ptr<engine::Material> windowsMaterial2;
  /// Rim variants per corner (found); variant n on the left belongs with variant n on the right.
  std::vector<engine::Ref<engine::SceneObject>> frontRimsL, frontRimsR, rearRimsL, rearRimsR;
  /// Tyre variants per corner, each with a skinned mesh (designers' lists).
  std::vector<engine::Ref<engine::SceneObject>> frontTiresL, frontTiresR, rearTiresL, rearTiresR;
  /// Body-part groups, the children of "Chassis/BodyMods" in child order (found).
  std::vector<engine::Ref<engine::SceneObject>> bodyMods;
  /// The spare wheel and its rim and tyre variants.
  engine::Ref<engine::SceneObject> spareWheel;
  std::vector<engine::Ref<engine::SceneObject>> spareRims, spareTires;
  /// Parts that take dirt, light objects and smoke objects of the shown body parts.
  std::vector<engine::Ref<engine::SceneObject>> dirtyParts, lights, smokes;
  /// Tyre variants in use, for dirt.
  int currentTiresFront = 0;
  int currentTiresRear = 0;
  /// The paint's reflection map.
  std::shared_ptr<engine::Cubemap> cubemap;
  /// Decal scale and offset per wrap number.
  std::vector<engine::Vector2> scale;
  std::vector<engine::Vector2> offset;
  /// Wraps numbered 11 and above use their "-2" texture.
  bool invertWraps = false;
  /// The wrap screens offer only the first `maxWraps` wraps when set.
  bool limitMaxWraps = false;
  int maxWraps = 0;
  /// The wheel-smoke object shown on the smoke menu.
  engine::Ref<engine::SceneObject> wheelSmokes;
  /// Lights shine with lens-flare brightness 0.2.
  bool lowerFlare = false;
  /// The player's lights switch.
  bool lightsOn = false;
  bool isLightsOn = false;
  bool isDirty = false;
  /// Snow tracks are fitted.
  bool tracksEnabled = false;

  static void Describe(engine::ClassBuilder<VehicleBuilder>& c);
  /// Finds the parts again and paints the slot held in `index`.
  void OnEnable() override;
  /// The first dressing: the slot from the name, then the saved look or the working copy.
  void OnStart() override;

  // Paint.
  /// Paints every body paint material: an empty `color` takes the slot's saved colour (the
  /// template's default for slot -1); `setMetallic` 1 metallic, negative the slot's flag.
  void SetBodyColor(std::string color, int setMetallic);
  void LoadCubemap();
  /// The last paint material's colour as "#RRGGBB"; empty when there is none.
  std::string GetCurrentBodyColor() const;
  /// Makes the painted body see-through (the race's ghost car).
  void SetTransparentBody(float t);

  // Glass.
  void SetWindowsTint(float transparency);

  // Wrap.
  /// Lays wrap `wrap` of the scene's registry over the paint; a number outside the registry
  /// changes nothing. The placement values do not reach the display (the decal takes the
  /// per-wrap `scale` and `offset`).
  void SetWrap(int wrap, std::string_view color, float tileX, float tileY, float offsetX, float offsetY);

  // Dirt.
  void MakeCarDirty();
  void MakeCarClean();

  // Rims and the physics wheels.
  /// Shows front rim variant `rim` on both sides, binds its wheel models to the controller and
  /// hides the others; a number outside the list hides every variant.
  void SetFrontRims(int rim);
  void SetRearRims(int rim);
  /// Rim colours and tyre choices are stored and billed but not shown.
  void SetFrontRimsColor(int rim, std::string_view color);
  void SetRearRimsColor(int rim, std::string_view color);
  void SetFrontTires(int tire);
  void SetRearTires(int tire);

  // Lights.
  void LightsOn();
  void LightsOff();
  /// Unless `start`, flips the player's switch; then lights on or off by it.
  void LightsToggle(bool start);

  // Spare wheel.
  /// Shows rim variant `rim` and tyre variant `tire` of the spare wheel, found anew.
  void SetSpareWheel(int rim, int tire, bool tempData);
  /// A picked spare-wheel variant (unless "Empty") becomes the spare wheel, with the working
  /// copy's rear rim and tyre.
  void RefreshSpareWheel(engine::Transform* wheel);
  void GetSpareRims(engine::Transform* wheel);
  void RefreshSpareRims(int rim);
  void RefreshSpareTires(int tire);

  // Wheel smoke.
  /// The smoke colour has no material to go to; an empty text reads the slot's.
  void SetWheelSmokeColor(std::string color);
  void ShowWheelSmoke();
  void HideWheelSmoke();

  // Power.
  /// Top speed and torque from the slot's bought power stages.
  void SetPowerSettings();

  // Whole looks.
  /// The slot's saved look.
  void SetSavedModifications();
  /// The same as SetSavedModifications.
  void Refresh();
  /// The working copy's look; raises "RefreshRear".
  void RefreshTempData(bool tempAxle);
  /// A random look with a metallic paint.
  void SetRandomMods();
  /// Rebuilds the body-part groups from "Chassis/BodyMods".
  void GetBodyMods();
  void SetBodyMods();
  void SetBodyModsTemp();
  void SetBodyModsRandom(std::string_view bColor);

  // Operations kept for their callers that change nothing.
  void SetupTracks();
  void SetupTracksMultiplayer(bool enabled);
  void TogglePoliceLights();
  void RefreshTrailer(int trailer);
  void HideAllTrailers();
  void ShowAllTrailers();
  void SetMultiplayerBuild(const MultiplayerDataVB& data);
  void SetBodyModsMultiplayer(const MultiplayerDataVB& data);
  /// The slot's stored trailer number.
  int GetActiveTrailer() const;

 private:
  /// Reads a colour text: an empty text gives white; a text that is no colour is logged and
  /// leaves `out` as it was (false).
  static bool ReadColor(std::string_view text, engine::Color& out);
  /// The body's materials whose name contains "bodycolor".
  std::vector<std::shared_ptr<engine::Material>> PaintMaterials() const;
  void PaintWith(std::string_view color);
  void ApplyFinish(engine::Material& m) const;
  void FindBody();
  void FindRims();
  void FindWindows();
  /// Shows variant `rim` of a rim pair and binds its models (`front` logs and binds the front).
  void ShowRims(bool front, int rim);
  /// The materials dirt goes on, in a fixed order.
  std::vector<std::shared_ptr<engine::Material>> DirtMaterials();
  /// Colours a shown body-part variant by the group's colour rules.
  static void ColorVariant(engine::SceneObject& group, engine::SceneObject& variant, std::string_view color);
  /// Shows variant `v` of a group and hides the others; the shown one (null when absent).
  static engine::SceneObject* ShowOnly(engine::SceneObject& group, int v);
  /// The bumper rule: the first show of a bumper variant stores the slot's body colour for it and
  /// shows that (the default paint for slot -1), or `randomColor` when one is given.
  void BumperFirstShow(engine::SceneObject& group, engine::SceneObject& variant, int v, std::string_view randomColor);
  /// The spare wheel, dirt parts and light objects of a shown variant; `switchLightsOn` turns
  /// the lights on when a "Lights" variant is shown.
  void CollectDirtAndLights(engine::SceneObject& group, engine::SceneObject& variant, bool switchLightsOn);
};

}  // namespace game
