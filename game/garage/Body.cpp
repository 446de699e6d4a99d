/*
 * Browses the body-part groups of the garage vehicle and writes the picks into the shared
 * TempCustomize working copy. Enabling takes the vehicle's builder, subscribes to the colour
 * picker and shows the first group, if there is one. The mod buttons go through ShowMod, which
 * loads the group's stored variant and then calls ShowPart; the part buttons call ShowPart
 * directly. ShowPart leaves the switching to BodyPartVariants and gets the picked variant back in
 * a callback that stores and prices it. SetColor paints the `currentPart` set on that path.
 */
#include "game/garage/Body.h"

#include "engine/render/LensFlare.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ClaimInstance.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/garage/BodyPartVariants.h"
#include "game/garage/CameraRotation.h"
#include "game/garage/PositionCamera.h"
#include "game/garage/SelectedVehicleSpawn.h"
#include "game/ui/SlideBox.h"
#include "game/vehicles/Price.h"
#include "game/vehicles/TempCustomize.h"
#include "game/vehicles/VehicleBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Body, engine::Component)

void Body::Describe(engine::ClassBuilder<Body>& c) {
  c.Field("vehicleParent", &Body::vehicleParent)
      .Field("PositionCamera", &Body::positionCamera)
      .Field("SlideBox", &Body::slideBox)
      .Field("colorPicker", &Body::colorPicker)
      .Field("modText", &Body::modText)
      .Field("priceText", &Body::priceText)
      .Field("colorButton", &Body::colorButton)
      .Method("ClickPreviousMod", &Body::ClickPreviousMod)
      .Method("ClickNextMod", &Body::ClickNextMod)
      .Method("ClickPreviousPart", &Body::ClickPreviousPart)
      .Method("ClickNextPart", &Body::ClickNextPart);
}

void Body::OnCreate() {
  ClaimInstance(instance, *this);
}

// Without a builder the count is 0, which makes Group return null and turns the previous and next
// buttons into no-ops.
int Body::GroupCount() const { return vehicleBuilder ? static_cast<int>(vehicleBuilder->bodyMods.size()) : 0; }

engine::SceneObject* Body::Group() const {
  if (activeMod < 0 || activeMod >= GroupCount()) return nullptr;
  return vehicleBuilder->bodyMods[static_cast<std::size_t>(activeMod)].get();
}

// Reads the label back from the text ShowMod wrote, so ShowPart and SetColor choose their special
// cases by what the panel displays.
std::string Body::Label() const { return modText ? modText->text : std::string(); }

void Body::OnEnable() {
  engine::SceneObject* car = SelectedVehicleSpawn::VehicleOn(vehicleParent);
  vehicleBuilder = car ? car->GetComponent<VehicleBuilder>() : nullptr;
  if (colorButton) colorButton->SetActive(false);
  // The handle doubles as the subscribed flag: 0 means no listener, so enabling twice in a row
  // does not add a second one.
  if (colorPicker && !listener_)
    listener_ = colorPicker->onValueChanged.AddListener([this](engine::Color picked) { SetColor(picked); });
  TempCustomize* temp = TempCustomize::instance.get();
  activeMod = 0;
  activePart = temp && !temp->bodyMods.empty() ? temp->bodyMods[0] : 0;
  if (GroupCount() == 0) return;
  ShowMod(false);
  if (colorPicker && temp && !temp->bodyModColors.empty())
    colorPicker->SetColor(Helper::StringToColor(temp->bodyModColors[0], -1.0f));
}

void Body::OnDisable() {
  // The listener captures `this`, so it is removed here; clearing the handle lets the next
  // OnEnable subscribe again.
  if (colorPicker && listener_) colorPicker->onValueChanged.RemoveListener(listener_);
  listener_ = 0;
}

