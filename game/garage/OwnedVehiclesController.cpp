/*
 * Builds the showroom row from the owned records and steps through it. OnStart loads the records
 * and creates one child per save slot, so `active` serves as row index and as slot number alike.
 * Every step ends in RefreshView, which stores the selection, moves the camera, chooses the
 * visible vehicles and sets the buttons. `canListVehicles` is the gate between steps: a step
 * closes it, and RefreshView or the arriving MoveGarageCamera opens it again.
 */
#include "game/garage/OwnedVehiclesController.h"

#include <memory>
#include <string>

#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/ClaimInstance.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/ShowGoldScene.h"
#include "game/garage/FreezePosition.h"
#include "game/vehicles/OwnedVehicles.h"
#include "game/vehicles/VehicleBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(OwnedVehiclesController, engine::Component)

void OwnedVehiclesController::Describe(engine::ClassBuilder<OwnedVehiclesController>& c) {
  c.Field("uoc", &OwnedVehiclesController::uoc)
      .Field("MoveGarageCamera", &OwnedVehiclesController::moveGarageCamera)
      .Field("vehiclesParent", &OwnedVehiclesController::vehiclesParent)
      .Field("spawningPosition", &OwnedVehiclesController::spawningPosition)
      .Field("spawnDistance", &OwnedVehiclesController::spawnDistance)
      .Field("active", &OwnedVehiclesController::active)
      .Field("visibleVehicles", &OwnedVehiclesController::visibleVehicles)
      .Field("environment", &OwnedVehiclesController::environment)
      .Field("previousButton", &OwnedVehiclesController::previousButton)
      .Field("nextButton", &OwnedVehiclesController::nextButton)
      .Field("washButton", &OwnedVehiclesController::washButton)
      .Field("washPrice", &OwnedVehiclesController::washPrice)
      .Field("toggleLightsButton", &OwnedVehiclesController::toggleLightsButton)
      .Field("restrictRigidbody", &OwnedVehiclesController::restrictRigidbody)
      .Field("canListVehicles", &OwnedVehiclesController::canListVehicles)
      .Method("PreviousVehicle", &OwnedVehiclesController::PreviousVehicle)
      .Method("NextVehicle", &OwnedVehiclesController::NextVehicle)
      .Method("ClickWashCar", &OwnedVehiclesController::ClickWashCar)
      .Method("ClickToggleLights", &OwnedVehiclesController::ClickToggleLights)
      .Order(-75);
}

void OwnedVehiclesController::OnCreate() {
  ClaimInstance(instance, *this);
}

// GetVehicles must run before Show, which works on the row and the records loaded there.
void OwnedVehiclesController::OnStart() {
  GetPositions();
  GetVehicles();
  Show();
}

void OwnedVehiclesController::OnEnable() {
  engine::Analytics::CustomEvent("showGarage");
  // `started` is set by the first OnDisable, so the first enable skips Show and leaves it to
  // OnStart, when the row exists. Later enables refresh the row already built.
  if (started) Show();
}

void OwnedVehiclesController::OnDisable() { started = true; }

void OwnedVehiclesController::Show() {
  if (!OwnedVehicles::vehicles.empty()) {
    ShowUI();
    RefreshView();
  } else {
    HideUI();
  }
  ShowLightsWashButton();
}

int OwnedVehiclesController::RowSize() const { return vehiclesParent ? vehiclesParent->childCount() : 0; }

void OwnedVehiclesController::GetPositions() {
  if (!spawningPosition) return;
  // Only the marker's renderer goes off; its transform still gives GetVehicles the place and
  // rotation to spawn at.
  if (auto* marker = spawningPosition->gameObject().GetComponent<engine::MeshRenderer>()) marker->SetEnabled(false);
}

