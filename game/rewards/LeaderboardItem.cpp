/*
 * Puts ready-made strings into one leaderboard row; `LeaderboardManager` formats the numbers and
 * calls `UpdateUI` for the rows it makes.
 */
#include "game/rewards/LeaderboardItem.h"

#include "engine/core/ClassBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(LeaderboardItem, engine::Component)

void LeaderboardItem::Describe(engine::ClassBuilder<LeaderboardItem>& c) {
  c.Field("position", &LeaderboardItem::position).Field("username", &LeaderboardItem::username).Field("score", &LeaderboardItem::score);
}

// The `Text` suffix keeps the parameters from hiding the fields they are written to.
void LeaderboardItem::UpdateUI(const std::string& positionText, const std::string& usernameText, const std::string& scoreText) {
  if (position) position->text = positionText;
  if (username) username->text = usernameText;
  if (score) score->text = scoreText;
}

}  // namespace game
