#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T>
class ClassBuilder;
class Collider;
}  // namespace engine

namespace game {

/// The finish line of a race (a trigger volume at world z = the race length). It takes the bet
/// when the race scene starts; when the player's vehicle (layer "VHC") crosses it, it raises
/// "StopRecording" and opens the result: a win pays the prize when the ghost has covered less
/// than the race length, anything else is a loss with the bet shown lost. In a solo drive it
/// is inactive.
class MultiplayerFinish : public engine::Component {
  TARMAC_COMPONENT(MultiplayerFinish)
 public:
  /// Layer of the player's vehicle collider.
  static constexpr const char* kPlayerLayer = "VHC";

  /// The result screen.
  engine::Ref<engine::SceneObject> canvas;
  engine::Ref<engine::SceneObject> winPanel;
  engine::Ref<engine::SceneObject> lostPanel;
  /// Title shown on a win when the opponent left the race.
  engine::Ref<engine::Text> leftTheRaceTitle;
  engine::Ref<engine::Text> winBet;
  engine::Ref<engine::Text> winMoneyWon;
  engine::Ref<engine::Text> lostBet;
  engine::Ref<engine::Text> lostMoneyWon;
  /// The finish has been crossed.
  bool done = false;

  static void Describe(engine::ClassBuilder<MultiplayerFinish>& c);
  void OnCreate() override;
  /// Takes the bet (races only) and moves the line to the race length.
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// Opens the result screen as a win and pays the prize; once per race.
  void ShowWin(bool leftTheRace);
  /// Opens the result screen as a loss; once per race.
  void ShowLost();
};

}  // namespace game