void OwnedVehiclesController::GetVehicles() {
  OwnedVehicles::LoadAllVehicles();
  if (!vehiclesParent || !spawningPosition) {
    engine::Log::Warning("OwnedVehiclesController: no row parent or spawn point; the showroom stays empty");
    return;
  }
  const auto& records = OwnedVehicles::vehicles;
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    engine::Vector3 at = spawningPosition->position();
    // With two or more visible the vehicles stand side by side: at a spawn distance of 10, slot 2
    // stands 20 further along x. Otherwise they share one spot, and RefreshView shows one at a
    // time.
    if (visibleVehicles >= 2) at.x += spawnDistance * static_cast<float>(i);
    const std::string suffix = "_savedindex-" + std::to_string(i);
    engine::SceneObject* car = nullptr;
    if (const auto prefab = OwnedVehicles::GetPrefab(records[static_cast<std::size_t>(i)]))
      car = engine::Instantiate(prefab, at, spawningPosition->rotation(), &vehiclesParent->gameObject());
    if (!car) {
      engine::Log::Error("OwnedVehiclesController: slot " + std::to_string(i) +
                         " has no vehicle template; an empty place keeps the row in slot order");
      auto placeholder = std::make_unique<engine::SceneObject>("Missing" + suffix);
      placeholder->SetActive(false);
      placeholder->transform().SetPosition(at);
      placeholders_.emplace_back(&vehiclesParent->gameObject().AddChild(std::move(placeholder)));
      continue;
    }
    car->SetName(car->name() + suffix);
    car->SetActive(true);
    if (restrictRigidbody) car->AddComponent<FreezePosition>();
    // Restores the last selection, or takes slot 0 when the stored value is -1. A stored slot past
    // the end matches nothing here; `active` then keeps its value and RefreshView brings it into
    // range.
    if (Data::selectedVehicle >= 0 && Data::selectedVehicle == i) {
      if (uoc) uoc->target = &car->transform();
      active = i;
      engine::Log::Debug("Set active as: " + std::to_string(i));
    } else if (i == 0 && Data::selectedVehicle == -1) {
      if (uoc) uoc->target = &car->transform();
      active = 0;
    }
  }
}

void OwnedVehiclesController::RefreshView() {
  const int count = RowSize();
  if (count == 0) return;
  if (active < 0 || active >= count) active = 0;
  // Stored on every refresh, so GetVehicles finds the same vehicle selected when the row is next
  // built.
  Data::selectedVehicle = active;
  engine::Transform* shown = vehiclesParent->GetChild(active);
  // A glide starts from a vehicle of the row. The camera's last target may be gone (a
  // single-vehicle panel's vehicle, destroyed with its panel) or stand elsewhere: then there is
  // nothing to glide from, and the orbit puts the camera on the shown vehicle at once.
  const engine::Transform* before = uoc ? uoc->target.get() : nullptr;
  const bool fromRow = before && before->parent() == vehiclesParent.get();
  // Must be read before the orbit's target changes below, since the offset of the glide is
  // measured from the vehicle shown until now.
  previousPosition = fromRow ? before->position() : shown->position();
  if (uoc) uoc->target = shown;
  ShowWashButton();
  ShowToggleLightsButton();

  bool gliding = false;
  if (visibleVehicles >= 2 && fromRow && moveGarageCamera && uoc) {
    // Glide by the real offset between the two vehicles, so a wrap round the row also moves
    // towards the vehicle now shown.
    const engine::Vector3 offset = shown->position() - previousPosition;
    // With 5 vehicles 10 apart, going from slot 4 to slot 0 gives an x offset of -40, and the
    // camera keeps its place relative to the vehicle.
    gliding = moveGarageCamera->Move(uoc->transform().position() + offset);
  } else if (!fromRow && moveGarageCamera) {
    moveGarageCamera->Stop();
  }
  // Browsing waits for a glide's arrival only when one has started.
  if (!gliding) canListVehicles = true;

  for (int i = count - 1; i >= 0; --i) vehiclesParent->GetChild(i)->gameObject().SetActive(i == active);
  int fallen = 0;
  // Fills the remaining places from the left first, then from the right. With 3 visible and
  // `active` 1, k = 1 shows slot 0, while k = 2 gives -1 and falls over to slot 2; with `active` 0
  // it shows slots 1 and 2.
  for (int k = 1; k < visibleVehicles; ++k) {
    int index = active - k;
    if (index < 0) index = active + ++fallen;
    if (index < count) vehiclesParent->GetChild(index)->gameObject().SetActive(true);
  }
  for (const auto& placeholder : placeholders_)
    if (placeholder) placeholder->SetActive(false);

  // Overrides what ShowUI switched on: the first slot has no previous button and the last no next
  // button, although PreviousVehicle and NextVehicle themselves wrap round.
  if (previousButton) previousButton->SetActive(active >= 1);
  if (nextButton) nextButton->SetActive(active < count - 1);
  if (count <= 1) {
    if (previousButton) previousButton->SetActive(false);
    if (nextButton) nextButton->SetActive(false);
  }
  if (visibleVehicles >= 2 && environment) {
    engine::Vector3 p = environment->transform().position();
    // The surroundings follow along x only, the axis the row is laid out on.
    p.x = shown->position().x;
    environment->transform().SetPosition(p);
  }
  // Triggered last, when the selection, the visible vehicles and the buttons are already up to
  // date for listeners.
  EventManager::Trigger("RefreshVehiclesUI");
}

