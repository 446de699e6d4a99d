/*
 * Binds the two members of a traffic entry to their field names for the engine's struct builder.
 */
#include "game/driving/TrafficCars.h"

#include "engine/content/StructBuilder.h"

namespace game {

void TrafficCars::Describe(engine::StructBuilder<TrafficCars>& s) {
  s.Field("trafficCar", &TrafficCars::trafficCar).Field("frequence", &TrafficCars::frequence);
}

}  // namespace game