void Body::ShowMod(bool) {
  engine::SceneObject* group = Group();
  if (!group) return;
  TempCustomize* temp = TempCustomize::instance.get();
  // Turns an object name into a label: "Spare_Wheel" becomes "SPARE WHEEL", the form compared
  // below and in SetColor.
  std::string label = Helper::Upper(group->name());
  std::replace(label.begin(), label.end(), '_', ' ');
  if (modText) modText->text = label;
  // The working copy holds one variant index per group, so returning to a group shows what was
  // picked there before.
  if (temp && activeMod < static_cast<int>(temp->bodyMods.size()))
    activePart = temp->bodyMods[static_cast<std::size_t>(activeMod)];
  if (const auto* rotation = group->GetComponent<CameraRotation>(); rotation && positionCamera)
    positionCamera->Click(rotation->angle);
  const bool colourless = label == "SPARE WHEEL" || label == "WINCH";
  if (colorButton) colorButton->SetActive(!colourless);
  if (colourless && slideBox) slideBox->HideSidePanel(slideBox->activeSidePanel);
  ShowPart();
}

void Body::ShowPart() {
  engine::SceneObject* group = Group();
  if (!group) return;
  TempCustomize* temp = TempCustomize::instance.get();
  // BodyPartVariants compares in lower case, hence the lowered label. The callback runs only if
  // `activePart` matches a child, so an index out of range is not written to the working copy.
  BodyPartVariants::Show(*group, activePart, Helper::Lower(Label()), vehicleBuilder.get(), frontLightsObject,
                         [this, temp](engine::SceneObject& variant) {
                           if (temp && activeMod < static_cast<int>(temp->bodyMods.size()))
                             temp->bodyMods[static_cast<std::size_t>(activeMod)] = activePart;
                           ShowPrice(variant);
                         });
}

void Body::ShowPrice(engine::SceneObject& part) {
  // Set before the price text is checked, because SetColor needs the part even on a panel without
  // a price.
  currentPart = &part;
  if (!priceText) return;
  const engine::SceneObject* group = Group();
  // Ownership is looked up under the group's object name, not the label made from it.
  if (group && SaveSystem::IsOwned(Data::selectedVehicle, group->name(), activePart)) {
    priceText->text = "OWNED";
    return;
  }
  const auto* tag = part.GetComponent<Price>();
  priceText->text = std::to_string(tag ? tag->price : 0);
}

void Body::ClickPreviousMod() {
  if (GroupCount() == 0) return;
  // Wraps round: with 5 groups, going back from 0 gives -1 and then 4.
  if (--activeMod < 0) activeMod = GroupCount() - 1;
  ShowMod(false);
}

void Body::ClickNextMod() {
  if (GroupCount() == 0) return;
  if (++activeMod >= GroupCount()) activeMod = 0;
  ShowMod(false);
}

void Body::ClickPreviousPart() {
  engine::SceneObject* group = Group();
  if (!group || group->childCount() == 0) return;
  if (--activePart < 0) activePart = group->childCount() - 1;
  ShowPart();
}

void Body::ClickNextPart() {
  engine::SceneObject* group = Group();
  if (!group || group->childCount() == 0) return;
  if (++activePart >= group->childCount()) activePart = 0;
  ShowPart();
}

void Body::SetColor(const engine::Color& picked) {
  TempCustomize* temp = TempCustomize::instance.get();
  // The colour list is checked by its own length, separately from the variant list, and a group
  // without an entry takes no colour.
  if (!temp || activeMod < 0 || activeMod >= static_cast<int>(temp->bodyModColors.size())) return;
  const std::string color = Helper::ColorToString(picked);
  temp->bodyModColors[static_cast<std::size_t>(activeMod)] = color;
  const std::string label = Helper::Upper(Label());
  if (!currentPart) return;
  if (label == "LIGHTS") {
    // Lights have no painted material here: the colour goes to the flares on the variant's direct
    // children and is kept a second time in `lightsColor`.
    temp->lightsColor = color;
    for (int c = 0; c < currentPart->childCount(); ++c)
      if (auto* flare = currentPart->GetChild(c)->GetComponent<engine::LensFlare>()) flare->color = picked;
    return;
  }
  if (label == "SPARE WHEEL") return;
  if (auto* renderer = currentPart->GetComponent<engine::MeshRenderer>())
    if (const auto material = renderer->material()) material->SetColor(picked);
}

}  // namespace game