void OwnedVehiclesController::PreviousVehicle() {
  // A step during a glide would add its offset to a camera still on its way and miss the vehicle,
  // so it is ignored until the gate opens.
  if (!canListVehicles || RowSize() == 0) return;
  canListVehicles = false;
  active = active == 0 ? RowSize() - 1 : active - 1;
  directionLeft = false;
  RefreshView();
}

void OwnedVehiclesController::NextVehicle() {
  if (!canListVehicles || RowSize() == 0) return;
  canListVehicles = false;
  // Wraps from the last slot to the first: in a row of 5, slot 4 is followed by 0.
  active = active >= RowSize() - 1 ? 0 : active + 1;
  directionLeft = true;
  RefreshView();
}

void OwnedVehiclesController::ShowUI() {
  if (previousButton) previousButton->SetActive(true);
  if (nextButton) nextButton->SetActive(true);
}

void OwnedVehiclesController::HideUI() {
  if (previousButton) previousButton->SetActive(false);
  if (nextButton) nextButton->SetActive(false);
}

void OwnedVehiclesController::ShowWashButton() {
  if (!washButton) return;
  const bool offer = SaveSystem::IsVehicleDirty(active) && SaveSystem::GetOwnedVehiclesNumber() >= 1;
  washButton->gameObject().SetActive(offer);
  if (!offer) return;
  if (auto* label = washButton->gameObject().GetComponentInChildren<engine::Text>(true))
    label->text = "WASH: $" + std::to_string(washPrice);
}

void OwnedVehiclesController::ClickWashCar() {
  // Checked before paying, so a second click on a vehicle already washed costs nothing.
  if (!SaveSystem::IsVehicleDirty(active)) return;
  if (!ShowGoldScene::Pay(washPrice, false, "washing owned vehicle " + std::to_string(active))) return;
  // The saved flag is cleared before ShowWashButton runs, because that method reads it to decide
  // whether to hide the button.
  SaveSystem::SetVehicleDirty(active, 0);
  if (VehicleBuilder* builder = ShownBuilder()) builder->MakeCarClean();
  ShowWashButton();
}

VehicleBuilder* OwnedVehiclesController::ShownBuilder() const {
  if (active < 0 || active >= RowSize()) return nullptr;
  return vehiclesParent->GetChild(active)->gameObject().GetComponent<VehicleBuilder>();
}

void OwnedVehiclesController::ShowToggleLightsButton() {
  // Hides the button in every case, whether a vehicle is shown or the garage is empty.
  if (toggleLightsButton) toggleLightsButton->SetActive(false);
}

void OwnedVehiclesController::ClickToggleLights() {
  if (VehicleBuilder* builder = ShownBuilder()) builder->LightsToggle(false);
}

void OwnedVehiclesController::ShowLightsWashButton() {
  // With vehicles owned, RefreshView has already set both buttons for the shown one; only an empty
  // garage needs them hidden here.
  if (!OwnedVehicles::vehicles.empty()) return;
  if (washButton) washButton->gameObject().SetActive(false);
  ShowToggleLightsButton();
}

}  // namespace game
