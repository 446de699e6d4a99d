/*
 * Runs the leaderboard screen from request to rows. `OnEnable` subscribes and sets `canFetch`, the
 * next `OnFrame` requests the scores, and the client's event leads to `FetchedHighscores`, which
 * clears the old rows and builds new ones. Rows are found again as the children of
 * `scrollContent`, not through a list of their own, so `DestroyAll` also removes anything else
 * placed under it.
 */
#include "game/rewards/LeaderboardManager.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "game/core/EventManager.h"
#include "game/rewards/LeaderboardItem.h"
#include "game/rewards/tallywebLeaderBoard.h"

namespace game {

TARMAC_REGISTER_COMPONENT(LeaderboardManager, engine::Component)

void LeaderboardManager::Describe(engine::ClassBuilder<LeaderboardManager>& c) {
  c.Field("loadingText", &LeaderboardManager::loadingText)
      .Field("itemPrefab", &LeaderboardManager::itemPrefab)
      .Field("scrollContent", &LeaderboardManager::scrollContent)
      .Method("LoadLeaderboard", &LeaderboardManager::LoadLeaderboard)
      .Method("FetchedHighscores", &LeaderboardManager::FetchedHighscores);
}

void LeaderboardManager::OnEnable() {
  EventManager::StartListening(tallywebLeaderBoard::kFetchedEvent, {this, &LeaderboardManager::FetchedHighscores});
  canFetch = true;
  engine::Analytics::CustomEvent("showLeaderboards");
}

void LeaderboardManager::OnFrame() {
  if (!canFetch) return;
  // Cleared before the request, so a missing client logs one error per showing and not one per
  // frame.
  canFetch = false;
  LoadLeaderboard();
}

void LeaderboardManager::OnDisable() {
  EventManager::StopListening(tallywebLeaderBoard::kFetchedEvent, {this, &LeaderboardManager::FetchedHighscores});
  canFetch = false;
  DestroyAll();
}

void LeaderboardManager::LoadLeaderboard() {
  if (loadingText) loadingText->SetActive(true);
  if (!tallywebLeaderBoard::instance) {
    engine::Log::Error("Leaderboard screen: no leaderboard client is running; nothing to show");
    return;
  }
  tallywebLeaderBoard::instance->LoadScores();
}

void LeaderboardManager::FetchedHighscores() {
  if (!tallywebLeaderBoard::instance) return;
  // Two downloads can end while the screen is up: show the last list once, not both.
  DestroyAll();
  const std::vector<tallywebLeaderBoard::Score> scores = tallywebLeaderBoard::instance->ToListHighToLow();
  if (loadingText) loadingText->SetActive(false);
  if (!scrollContent) {
    engine::Log::Error("Leaderboard screen: no scroll content set; no rows shown");
    return;
  }
  int rows = 0;
  for (const tallywebLeaderBoard::Score& s : scores) {
    if (rows == kMaxRows) break;
    engine::SceneObject* row = engine::Instantiate(itemPrefab, &scrollContent->gameObject());
    if (!row) {
      engine::Log::Error("Leaderboard screen: the row template could not be made; the list stops here");
      break;
    }
    // Counts the rows made and serves as the rank: the first row gets rank 1 and an offset of 80 *
    // 0 = 0, the third gets rank 3 and sits 160 units lower.
    ++rows;
    newObj = row;
    // No layout group in this engine: the rows are stacked from the top, one row height apart.
    if (auto* rect = row->GetComponent<engine::RectTransform>()) rect->anchoredPosition.y -= kRowHeight * static_cast<float>(rows - 1);
    if (auto* item = row->GetComponent<LeaderboardItem>())
      item->UpdateUI(std::to_string(rows), s.playerName, std::to_string(s.score));
  }
  // Sized by the rows really made: 25 rows give 2000 units, an empty list gives 0, and a list cut
  // short by a failed template covers just its finished rows.
  scrollContent->sizeDelta = {0.0f, kRowHeight * static_cast<float>(rows)};
}

void LeaderboardManager::DestroyAll() {
  if (!scrollContent) return;
  std::vector<engine::SceneObject*> rows;
  // The pointers are copied out first, so the destroying loop does not depend on `children()`
  // staying unchanged while rows go.
  for (const auto& child : scrollContent->gameObject().children()) rows.push_back(child.get());
  for (i = 0; i < static_cast<int>(rows.size()); ++i) {
    // Caught per row, so one failure is logged and the remaining rows are still destroyed.
    try {
      engine::Destroy(rows[static_cast<std::size_t>(i)]);
    } catch (const std::exception&) {
      engine::Log::Error("OnDisable() DestroyAll() error");
    }
  }
}

}  // namespace game
