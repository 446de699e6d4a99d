#pragma once
#include <memory>

#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// The leaderboard screen. Each showing asks the leaderboard client for the whole list on its
/// first frame, with the loading text up, and on "FetchedHighscores" fills the scroll list with
/// up to 200 rows, highest score first, 80 units a row from the top. Hiding the screen removes
/// the rows.
class LeaderboardManager : public engine::Component {
  TARMAC_COMPONENT(LeaderboardManager)
 public:
  static constexpr int kMaxRows = 200;
  static constexpr float kRowHeight = 80.0f;

  /// The "loading" indicator.
  engine::Ref<engine::SceneObject> loadingText;
  /// One row; carries a LeaderboardItem.
  std::shared_ptr<engine::Template> itemPrefab;
  /// The scroll view's content: rows become its children.
  engine::Ref<engine::RectTransform> scrollContent;
  /// Loop index of DestroyAll.
  int i = 0;
  /// The row made last.
  engine::Ref<engine::SceneObject> newObj;
  /// True from enabling until the first frame after it.
  bool canFetch = false;

  static void Describe(engine::ClassBuilder<LeaderboardManager>& c);
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  /// Shows the loading text and asks the client for the list.
  void LoadLeaderboard();
  /// Fills the rows from the client's list.
  void FetchedHighscores();
  /// Destroys every row.
  void DestroyAll();
};

}  // namespace game
