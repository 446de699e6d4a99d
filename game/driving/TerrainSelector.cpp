/*
 * Connects the first group of toggles to GamePlayData::dayNight, so that a toggle's position in
 * the list becomes the stored choice.
 */
#include "game/driving/TerrainSelector.h"

#include "engine/core/ClassBuilder.h"
#include "game/core/GamePlayData.h"

namespace game {

TARMAC_REGISTER_COMPONENT(TerrainSelector, engine::Component)

void TerrainSelector::Describe(engine::ClassBuilder<TerrainSelector>& c) {
  c.Field("terrain1Toggle", &TerrainSelector::terrain1Toggle)
      .Field("terrain2Toggle", &TerrainSelector::terrain2Toggle)
      .Field("terrain3Toggle", &TerrainSelector::terrain3Toggle)
      .Field("terrain4Toggle", &TerrainSelector::terrain4Toggle)
      .Field("terrain5Toggle", &TerrainSelector::terrain5Toggle)
      .Field("lockedObjects", &TerrainSelector::lockedObjects);
}

void TerrainSelector::OnStart() {
  // Each listener copies k, because the loop variable is gone by the time a toggle changes. Empty
  // entries are skipped but still count as positions: with entry 0 empty, the toggle at 1 records
  // 1.
  for (std::size_t k = 0; k < terrain1Toggle.size(); ++k)
    if (terrain1Toggle[k])
      terrain1Toggle[k]->onValueChanged.AddListener([k](bool) { GamePlayData::dayNight = static_cast<int>(k); });
  // A change in the other four groups does nothing, so they get no listener.
}

}  // namespace game
