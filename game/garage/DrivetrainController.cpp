/*
 * Drives the sidebar and title of the drivetrain screen. Enabling it picks up the shown vehicle's
 * builder, goes back to menu 0 and redraws through ClickMenuItem, which paints the items before it
 * touches the title.
 */
#include "game/garage/DrivetrainController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/SelectedVehicleSpawn.h"
#include "game/vehicles/VehicleBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(DrivetrainController, engine::Component)

void DrivetrainController::Describe(engine::ClassBuilder<DrivetrainController>& c) {
  using D = DrivetrainController;
  c.Field("VehicleBuilder", &D::vehicleBuilder)
      .Field("vehicleParent", &D::vehicleParent)
      .Field("sidebarParent", &D::sidebarParent)
      .Field("activeSidebarMenuSprite", &D::activeSidebarMenuSprite)
      .Field("defaultSidebarMenuSprite", &D::defaultSidebarMenuSprite)
      .Field("titleMenu", &D::titleMenu)
      .Field("selectedMenu", &D::selectedMenu)
      .Method("ClickMenuItem", &D::ClickMenuItem)
      .Method("RefreshSidebarMenu", &D::RefreshSidebarMenu);
}

void DrivetrainController::OnEnable() {
  if (engine::SceneObject* car = SelectedVehicleSpawn::VehicleOn(vehicleParent))
    vehicleBuilder = car->GetComponent<VehicleBuilder>();
  selectedMenu = 0;
  // This has to run before ClickMenuItem below, which puts the active sprite on item 0; read
  // afterwards, that sprite would be taken as the default. The test for an empty sprite keeps the
  // first answer on later enables.
  if (!defaultSidebarMenuSprite && sidebarParent && sidebarParent->childCount() > 0) {
    if (auto* image = sidebarParent->GetChild(0)->gameObject().GetComponent<engine::Image>())
      defaultSidebarMenuSprite = image->sprite;
  }
  ClickMenuItem();
}

void DrivetrainController::ClickMenuItem() {
  RefreshSidebarMenu();
  // Menu 0 alone has a title; for another number the sidebar is still repainted and the title is
  // left as it is.
  if (selectedMenu != 0 || !titleMenu) return;
  titleMenu->SetActive(true);
  if (auto* text = titleMenu->GetComponent<engine::Text>()) text->text = "CHANGE AXLE";
}

void DrivetrainController::RefreshSidebarMenu() {
  if (!sidebarParent) return;
  for (int i = 0; i < sidebarParent->childCount(); ++i) {
    if (auto* image = sidebarParent->GetChild(i)->gameObject().GetComponent<engine::Image>())
      image->sprite = i == selectedMenu ? activeSidebarMenuSprite : defaultSidebarMenuSprite;
  }
}

}  // namespace game
