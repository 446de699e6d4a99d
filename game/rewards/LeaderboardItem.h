#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// One row of the leaderboard screen: rank, player name and score.
class LeaderboardItem : public engine::Component {
  TARMAC_COMPONENT(LeaderboardItem)
 public:
  engine::Ref<engine::Text> position;
  engine::Ref<engine::Text> username;
  engine::Ref<engine::Text> score;

  static void Describe(engine::ClassBuilder<LeaderboardItem>& c);
  /// Sets the three texts; a text the row lacks is skipped.
  void UpdateUI(const std::string& position, const std::string& username, const std::string& score);
};

}  // namespace game
