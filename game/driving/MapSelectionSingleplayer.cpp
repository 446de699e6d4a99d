/*
 * Sends one analytics event each time the screen is enabled; it has no fields to register and
 * changes no game state.
 */
#include "game/driving/MapSelectionSingleplayer.h"

#include "engine/platform/Analytics.h"

namespace game {

TARMAC_REGISTER_COMPONENT(MapSelectionSingleplayer, engine::Component)

void MapSelectionSingleplayer::Describe(engine::ClassBuilder<MapSelectionSingleplayer>& /*c*/) {}

void MapSelectionSingleplayer::OnEnable() { engine::Analytics::CustomEvent("showMapSelectionSingleplayer"); }

}  // namespace game
