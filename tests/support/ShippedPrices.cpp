/*
 * Looks up each price in the content file that defines it and, for staged upgrades, works out the
 * amount from a base and a step. Small helpers cover the shapes that recur: map cards, staged
 * screens and variants of parts. Lookups that match nothing throw rather than return 0, so a moved
 * or renamed entry shows up as an error and not as a free item.
 */
#include "tests/support/ShippedPrices.h"

#include <stdexcept>

#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "tests/support/ShippedContent.h"

namespace tarmac::test {

namespace {

/// The figure `field` of map card `map` of the solo maps, or of the race maps when `race`.
int MapCardField(int map, bool race, const char* field) {
  // Solo and race maps have separate files, so the same index can carry different figures in each.
  const std::string file = race ? "resources/UI/MapSelection/MultiplayerMapSelection.json"
                                : "resources/UI/MapSelection/SingleplayerMapSelection.json";
  for (const auto& card : ShippedContent::Components(file, "MapSelection"))
    if (card["mapIndex"] == map) return card.at(field);
  throw std::runtime_error(file + " has no map card " + std::to_string(map));
}

/// The price of stage `stage` (from 0) on the screen component `type` of the file at `path`: its
/// first price and a step a stage.
int StagePrice(const std::string& path, const char* type, int stage) {
  // Uses the first component of the type in the file. With a price of 500 and an increment of 250,
  // stage 0 costs 500 and stage 2 costs 500 + 2 * 250 = 1000.
  const auto screen = ShippedContent::Components(path, type).front();
  return screen["price"].get<int>() + stage * screen["priceIncrement"].get<int>();
}

/// The price on the variant at `objectPath` of the part file at `path`.
int VariantPrice(const std::string& path, const std::string& objectPath) {
  // Only components on the variant itself are searched, not those of its children.
  const nlohmann::json variant = ShippedContent::Object(path, objectPath);
  for (const auto& component : variant.value("components", nlohmann::json::array()))
    if (component.value("type", "") == "Price") return component.at("price");
  throw std::runtime_error(path + ": " + objectPath + " has no price");
}

}  // namespace

// `slot` is a position in the bar's price list; one outside the list, a negative one included,
// makes at() throw.
int ShippedPrices::UnlockSlot(int slot) {
  return ShippedContent::Components("resources/UI/Showroom/UnlockBar.json", "UnlockedLockedVehicles")
      .front()["prices"]
      .at(static_cast<std::size_t>(slot));
}

// Each vehicle type has its own price list, and `k` counts from 0 within it. The first controller
// of the type decides.
int ShippedPrices::ShopVehicle(const std::string& type, int k) {
  for (const auto& shop : ShippedContent::Components("resources/UI/Shop/ShopBody.json", "GarageController"))
    if (shop["vehicleType"] == type) return shop["price"].at(static_cast<std::size_t>(k));
  throw std::runtime_error("the shop sells no " + type);
}

int ShippedPrices::MapCard(int map, bool race) { return MapCardField(map, race, "unlockPrice"); }

// Bets and prizes are read from the race cards only, hence the fixed `true`.
int ShippedPrices::RaceBet(int map) { return MapCardField(map, true, "bet"); }

int ShippedPrices::RacePrize(int map) { return MapCardField(map, true, "prize"); }

// A track's two directions are separate cards, so number and direction must both match; each card
// then holds a money and a gold price.
int ShippedPrices::TrackCard(int terrain, bool reverse, bool gold) {
  for (const auto& card : ShippedContent::Components("resources/UI/TrackSelection/TrackSelection.json", "ShowLocked"))
    if (card["terrainNumber"] == terrain && card["reverseTrack"] == reverse) return card[gold ? "goldPrice" : "moneyPrice"];
  throw std::runtime_error("no track card " + std::to_string(terrain) + (reverse ? " reversed" : ""));
}

int ShippedPrices::WheelStage(int stage) {
  return StagePrice("resources/UI/Upgrades/WheelsScreen.json", "WheelsAndTires", stage);
}

int ShippedPrices::TuningStage(int stage) {
  return StagePrice("resources/UI/Drivetrain/TuneScreen.json", "DrivetrainTune", stage);
}

// Gives the base without any slot's step; PowerStage builds on it.
int ShippedPrices::PowerOption(int optionType) {
  for (const auto& option : ShippedContent::Components("resources/UI/Upgrades/PowerScreen.json", "PowerOptionValues"))
    if (option["optionType"] == optionType) return option["price"];
  throw std::runtime_error("the power screen has no option " + std::to_string(optionType));
}

// Slot 0 already pays one increase on top of the base. With a base of 1000 and an increase of 500,
// slot 1 starts at 1000 + 500 * 2 = 2000, and after 3 bought stages the next costs 2000 + 3 * 1000
// = 5000. Halving is integer division: half of 2501 counts as 1250.
int ShippedPrices::PowerStage(int optionType, int slot, int bought) {
  const int first = PowerOption(optionType) + game::Data::priceIncrease * (slot + 1);
  return first + bought * (first / 2);
}

// Front and rear prices are two lists on the same component, both indexed by `k` from 0.
int ShippedPrices::Axle(int k, bool front) {
  return ShippedContent::Components("resources/UI/Drivetrain/AxleScreen.json", "ChangeAxle")
      .front()[front ? "frontAxlePrices" : "rearAxlePrices"]
      .at(static_cast<std::size_t>(k));
}

// `n` becomes part of the object's name, so 4 looks up "Rims/wheel_4"; a number without such an
// object throws.
int ShippedPrices::Rim(int n) { return VariantPrice("resources/VehicleParts/WheelCorner.json", "Rims/wheel_" + std::to_string(n)); }

int ShippedPrices::BodyPart(const std::string& variant) {
  return VariantPrice("resources/VehicleParts/BodyMods.json", variant);
}

// Goes through the game's own formatter, so expected texts follow a change to it.
std::string ShippedPrices::Shown(int amount) { return game::Helper::FormatN0(amount); }

}  // namespace tarmac::test
