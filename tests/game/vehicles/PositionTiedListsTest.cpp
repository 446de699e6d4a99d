#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "game/garage/GarageController.h"
#include "game/vehicles/VehicleObjects.h"
#include "game/vehicles/VehicleObjectsScenes.h"
#include "tests/game/garage/ShippedGarage.h"

namespace {

using game::VehicleType;

class PositionTiedLists : public tarmac::test::ShippedGarage {};

// The vehicle lists are read by position: a record stores the catalogue index, the driving
// scenes load the catalogue's scene list by it, and the shop's child i and price i are catalogue
// vehicle i. A vehicle added to one list and not to the others is caught here, by type.
TEST_F(PositionTiedLists, TheCatalogueItsSceneListTheShopAndItsPricesNameTheVehiclesInOneOrder) {
  ASSERT_TRUE(game::VehicleObjects::instance);
  ASSERT_TRUE(game::VehicleObjectsScenes::instance);
  const game::VehicleObjectsScenes& scenes = *game::VehicleObjectsScenes::instance;
  const std::map<VehicleType, const std::vector<std::string>*> sceneLists = {
      {VehicleType::Truck, &scenes.trucks},       {VehicleType::ATV, &scenes.atvs},
      {VehicleType::SxS, &scenes.sxs},            {VehicleType::Crawler, &scenes.crawlers},
      {VehicleType::Muscle, &scenes.muscle},      {VehicleType::SemiTruck, &scenes.semitruck}};

  std::map<VehicleType, const game::GarageController*> shops;
  for (const game::GarageController* shop : Must("Canvas/Panels/Shop").GetComponentsInChildren<game::GarageController>(true))
    EXPECT_TRUE(shops.emplace(shop->type, shop).second) << "two shops of type " << static_cast<int>(shop->type);

  for (const auto& [type, sceneList] : sceneLists) {
    SCOPED_TRACE("vehicle type " + std::to_string(static_cast<int>(type)));
    const auto* catalogue = game::VehicleObjects::instance->TemplatesOf(type);
    ASSERT_NE(catalogue, nullptr);
    std::vector<std::string> names;
    for (const auto& tpl : *catalogue) names.push_back(tpl ? tpl->name() : "(missing)");

    std::vector<std::string> sceneNames;
    for (const std::string& path : *sceneList) sceneNames.push_back(path.substr(path.rfind('/') + 1));
    EXPECT_EQ(sceneNames, names) << "the catalogue's scene list";

    ASSERT_TRUE(shops.count(type)) << "no shop";
    const game::GarageController& shop = *shops.at(type);
    ASSERT_TRUE(shop.vehiclesParent);
    std::vector<std::string> shown;
    for (const auto& child : shop.vehiclesParent->gameObject().children()) shown.push_back(child->name());
    EXPECT_EQ(shown, names) << "the shop's display vehicles";
    EXPECT_EQ(shop.price.size(), names.size()) << "the shop's prices";
    for (int price : shop.price) EXPECT_GT(price, 0);
  }
  EXPECT_EQ(shops.size(), sceneLists.size()) << "a shop of a type the catalogue does not have";
}

}  // namespace
