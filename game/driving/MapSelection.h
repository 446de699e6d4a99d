#pragma once
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class MultiplayerCanvas;

/// One race-map card of a map selection screen. A locked card shows its price and unlocks the
/// map for money; an unlocked single-player card loads the map at once; an unlocked race card
/// shows its bet and prize, writes the race settings and asks the opponent search panel for a
/// record of the map.
class MapSelection : public engine::Component {
  TARMAC_COMPONENT(MapSelection)
 public:
  /// The map: its scene is "Map<mapIndex>", its unlock state that of world `mapIndex`.
  int mapIndex = 0;
  /// Money that unlocks the map.
  int unlockPrice = 10000;
  /// Lock overlay; the first text in it shows the price.
  engine::Ref<engine::SceneObject> locked;
  /// Shown on an unlocked single-player card.
  engine::Ref<engine::SceneObject> topPanel;
  /// The map's stored high score.
  engine::Ref<engine::Text> highscore;
  /// A card of the race screen.
  bool isMultiplayer = false;
  /// Money paid for a won race.
  int prize = 0;
  /// Money staked on the race.
  int bet = 1000;
  /// Race length: world z of the finish line.
  int distance = 0;
  /// Bet and prize panel of a race card.
  engine::Ref<engine::SceneObject> multiplayerPanel;
  /// Hidden on race cards and locked cards.
  engine::Ref<engine::SceneObject> bottomPanel;
  engine::Ref<engine::Text> prizeText;
  engine::Ref<engine::Text> betText;
  /// The screen's opponent search panel.
  engine::Ref<MultiplayerCanvas> multiplayerCanvas;

  static void Describe(engine::ClassBuilder<MapSelection>& c);
  void OnEnable() override;

  /// Shows the card for the map's unlock state.
  void RefreshUI();
  /// The card's button: unlock, start the solo drive, or start the opponent search.
  void Click();

};

}  // namespace game
